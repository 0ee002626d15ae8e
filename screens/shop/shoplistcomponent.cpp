/*
 * Shows a page of shop tiles and turns a tap on one into opening its screen, driven by the kTiles
 * table. onCreationComplete moves the page out of the layout into a scroll view, update puts its
 * top in sight and refreshes the red point, and onShow sends the guild requests. A tap is matched
 * by widget name, passes the tile's check, and ends with the hub removing itself.
 */
#include "screens/shop/shoplistcomponent.h"

#include <string>

#include "handler/msgsender.h"
#include "layouts/UI_shoplist.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// A tile: its element, the unlock check (none for the two that are always open), the screen
// it opens and the int of its parameter block (0: no block).
struct Tile {
    const char* element;
    bool (*check)(bool show);
    const char* screen;
    int mode;
};

// The guild exchange's factory name ends in a blank, as the factory names it.
constexpr Tile kTiles[] = {
    {"mc_call", nullptr, "ui_summon", 0},
    {"mc_shop", nullptr, "ui_shopbuy", 0},
    {"mc_sunlit", &ConditionManager::isCanEnterSunShine, "ui_sunshine", 0},
    {"mc_rune", &ConditionManager::isCanEnterFuwenTower, "ui_newtowerexchange", 0},
    {"mc_sports", &ConditionManager::isCanUseJJCFunc, "ui_athletics", 3},
    {"mc_integral", &ConditionManager::isCanUseLueduoFunc, "ui_pvp", 3},
    {"mc_army", &ConditionManager::isCanUseArmyShop, "ui_gang_exchange ", 0},
};

}  // namespace

ShopListComponent::~ShopListComponent() {
    if (page_) page_->release();
    UI_shoplist::disposeUIAssets();
}

void ShopListComponent::onCreationComplete() {
    layout_ = UI_shoplist::create();
    if (!layout_) return;
    addChild(layout_);
    engine::Node* area = layout_->getMc_touch();
    page_ = layout_->getMc_page_random();
    if (!area || !page_) return;
    view_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    if (!view_) return;
    view_->setDirection(engine::ScrollView::Direction::Vertical);
    view_->setAnchorPoint(engine::Point(0, 0));
    area->addChild(view_);
    // The page leaves the layout for the view; the screen keeps a reference of its own.
    page_->retain();
    // This drops the layout's reference, which may be the last one, so the retain has to come
    // before it or the page could be freed before the view takes it.
    page_->removeFromParent();
    view_->setContainer(page_);
    view_->setContentSize(page_->getContentSize());
}

void ShopListComponent::onShow() {
    MsgSender* sender = MsgSender::getInstance();
    // The id ArmyManager holds now goes into the later two requests; they do not wait for the
    // reply to the first.
    const uint64_t guild = ArmyManager::getInstance()->get_armyID();
    sender->sendReqCorpsInfo(0, 0);
    sender->sendReqCorpsMembers(guild);
    sender->sendReqCorpsMemberDetail(guild,
                                     MainCharacter::getInstance()->getBaseInfo().getCharid());
}

void ShopListComponent::update() {
    if (view_ && page_ && layout_ && layout_->getMc_touch()) {
        const float areaHeight = layout_->getMc_touch()->getContentSize().height;
        // Offsets count from the bottom left, so the difference lines up the two top edges: an
        // area 800 high and a page 1200 high give y -400.
        view_->setContentOffset(
            engine::Point(kPageShift, areaHeight - page_->getContentSize().height));
    }
    updateShopList();
}

void ShopListComponent::updateShopList() {
    engine::Node* mark = page_ ? page_->getMc_redpoint_shenen() : nullptr;
    if (!mark) return;
    // Evaluated when update runs, with no timer in this class, so a summon that falls due while
    // the hub is open shows at the next update.
    mark->setVisible(ConditionManager::isCanPickFreeByDiamond(false) ||
                     ConditionManager::isCanPickFreeByMoney(false));
}

void ShopListComponent::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    drag_.touchBegan(view_);
}

void ShopListComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget || drag_.isDrag(view_)) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_close") {
        screens->remove(kScreenName);
        return;
    }
    for (const Tile& tile : kTiles) {
        if (name != tile.element) continue;
        // A refusing check shows its own reminder; the hub stays.
        if (tile.check && !tile.check(true)) return;
        UIComponentPara* block = nullptr;
        // Only the arena and points tiles have a mode, 3 for both; the other screens get a null
        // block.
        if (tile.mode != 0) {
            block = new UIComponentPara;
            block->setIntParam(tile.mode);
        }
        screens->show(tile.screen, 0, block, true);
        // Removal comes last and is followed by a return, since the hub and the widget that name
        // came from may be gone afterwards.
        screens->remove(kScreenName);
        return;
    }
}
