// test_screens starts as the library's entry and the host's main do: the battle's and the
// screens' interfaces are installed before the first test (each screen rig installs the
// application shell's, as an application object would, on its own drawing fixture).
#include <gtest/gtest.h>

#include "battle/flow/battlestartup.h"
#include "screens/startup/screensstartup.h"

namespace {

class ScreensStartUp : public ::testing::Environment {
public:
    void SetUp() override {
        installBattleHooks();
        installScreens();
    }
};

::testing::Environment* const screensStartUp =
    ::testing::AddGlobalTestEnvironment(new ScreensStartUp);

}  // namespace
