// What the dungeon manager asks of the main scene and the dungeon screens.
#include "manager/dungeon/mainscreencalls.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledMainScreenCalls : public MainScreenCalls {
public:
};

}  // namespace

MainScreenCalls& installedMainScreenCalls() {
    static InstalledMainScreenCalls calls;
    return calls;
}
