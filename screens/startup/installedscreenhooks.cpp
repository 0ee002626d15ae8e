// What the connection's replies ask of the login, main-scene, mail, hero and event screens.
#include "net/screenhooks.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledScreenHooks : public ScreenHooks {
public:
};

}  // namespace

ScreenHooks& installedScreenHooks() {
    static InstalledScreenHooks calls;
    return calls;
}
