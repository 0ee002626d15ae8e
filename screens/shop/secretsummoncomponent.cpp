/*
 * Runs a scrolling summon page where each kind of summon can be made once or ten times.
 * onCreationComplete takes the page out of the layout and keeps its own reference; update
 * schedules delayUpdate, which empties the container and fills the page again from the player's
 * counters. A touch is looked up in a button table and goes to buyHero, which works out the cost,
 * checks the funds and either sends the request or opens a confirm box that leads to
 * onConfirmPick. beganOffset_ and keepOffset_ carry the scroll position over the rebuild after a
 * purchase.
 */
#include "screens/shop/secretsummoncomponent.h"

#include <vector>

#include "config/configrecords.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/scene/notificationcenter.h"
#include "handler/msgsender.h"
#include "layouts/UI_summon.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kUpdateNotice = "onUpdateShop";
constexpr float kRebuildDelay = 0.01f;
constexpr float kPageX = 17;
constexpr int kConfirmSummon = 26;
constexpr int kLackMoney = 2;
constexpr int kLackGold = 3;
constexpr const char* kTenThousand = "万";
constexpr const char* kGodWeaponLocked = "VIP6解锁";
// Red points show from this level on.
constexpr uint32_t kRedPointLevel = 7;
// Formatted texts go into buffers of 100 bytes.
constexpr size_t kTextBufferSize = 100;

ScrollMessageManager* reminders() {
    return ScrollMessageManager::sharedDirector();
}

// Puts the value into the numbered reminder and cuts the text to 99 bytes, which leaves one byte
// of the buffer size for the terminator.
std::string formatted(int number, int64_t value) {
    return engine::utf8Prefix(reminders()->getReminderStringByIndex(number, {value}),
                              kTextBufferSize - 1);
}

uint64_t now() {
    return GameTime::getInstance()->getTimestamp();
}

// Seconds since `since`, never the wrapped count of a time still ahead.
uint64_t elapsed(uint64_t since) {
    const uint64_t at = now();
    // With the clock at 100 and a last summon at 130, the plain unsigned difference would wrap to
    // a huge number and the summon would count as free; this gives 0.
    return at > since ? at - since : 0;
}

// "R220" or "R250" once the period has passed, else the time left and reminder 242.
std::string freeText(uint64_t last, uint64_t period, int freeReminder) {
    // With last 1000 and period 300, time 1200 shows 100 seconds left, 1300 shows 0 and 1301 is
    // the first to show the free text, as the comparison is strict.
    if (elapsed(last) > period) return reminder(freeReminder);
    const uint64_t end = last + period;
    const uint64_t at = now();
    return GameTime::getTimeCountDownString(end > at ? end - at : 0) + reminder(242);
}

uint32_t price(const Qar::VarType& value) {
    return value.asUInt32();
}

}  // namespace

SecretSummonComponent::SecretSummonComponent() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&SecretSummonComponent::onUpdateNotice),
        kUpdateNotice);
}

SecretSummonComponent::~SecretSummonComponent() {
    // The notification center holds a plain pointer to this object, so the registration made in
    // the constructor must end here or a later notice would call into a destroyed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Balances the retain in onCreationComplete.
    if (page_) page_->release();
    UI_summon::disposeUIAssets();
}

