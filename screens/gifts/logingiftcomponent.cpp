/*
 * Draws the login gift screen from values held by the main character and answers its touches.
 * update() is the hub: it copies the day count and claimed state into the component, picks a table
 * row, has updateRewardPosition() place the holders, then fills them through setRewardItem() and
 * sets the texts. The button's text and its touch both follow claimed_. onCreationComplete() has
 * to run first, because without a layout nothing is drawn.
 */
#include "screens/gifts/logingiftcomponent.h"

#include <charconv>
#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/base/log.h"
#include "layouts/UI_logingift.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/layouts.h"
#include "screens/common/screenhelpers.h"
#include "screens/gifts/giftholder.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr int kPieceType = 100;
constexpr int kHeroPieceType = 101;
// The small holders' widths and the room between them, the large holder's width, and the
// places of the three holders side by side.
constexpr float kSmallWidth = 91;
constexpr float kSmallGap = 6;
constexpr float kLargeWidth = 128;
constexpr float kAllSpecialX = 120;
// The fixed places keep the gap of 6: 120 + 128 + 6 = 254 here and 254 + 91 + 6 = 351 below. A
// changed width or gap has to be carried into them by hand.
constexpr float kAllNormal0X = 254;
constexpr float kAllNormal1X = 351;

// Succeeds only when the parse uses up the whole text, so "12a", " 12", an empty text and a number
// too large for int all fail. A leading minus is accepted. After a failure `value` must not be
// used, since "12a" still stores 12.
bool wholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

// Also shows the node, which is how updateRewardPosition() brings back a holder it has just
// hidden.
void setX(engine::Node* node, float x) {
    if (!node) return;
    node->setPositionX(x);
    node->setVisible(true);
}

}  // namespace

LoginGiftComponent::~LoginGiftComponent() {
    UI_logingift::disposeUIAssets();
}

void LoginGiftComponent::onCreationComplete() {
    layout_ = UI_logingift::create();
    if (layout_) addChild(layout_);
}

void LoginGiftComponent::onShow() {
    if (BGMManager::isSoundOn()) {
        const std::string path = BGMManager::soundPath(soundid::kLoginGift);
        if (!path.empty()) engine::SoundEngine::getInstance()->playEffect(path, false);
    }
    MainCharacter* player = MainCharacter::getInstance();
    // Only 0 is replaced: a mark of 1 has to survive, because update() reads it as claimed.
    if (player->loginGiftMark() == 0) player->setLoginGiftMark(kSeenMark);
}

void LoginGiftComponent::setLoginInfo(uint32_t days, uint32_t second) {
    loginDays_ = days;
    secondValue_ = second;
}

void LoginGiftComponent::setGetRewardFlag(bool claimed) {
    claimed_ = claimed;
}

void LoginGiftComponent::update() {
    MainCharacter* player = MainCharacter::getInstance();
    setLoginInfo(player->loginGiftA, player->loginGiftB);
    setGetRewardFlag(player->loginGiftMark() == kClaimedMark);
    if (!layout_) return;

    const std::vector<const Table_logingift*> rows =
        Table_Manager::getInstance()->getTable_logingiftList();
    // rows[0] and rows[1] are read below with no further size test, so a shorter table leaves the
    // drawn screen as it was.
    if (rows.size() < 2) return;

    const Table_logingift* gift = nullptr;
    em_RewardPosition position = REWARD_POSITION_NORMAL;
    for (const Table_logingift* row : rows) {
        if (!row) continue;
        const int64_t day = row->day;
        // The first match in table order wins, so a claimed screen gets the nearest later day only
        // if the rows ascend by day. With days 1, 2, 3 and 5 and a count of 3, the unclaimed
        // search takes day 3 and the claimed one day 5. An unclaimed count of 4 matches nothing,
        // and just the small holders show.
        if (claimed_ ? day > int64_t(loginDays_) : day == int64_t(loginDays_)) {
            gift = row;
            break;
        }
    }
    if (claimed_) {
        position = REWARD_POSITION_SPECIAL;
    } else if (gift) {
        position = REWARD_POSITION_ALL;
    }

    updateRewardPosition(position);
    if (!claimed_) {
        setRewardItem(rows[0], 0, LOGIN_GIFT_NORMAL);
        setRewardItem(rows[1], 1, LOGIN_GIFT_NORMAL);
    }
    if (gift) setRewardItem(gift, 0, LOGIN_GIFT_SPECIAL);

    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    if (layout_->getTxt_title())
        layout_->getTxt_title()->setString(texts->getReminderStringByIndex(kTitle, {loginDays_}));
    nak2000::NAK_ImageLabel* info = layout_->getTxt_info();
    nak2000::NAK_ImageLabel* button =
        layout_->getMc_ok() ? layout_->getMc_ok()->getMc_button() : nullptr;
    if (claimed_) {
        if (info) {
            if (!gift) {
                info->setVisible(false);
            } else {
                info->setVisible(true);
                // The claimed search took a day above the count, so this is at least 1; day 5 at a
                // count of 3 gives 2.
                const int64_t away = int64_t(gift->day) - int64_t(loginDays_);
                info->setString(away == 1 ? reminder(kTomorrow)
                                          : texts->getReminderStringByIndex(kDaysAway, {away}));
            }
        }
        if (button) button->setString(reminder(kClaimedButton));
    } else {
        if (info) {
            // Needed because an earlier claimed update without a later gift may have hidden the
            // text.
            info->setVisible(true);
            info->setString(reminder(kNotClaimedInfo));
        }
        if (button) button->setString(reminder(kClaimButton));
    }
}

