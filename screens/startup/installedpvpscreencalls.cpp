// What the player-versus-player replies ask of their screens.
#include "handler/pvpscreencalls.h"
#include "screens/startup/installedcalls.h"

namespace {

class InstalledPvpScreenCalls : public PvpScreenCalls {
public:
};

}  // namespace

PvpScreenCalls& installedPvpScreenCalls() {
    static InstalledPvpScreenCalls calls;
    return calls;
}
