// The action popup "ui_mail_secondcommond": a name and up to seven buttons for one mail (modes
// 1 system mail, 2 private message, 3 battle report: the block's 64-bit value is the mail's
// key), one friend (4), one player who asked to be a friend (5) or any named player (6: the
// friends screen's search result, a name in the chat), the block's 64-bit value the player's
// id and its string the name. Its actions take a system mail's rewards, delete a mail, reply
// in the message form "ui_mail_sendmail", add, accept or delete a friend, and take revenge for
// a lost robbing report after the confirm box. Kept while hidden; every showing with a block
// loads its subject afresh. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "manager/social/mailmanager.h"
#include "proto/message.pb.h"
#include "ui/uicompoment.h"

class UI_mail_secondcommond;

class MailSecondComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_mail_secondcommond";
    static constexpr const char* kMessageForm = "ui_mail_sendmail";
    static constexpr int kMessageFormZOrder = 39;
    enum Mode {
        kNone = 0,
        kSystemMail = 1,
        kPrivateMail = 2,
        kBattleReport = 3,
        kFriend = 4,
        kCandidate = 5,
        kNamedPlayer = 6
    };
    static constexpr int kButtons = 7;
    // The confirm box's mode of a revenge, and the energy a revenge needs more than.
    static constexpr int kRevengeMode = 39;
    static constexpr uint32_t kRevengeEnergyAbove = 9;
    static constexpr int kNeedEnergy = 4;
    // 10081's byte: a friend removed, a request refused.
    static constexpr uint8_t kRemoveFriend = 2;
    static constexpr uint8_t kRefuseRequest = 1;

    MailSecondComponent() = default;
    ~MailSecondComponent() override;
    const char* getClassName() const override { return "MailSecondComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void do_accept_mail();
    void do_delete_mail();
    void do_sendprivate();
    void do_req_addfriend();
    void do_accept_addfriend();
    void do_delete_friend();
    void do_revenge();
    // The confirm box's OK on a revenge: the report's revenge request.
    void onConfirmFuChou();

    // The caption reminder of each button in the mode (0: hidden).
    static std::array<int, kButtons> captionsOf(int mode, const mail_item& mail);

    int getMode() const { return mode_; }
    uint64_t getKey() const { return key_; }
    const mail_item& getMail() const { return mail_; }
    const msg::relation_data_cell& getPlayer() const { return player_; }
    UI_mail_secondcommond* getLayout() const { return layout_; }

private:
    bool isMailMode() const { return mode_ >= kSystemMail && mode_ <= kBattleReport; }
    // The 32-bit id of the wire for a player id, or nothing (logged) for one that does not fit.
    static bool wireId(uint64_t id, uint32_t& out, const char* operation);

    UI_mail_secondcommond* layout_ = nullptr;  // child of the screen
    int mode_ = kNone;
    uint64_t key_ = 0;  // the mail's key (32 bits) or the player's id
    mail_item mail_;
    msg::relation_data_cell player_;
};