void SecretSummonComponent::onCreationComplete() {
    layout_ = UI_summon::create();
    if (!layout_) return;
    addChild(layout_);
    engine::Node* area = layout_->getMc_touch();
    if (area) {
        view_ = nak2000::NAK_ScrollView::create(area->getContentSize());
        container_ = nak2000::NAK_UIContainer::create();
    }
    // The scroll view is put together only when both parts exist; otherwise updateShopRandom finds
    // one of them null and draws nothing.
    if (view_ && container_) {
        view_->setContentOffset(engine::Point(0, 0));
        view_->setDirection(engine::ScrollView::Direction::Vertical);
        view_->setAnchorPoint(engine::Point(0, 0));
        area->addChild(view_);
        container_->setAnchorPoint(engine::Point(0, 0));
        view_->setContainer(container_);
    }
    page_ = layout_->getMc_page_random();
    if (page_) {
        page_->setPosition(kPageX, 0);
        // The reference must be taken before the page leaves its parent, which may hold the last
        // one. It also keeps the page alive each time delayUpdate empties the container.
        page_->retain();
        page_->removeFromParent();
    }
    if (UI_summon_mc_random* tabs = layout_->getMc_random()) {
        if (nak2000::NAK_Button* hero = tabs->getBtn_hero()) hero->setSelected(false);
    }
    if (!page_) return;
    // The prices written here do not change while the screen lives. The single prices of the gold
    // and money summons can turn to 0, so updateShopRandom writes those at each rebuild.
    const auto& settings = config::globalset();
    if (auto* gold = page_->getMc_goldrandom()) {
        if (auto* ten = gold->getMc_random_stonebuy10())
            setText(ten->getTxt_diamond_pickten(), settings.pickHeroPrice_ten.str());
    }
    if (auto* money = page_->getMc_equiprandom()) {
        if (auto* ten = money->getMc_random_goldbuy12())
            setText(ten->getTxt_shop_pickten(),
                    tenThousands(price(settings.pickNormalEquPrice_ten)));
    }
    if (auto* god = page_->getMc_fuwenrandom()) {
        if (auto* ten = god->getMc_random_fuwenbuy10())
            setText(ten->getTxt_godpick_ten(), settings.pickGodEquPrice_ten.str());
        if (auto* one = god->getMc_random_fuwenbuy1())
            setText(one->getTxt_godpick_one(), settings.pickGodEquPrice_one.str());
    }
}

void SecretSummonComponent::onShow() {
    // The block's int is read by the openers' convention; nothing here uses it.
}

void SecretSummonComponent::onHide() {
    beganOffset_ = engine::Point(0, 0);
    pendingKind_ = 0;
    pendingCount_ = 0;
}

void SecretSummonComponent::update() {
    if (view_) view_->setContentOffset(engine::Point(0, 0));
    // The rebuild runs a moment later and not inside this call; until then the old page stays,
    // scrolled to offset 0.
    scheduleOnce(static_cast<engine::SelSchedule>(&SecretSummonComponent::delayUpdate),
                 kRebuildDelay);
}

void SecretSummonComponent::delayUpdate(float) {
    unschedule(static_cast<engine::SelSchedule>(&SecretSummonComponent::delayUpdate));
    // Emptying comes first: the page then has no parent and updateShopRandom adds it again.
    // refreshTips comes last and has the final say on the red points of the gold and money
    // summons.
    if (container_) container_->removeAllChildren();
    updateShopRandom();
    refreshTips();
}

// Whole ten thousands only, the rest is dropped: 280000 gives "28万" and 25000 gives "2万".
std::string SecretSummonComponent::tenThousands(uint32_t value) {
    return std::to_string(value / 10000) + kTenThousand;
}

// Tells how far the next guaranteed summon is, which is the 4th and then each 10th after it (14th,
// 24th). After 1 summon the text says 3, after 2 it says 2, and after 3 the next one is it
// (reminder 243). After 4, r is 0 and the text says 10; after 12, r is 8 and it says 2; after 13,
// r is 9 and reminder 243 comes again.
std::string SecretSummonComponent::goldGuaranteeText(uint32_t made) {
    if (made == 0) return reminder(244);
    if (made <= 2) return formatted(245, 4 - static_cast<int64_t>(made));
    if (made == 3) return reminder(243);
    const uint32_t r = (made - 4) % 10;
    if (made > 4 && r == 9) return reminder(243);
    return formatted(245, 10 - static_cast<int64_t>(r));
}

