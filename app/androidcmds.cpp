/*
 * Each run() here forwards the values its command carries, or a fixed request, to a manager
 * singleton or a bridge function, and changes nothing in the command itself.
 */
#include "app/androidcmds.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "app/bridgeimpl.h"
#include "app/videoplayer.h"
#include "engine/base/log.h"
#include "manager/player/maincharacter.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

int AndroidLoginPlatformOKCmd::leadingNumber(const std::string& text) {
    // strtol reads what atoi reads; unlike atoi it is defined beyond the int range.
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long has 64 bits, "3000000000" arrives whole and becomes INT_MAX here. Where long is
    // as narrow as int, strtol has already held the value to that range and both tests are false.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void AndroidLoginPlatformOKCmd::run() {
    engine::log("login sdk ok.");
    const auto& t = texts_;
    MainCharacter::getInstance()->onLoginPlatOK(0, t[0], 0, t[1], t[2], t[3], leadingNumber(t[4]),
                                                t[5], "", t[6], t[7]);
}

void AndroidOpenExitGameUICmd::run() {
    UIComponentPara* block = new UIComponentPara();
    block->setIntParam(kExitQuestionMode);
    UIManager::sharedDirector()->showAlert("ui_choisebox", 1000, block, nullptr);
}

void AndroidExitGameCmd::run() {
    exitKESRAGame();
}

void AndroidLogoutGameCmd::run() {
    resetKESRAGame();
}

void AndroidSwitchPlayerCmd::run() {
    resetKESRAGame();
}

// The player is looked up when the command runs, so one that disappears while the command is
// queued is simply not found.
void AndroidPlayVideoCmd::run() {
    // A number that no live player has is ignored.
    if (VideoPlayer* player = VideoPlayer::getVideoByID(playerId_)) player->onPlayEnd();
}