// The index is ignored for the large holder; a small index other than 0 or 1 yields null.
nak2000::NAK_UIContainer* LoginGiftComponent::holderOf(em_LoginGift kind, int index) const {
    if (!layout_) return nullptr;
    if (kind == LOGIN_GIFT_SPECIAL) return layout_->getMc_special_0();
    if (index == 0) return layout_->getMc_normal_0();
    if (index == 1) return layout_->getMc_normal_1();
    return nullptr;
}

void LoginGiftComponent::updateRewardPosition(em_RewardPosition position) {
    if (!layout_) return;
    nak2000::NAK_UIContainer* special = holderOf(LOGIN_GIFT_SPECIAL, 0);
    nak2000::NAK_UIContainer* normal0 = holderOf(LOGIN_GIFT_NORMAL, 0);
    nak2000::NAK_UIContainer* normal1 = holderOf(LOGIN_GIFT_NORMAL, 1);
    // All are hidden first because setX() can only show: a holder of the previous position would
    // otherwise stay on screen.
    for (engine::Node* holder :
         {(engine::Node*)special, (engine::Node*)normal0, (engine::Node*)normal1})
        if (holder) holder->setVisible(false);
    const nak2000::NAK_Image* back = layout_->getUi_logingift_defaultName_2();
    const float width = back ? back->getContentSize().width : 0;
    switch (position) {
        case REWARD_POSITION_NORMAL: {
            // Centres the pair: a background 400 wide gives (400 - 182 - 6) / 2 = 106 and 106 + 91
            // + 6 = 203, which leaves 106 free on the right.
            const float x = (width - 2 * kSmallWidth - kSmallGap) / 2;
            setX(normal0, x);
            setX(normal1, x + kSmallWidth + kSmallGap);
            break;
        }
        case REWARD_POSITION_SPECIAL:
            setX(special, (width - kLargeWidth) / 2);
            break;
        case REWARD_POSITION_ALL:
            setX(special, kAllSpecialX);
            setX(normal0, kAllNormal0X);
            setX(normal1, kAllNormal1X);
            break;
    }
}

void LoginGiftComponent::setRewardItem(const Table_logingift* row, int index, em_LoginGift kind) {
    if (!row) return;
    std::vector<std::string> pieces;
    splitStr(row->reward, "_", pieces);
    int type = 0;
    int id = 0;
    int count = 0;
    // Checked before the holder is touched, so a rejected text leaves its earlier content in
    // place. "4_1001_20" passes as 4, 1001 and 20, while "4_1001" and "4_x_20" end in the log
    // line.
    if (pieces.size() != 3 || !wholeNumber(pieces[0], type) || !wholeNumber(pieces[1], id) ||
        !wholeNumber(pieces[2], count)) {
        engine::log(
            "[LoginGiftComponent] the gift \"%s\" of row %d is not three numbers; not shown",
            row->reward.c_str(), row->id);
        return;
    }
    nak2000::NAK_UIContainer* holder = holderOf(kind, index);
    if (!holder) return;
    const giftholder::Size size =
        kind == LOGIN_GIFT_SPECIAL ? giftholder::Size::Large : giftholder::Size::Small;
    const giftholder::Look look = giftholder::lookOf(type, uint32_t(id), size);
    if (!look.row) return;
    giftholder::remember(holder, look, type);
    giftholder::draw(holder, look, count, size, "txt_level");
    if (look.itemType == kPieceType || look.itemType == kHeroPieceType) {
        if (nak2000::NAK_UILoader* piece = holder->getChildUILoader("loader_piece"))
            piece->loadRGBAJPG(size == giftholder::Size::Large ? "itemicon/img_itempiece_128"
                                                               : "itemicon/img_itempiece_91");
    }
}

void LoginGiftComponent::giveLoginGift() {
    // From the second day on the section is not consulted. Sending does not change claimed_; the
    // screen turns to its claimed state once update() finds the mark at 1.
    if (loginDays_ == 1 && FubenManager::getInstance()->getSectionStatus(kFirstDaySection) == 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kFirstDayLocked);
        return;
    }
    GatewaySender::send(Req::stGetLoginGiftInfo());
}

void LoginGiftComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_ok") {
        if (claimed_) {
            UIManager::sharedDirector()->hide(kScreenName);
        } else {
            giveLoginGift();
        }
    } else if (name == "mc_special_0" || name == "mc_normal_0" || name == "mc_normal_1") {
        giftholder::showTips(widget);
    }
}