// The guaranteed summon is the last of each cycle. With a cycle of 10, 23 summons made are at
// position 3 and the text says 7; 29 are at position 9, the next is the guaranteed one, and
// reminder 246 is shown. A cycle of 0 must be caught before the modulo, which would divide by
// zero.
std::string SecretSummonComponent::godWeaponGuaranteeText(uint32_t made, int64_t cycle) {
    if (cycle <= 0) {
        // A cycle of no length has no guaranteed summon to count towards.
        engine::log("[SecretSummonComponent] shenqi_bilan_count %lld: no guarantee text",
                    static_cast<long long>(cycle));
        return {};
    }
    const int64_t position = static_cast<int64_t>(made) % cycle;
    if (position == cycle - 1) return reminder(246);
    return formatted(247, cycle - position);
}

void SecretSummonComponent::updateShopRandom() {
    if (!page_ || !container_ || !view_) return;
    MainCharacter* player = MainCharacter::getInstance();
    const auto& settings = config::globalset();
    page_->setPositionY(0);
    // Adds the page only when it has no parent, so a call without a preceding removeAllChildren
    // does not add it twice.
    if (!page_->getParent()) container_->addChild(page_);
    const engine::Size size = page_->getContentSize();
    container_->setContentSize(size);
    view_->setContentSize(size);
    const int vip = player->getCurrentVipLevel();
    // After a purchase the page returns to where the touch began, and the flag is used up so that
    // the next rebuild starts at the top again. A changed VIP level overrides this and goes to the
    // top.
    if (keepOffset_ && vip == lastVipLevel_) {
        view_->setContentOffset(beganOffset_);
        keepOffset_ = false;
    } else {
        const float area = layout_->getMc_touch()->getContentSize().height;
        // Offsets count from the bottom edge, so the top of the page needs a negative one: an area
        // of 600 and a page of 1000 give -400.
        view_->setContentOffset(engine::Point(0, area - size.height));
    }
    lastVipLevel_ = vip;

    if (auto* gold = page_->getMc_goldrandom()) {
        setShown(gold->getMc_random_stonebuy10(), player->counterValue7 > 0);
        if (auto* one = gold->getMc_random_stonebuy1())
            setText(one->getTxt_diamond_pickone(), ConditionManager::isCanPickFreeByDiamond(false)
                                                       ? std::string("0")
                                                       : settings.pickHeroPrice_one.str());
        setText(gold->getTxt_info_6(), goldGuaranteeText(player->summonCount));
        if (nak2000::NAK_UILoader* back = gold->getLoader_pagerandom2()) {
            back->removeAllChildren();
            back->loadRGBAJPG(player->summonCount == 0 ? "itemicon/img_shop_loadback1"
                                                       : "itemicon/img_shop_loadback2");
        }
    }
    if (auto* money = page_->getMc_equiprandom()) {
        if (auto* one = money->getMc_random_goldbuy10())
            setText(one->getTxt_shop_pickone(),
                    ConditionManager::isCanPickFreeByMoney(false)
                        ? std::string("0")
                        : tenThousands(price(settings.pickNormalEquPrice_one)));
    }
    if (auto* items = page_->getMc_itemrandom()) {
        // At most one of the two red points shows: the single summon's for 1 to 9 props, the
        // tenfold one's from 10 on.
        const uint32_t owned = player->get_prop_num(kSummonProp);
        setText(items->getTxt_info_1(), formatted(241, owned));
        setShown(items->getMc_redpoint_goldbuy1(), owned >= 1 && owned <= 9);
        setShown(items->getMc_redpoint_goldbuy10(), owned >= 10);
    }
    showFreeTexts(220);
    if (auto* god = page_->getMc_fuwenrandom()) {
        setShown(god->getMc_redpoint_shenen(), false);
        const std::string text =
            godWeaponGuaranteeText(player->counterValue6, settings.shenqi_bilan_count.asInt64());
        // While the summon is locked, the lock text takes the place of the guarantee text.
        setText(god->getTxt_info_6(),
                ConditionManager::isCanUseGoldWeaponPick(false) ? text : kGodWeaponLocked);
    }
}

