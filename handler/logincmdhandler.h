// The gateway's login replies. The user data (10009) ends every gateway login, the first one
// and each reconnect: phase 5, the player's base values, the requests for the rest of the
// player's data, then the main scene, the end of a role creation, or the commands queued
// while offline resent (or, for an account without a role, thrown away). The other two
// replies say why a role could not be created.
#pragma once

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

class LoginCmdHandler : public SubCmdHandler {
public:
    void init() override;

    bool on_stCreateNewRoleFailedUserCmd(const Cmd::stCreateNewRoleFailedUserCmd* cmd,
                                         unsigned size);
    bool on_stReturnUserInfoUserCmd(const Cmd::stReturnUserInfoUserCmd* cmd, unsigned size);
    bool on_stRetRoleNameWrong(const Cmd::stRetRoleNameWrong* cmd, unsigned size);

private:
    // The main scene, or the screen after a role creation.
    void enterGame();
};
