// What the activity replies ask of the event screens.
#include "handler/activityscreencalls.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledActivityScreenCalls : public ActivityScreenCalls {
public:
};

}  // namespace

ActivityScreenCalls& installedActivityScreenCalls() {
    static InstalledActivityScreenCalls calls;
    return calls;
}
