// What the activity replies ask of the event screens.
#include "handler/activityscreencalls.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledActivityScreenCalls : public ActivityScreenCalls {
public:
    void updateHotBuy(uint8_t state) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateHotBuy(state);
    }
};

}  // namespace

ActivityScreenCalls& installedActivityScreenCalls() {
    static InstalledActivityScreenCalls calls;
    return calls;
}
