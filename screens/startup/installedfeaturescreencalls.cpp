// What the feature managers ask of their screens.
#include "manager/features/featurescreencalls.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledFeatureScreenCalls : public FeatureScreenCalls {
public:
};

}  // namespace

FeatureScreenCalls& installedFeatureScreenCalls() {
    static InstalledFeatureScreenCalls calls;
    return calls;
}
