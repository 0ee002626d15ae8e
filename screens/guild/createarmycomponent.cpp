/*
 * Connects the input box to two outside outcomes, a creation request or a message, with touches
 * dispatched by widget name. A touch on the create button reads the box, measures the name through
 * an iconv conversion and runs the checks in order, stopping at the first that fails. The
 * converted bytes serve only for measuring. The layout pointer may be null when creation failed,
 * so each use tests it first.
 */
#include "screens/guild/createarmycomponent.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_create.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_textinput.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

CreateArmyComponent::~CreateArmyComponent() {
    UI_gang_create::disposeUIAssets();
}

void CreateArmyComponent::onCreationComplete() {
    layout_ = UI_gang_create::create();
    if (layout_) addChild(layout_);
}

void CreateArmyComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void CreateArmyComponent::update() {
    setUIData();
}

// Runs on every update(), so a refresh replaces whatever the box holds with the reminder text.
void CreateArmyComponent::setUIData() {
    if (layout_ && layout_->getTxt_input())
        layout_->getTxt_input()->setText(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kInitialText));
}

std::string CreateArmyComponent::stringConv(const std::string& text, const char* from,
                                            const char* to, size_t bufferSize) {
    // Without this exit, bufferSize - 1 below would wrap round to a huge size_t and iconv could
    // write past the vector.
    if (bufferSize == 0) return std::string();
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        engine::log("[CreateArmyComponent::stringConv] no converter from %s to %s", from, to);
        return std::string();
    }
    std::vector<char> out(bufferSize, '\0');
    // iconv takes a non-const source pointer and advances it, so it works on a copy of the text.
    std::vector<char> in(text.begin(), text.end());
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    // A result needing more room than this makes iconv stop with E2BIG, which returns an empty
    // string below.
    size_t targetLeft = bufferSize - 1;
    const size_t result = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) {
        engine::log("[CreateArmyComponent::stringConv] %s to %s failed: %s", from, to,
                    std::strerror(errno));
        return std::string();
    }
    // iconv leaves target just past the last byte written, so the difference is the converted
    // length.
    return std::string(out.data(), static_cast<size_t>(target - out.data()));
}

// Two ASCII letters and two Chinese characters give 2 + 2 * 2 = 6. A failed conversion gives 0,
// which onClickCreate() treats like an empty name.
size_t CreateArmyComponent::gbkLength(const std::string& utf8) {
    const std::string gbk = stringConv(utf8, "UTF-8", "GBK");
    return std::strlen(gbk.c_str());
}

void CreateArmyComponent::onClickCreate() {
    const std::string name =
        layout_ && layout_->getTxt_input() ? layout_->getTxt_input()->getText() : std::string();
    const size_t length = gbkLength(name);
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    // Six Chinese characters make 12 bytes and pass; seven make 14 and are refused.
    if (length > kMaxNameBytes) {
        messages->showReminder(kNameTooLong);
        return;
    }
    if (length == 0) {
        messages->showReminder(kNameEmpty);
        return;
    }
    // Exactly 1000000 is enough, since it is greater than 999999.
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getMoney() > kCreationMoney - 1) {
        // The name goes out as typed, in UTF-8.
        MsgSender::getInstance()->sendReqCreateCorps(name);
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    UIDataManager::getInstance()->showNeedAlter(kNeedMoney, kCreationMoney);
}

void CreateArmyComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_create") {
        onClickCreate();
    } else if (name == "txt_input" && layout_ && layout_->getTxt_input()) {
        // Clears the starting reminder before typing; a later touch also clears a name already
        // typed.
        layout_->getTxt_input()->setText("");
    }
}
