// The platform events that the Android side reports on its own threads, carried to the game
// thread as MainThreadCmdManager commands. Each command owns copies of its values; the queue
// runs it once on the game thread and deletes it.
#pragma once

#include <array>
#include <string>

#include "net/mainthreadcmd.h"

// A successful platform login: the eight texts in the order the Android side passes them
// (text 1 to text 8). Hands them to MainCharacter::onLoginPlatOK.
class AndroidLoginPlatformOKCmd : public MainThreadCmd {
public:
    static constexpr int kTextCount = 8;
    explicit AndroidLoginPlatformOKCmd(const std::array<std::string, kTextCount>& texts)
        : texts_(texts) {}
    void run() override;

    // Text 5 as a number: leading blanks, a sign and the leading decimal digits, as atoi
    // reads them (0 when there are none), held to the int range.
    static int leadingNumber(const std::string& text);

private:
    std::array<std::string, kTextCount> texts_;
};

// A video ended: tells the video player with that number, if one is alive.
class AndroidPlayVideoCmd : public MainThreadCmd {
public:
    explicit AndroidPlayVideoCmd(int playerId) : playerId_(playerId) {}
    void run() override;

private:
    int playerId_;
};

// The back key: asks whether to leave the game (confirm box "ui_choisebox", mode 16).
class AndroidOpenExitGameUICmd : public MainThreadCmd {
public:
    static constexpr int kExitQuestionMode = 16;
    void run() override;
};

// The Android side leaves the app.
class AndroidExitGameCmd : public MainThreadCmd {
public:
    void run() override;
};

// The platform account logged out: back to the login screen.
class AndroidLogoutGameCmd : public MainThreadCmd {
public:
    void run() override;
};

// The player switched platform accounts: back to the login screen.
class AndroidSwitchPlayerCmd : public MainThreadCmd {
public:
    void run() override;
};