// Both countdown lines share one rule and differ only in their last free summon and period.
// freeReminder is the text shown once the period is over: 220 at a rebuild, 250 from
// showFreeColdDownTime.
void SecretSummonComponent::showFreeTexts(int freeReminder) {
    if (!page_) return;
    MainCharacter* player = MainCharacter::getInstance();
    if (auto* money = page_->getMc_equiprandom())
        setText(money->getTxt_info_3(),
                freeText(player->lastFreeMoneySummon, kFreeMoneySeconds, freeReminder));
    if (auto* gold = page_->getMc_goldrandom())
        setText(gold->getTxt_info_5(),
                freeText(player->lastFreeDiamondSummon, kFreeGoldSeconds, freeReminder));
}

// Renews only the two countdown lines, so the page is not rebuilt and its scroll position stays.
void SecretSummonComponent::showFreeColdDownTime() {
    showFreeTexts(250);
}

void SecretSummonComponent::refreshTips() {
    if (!page_) return;
    auto* gold = page_->getMc_goldrandom();
    auto* money = page_->getMc_equiprandom();
    // Switched off before the level test, so the early return below has only the money summon's
    // point left to clear.
    if (gold) setShown(gold->getMc_redpoint_shenen(), false);
    if (MainCharacter::getInstance()->getlevel() < kRedPointLevel) {
        if (money) setShown(money->getMc_redpoint_yingyong(), false);
        return;
    }
    if (money)
        setShown(money->getMc_redpoint_yingyong(), ConditionManager::isCanPickFreeByMoney(false));
    if (gold)
        setShown(gold->getMc_redpoint_shenen(), ConditionManager::isCanPickFreeByDiamond(false));
}

