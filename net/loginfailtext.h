// The texts of the 35 login failure reasons, shared by the login-server reply and the
// gateway's login failure command 10010.
#pragma once

class LoginFailText {
public:
    static constexpr int kCount = 35;

    // The text of `reason`; a reason the table does not hold gets the text of reason 0.
    static const char* get(int reason) {
        return texts[reason >= 0 && reason < kCount ? reason : 0];
    }

private:
    static const char* const texts[kCount];
};