// Works in two steps: the switch finds the cost, or returns when the props do not suffice, and the
// code after it checks the funds and sends. A free summon is simply one whose cost is 0. Each path
// that sends or asks sets keepOffset_, so that the rebuild after the reply does not jump to the
// top.
void SecretSummonComponent::buyHero(int kind, int count) {
    if (kind <= 0 || count <= 0) return;
    MainCharacter* player = MainCharacter::getInstance();
    const auto& settings = config::globalset();
    uint32_t cost = 0;
    switch (kind) {
        case kItemSummon:
            // This kind is paid in props, one for each summon, so its cost stays 0 and it goes
            // straight to the request at the end.
            if (player->get_prop_num(kSummonProp) < static_cast<uint32_t>(count)) {
                reminders()->showReminder(111);
                return;
            }
            break;
        case kMoneySummon:
            // Only the single summon can be free. The limit here is kEarlyFreeMoneySeconds, not
            // the kFreeMoneySeconds behind the countdown text, and the exact second already counts
            // as passed; the gold summon below does the same with its own pair.
            if (count == 1)
                cost = elapsed(player->lastFreeMoneySummon) >= kEarlyFreeMoneySeconds
                           ? 0
                           : price(settings.pickNormalEquPrice_one);
            else if (count == 10)
                cost = price(settings.pickNormalEquPrice_ten);
            break;
        case kGoldSummon:
            if (count == 1)
                cost = elapsed(player->lastFreeDiamondSummon) >= kEarlyFreeGoldSeconds
                           ? 0
                           : price(settings.pickHeroPrice_one);
            else if (count == 10)
                cost = price(settings.pickHeroPrice_ten);
            break;
        case kGodWeaponSummon:
            if (count == 1)
                cost = price(settings.pickGodEquPrice_one);
            else if (count == 10)
                cost = price(settings.pickGodEquPrice_ten);
            break;
        default:
            break;
    }
    MsgSender* sender = MsgSender::getInstance();
    if (kind == kMoneySummon) {
        // A money summon is sent without a confirm box, whether it costs something or not.
        if (player->getBaseInfo().getMoney() >= cost) {
            sender->sendReqRandomBugHero(kMoneySummon, static_cast<uint32_t>(count), 0);
            keepOffset_ = true;
        } else {
            UIDataManager::getInstance()->showNeedAlter(kLackMoney, cost);
        }
        return;
    }
    if (kind == kGoldSummon || kind == kGodWeaponSummon) {
        // The funds are checked before the box opens, so the player is not asked to confirm a
        // summon the gold does not cover.
        if (player->getBaseInfo().getGold() < cost) {
            UIDataManager::getInstance()->showNeedAlter(kLackGold, cost);
            return;
        }
        if (cost > 0) {
            // The callback below captures nothing, so the kind and count wait in these fields
            // until onConfirmPick reads them.
            pendingKind_ = kind;
            pendingCount_ = count;
            const int text =
                kind == kGoldSummon ? (count == 1 ? 237 : 238) : (count == 1 ? 239 : 240);
            ConfirmAsk(kConfirmSummon)
                .uint32Value(static_cast<uint32_t>(kind))
                .uint64Value(static_cast<uint64_t>(count))
                .text(reminder(text))
                .show([] {
                    // The screen is looked up by name when OK is pressed, as a captured pointer
                    // could be stale by then; if it is gone, nothing is sent.
                    auto* summon = dynamic_cast<SecretSummonComponent*>(
                        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
                    if (summon) summon->onConfirmPick();
                });
            // Set when the box opens, not when it is answered, so a rebuild after a cancel keeps
            // the position too.
            keepOffset_ = true;
            return;
        }
    }
    // Reached by prop summons and by gold summons that cost nothing.
    sender->sendReqRandomBugHero(static_cast<uint32_t>(kind), static_cast<uint32_t>(count), 0);
    keepOffset_ = true;
}

// Sends the kind and count stored by buyHero, so it is only meaningful after that method has
// opened the box.
void SecretSummonComponent::onConfirmPick() {
    MsgSender::getInstance()->sendReqRandomBugHero(static_cast<uint32_t>(pendingKind_),
                                                   static_cast<uint32_t>(pendingCount_), 0);
}

void SecretSummonComponent::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    // The offset serves two ends: the release compares it to detect a scroll, and updateShopRandom
    // restores it after a purchase.
    if (view_) beganOffset_ = view_->getContentOffset();
}

void SecretSummonComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    // Any movement of the page since the touch began makes the release a scroll, so no button
    // reacts to it, btn_close included.
    if (view_ && !(view_->getContentOffset() == beganOffset_)) return;
    struct Button {
        const char* element;
        int kind;
        int count;
    };
    // The number in an element's name is not the count: mc_random_goldbuy2 makes ten summons and
    // mc_random_goldbuy10 makes one. A new button needs its own row here.
    static constexpr Button kButtons[] = {
        {"mc_random_goldbuy1", kItemSummon, 1},
        {"mc_random_goldbuy2", kItemSummon, 10},
        {"mc_random_goldbuy10", kMoneySummon, 1},
        {"mc_random_goldbuy12", kMoneySummon, 10},
        {"mc_random_stonebuy1", kGoldSummon, 1},
        {"mc_random_stonebuy10", kGoldSummon, 10},
        {"mc_random_fuwenbuy1", kGodWeaponSummon, 1},
        {"mc_random_fuwenbuy10", kGodWeaponSummon, 10},
    };
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    for (const Button& button : kButtons) {
        if (name != button.element) continue;
        // Only this kind has a condition, and it is tested before buyHero, which does not test it
        // itself.
        if (button.kind == kGodWeaponSummon && !ConditionManager::isCanUseGoldWeaponPick(true))
            return;
        buyHero(button.kind, button.count);
        return;
    }
}
