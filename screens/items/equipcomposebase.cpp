/*
 * Runs the two views of the compose screens and moves between them by the names of the touched
 * widgets. The main view's OK button opens the detail view, where a builder empties the one scroll
 * area and fills it with a compose level or a sources list. targetId_ names what the next build
 * should show and shownTargetId_ what the last build showed; a touched material pushes the shown
 * one on composeStack_, and "btn_back" takes it off again. The cells carry their meaning in their
 * UI data, which the builders write and the touch handlers read, so both sides must change
 * together.
 */
#include "screens/items/equipcomposebase.h"

#include <string_view>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "handler/msgsender.h"
#include "layouts/UI_equip_new.h"
#include "layouts/UI_equipnew_getcell.h"
#include "layouts/UI_equipnew_mixcell.h"
#include "manager/cards/itemmanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/materialslots.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

// Reminders.
constexpr int kOkGetLabel = 161;
constexpr int kDoneLabel = 164;
constexpr int kSourceOpen = 170;
constexpr int kSourceClosed = 171;
// Where the one compose level's cell stands, and how it is placed by its material count.
constexpr float kMixCellY = 110;
constexpr float kOneMaterialX = 216;
constexpr float kOneMaterialOffset = -125;
constexpr float kTwoMaterialsX = 140;
constexpr float kTwoMaterialsOffset = -70;
constexpr size_t kArrowFromMaterials = 4;
// The sources list: its least height (up to this many entries), the height per entry beyond,
// and the cells' places from the content's top.
constexpr size_t kSourcesAtLeast = 4;
constexpr float kSourcesLeastHeight = 335;
constexpr float kSourceHeight = 67;
constexpr float kSourceTop = 85;
constexpr float kSourcePitch = 47;
constexpr const char* kSourceCellName = "mc_equip_getcell";
constexpr const char* kVipScreen = "ui_vip";
constexpr const char* kDungeonScreen = "ui_fuben_normal";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

// The same k names the same material here, in redPoint and in materialIndex. An index outside 0 to
// 3 gives null, so raising kMaterialCells needs new cases in both switches.
nak2000::NAK_UIContainer* materialCell(UI_equipnew_mixcell* mix, int k) {
    if (!mix) return nullptr;
    switch (k) {
        case 0:
            return mix->getMc_eatitem_0();
        case 1:
            return mix->getMc_eatitem_1();
        case 2:
            return mix->getMc_eatitem_2();
        case 3:
            return mix->getMc_eatitem_3();
        default:
            return nullptr;
    }
}

nak2000::NAK_UIContainer* redPoint(UI_equipnew_mixcell* mix, int k) {
    if (!mix) return nullptr;
    switch (k) {
        case 0:
            return mix->getMc_redpoint_0();
        case 1:
            return mix->getMc_redpoint_1();
        case 2:
            return mix->getMc_redpoint_2();
        case 3:
            return mix->getMc_redpoint_3();
        default:
            return nullptr;
    }
}

// The index of the material cell a widget name names ("mc_eatitem_0" ...), or -1.
int materialIndex(const std::string& name) {
    static const std::string prefix = "mc_eatitem_";
    // The length test comes first, so exactly one character may follow the prefix: "mc_eatitem_3"
    // gives 3, while "mc_eatitem_4" and "mc_eatitem_10" give -1.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char digit = name.back();
    return digit >= '0' && digit < '0' + EquipComposeBase::kMaterialCells ? digit - '0' : -1;
}

const Table_item* itemRow(uint32_t id) {
    return ItemManager::getInstance()->getbase(id);
}

}  // namespace

EquipComposeBase::~EquipComposeBase() {
    // A builder still pending, or an observer, must never reach the freed screen.
    unscheduleAllSelectors();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    UI_equip_new::disposeUIAssets();
}

void EquipComposeBase::onCreationComplete() {
    layout_ = UI_equip_new::create();
    if (!layout_) return;
    addChild(layout_);
    UI_equip_new_mc_detail* detail = layout_->getMc_detail();
    nak2000::NAK_ControlButton* area = detail ? detail->getMc_touch() : nullptr;
    if (area) {
        scrollView_ = nak2000::NAK_ScrollView::create(area->getContentSize());
        scrollContent_ = nak2000::NAK_UIContainer::create();
        // Both pointers are kept or both are null, which lets the builders test scrollView_ alone
        // before they use scrollContent_.
        if (scrollView_ && scrollContent_) {
            scrollView_->setContentOffset(engine::Point(0, 0));
            scrollView_->setDirection(engine::ScrollView::Direction::Vertical);
            area->addChild(scrollView_, 0);
            scrollContent_->setAnchorPoint(engine::Point(0, 0));
            scrollContent_->setPosition(0, 0);
            scrollView_->setContainer(scrollContent_);
        } else {
            scrollView_ = nullptr;
            scrollContent_ = nullptr;
        }
    }
    // Taken before update first moves the panel, since the detail view puts it back exactly here.
    if (UI_equip_new_mc_equip* panel = layout_->getMc_equip()) equipHomePos_ = panel->getPosition();
    viewState_ = kMainView;
}

void EquipComposeBase::onHide() {
    // Entering the detail view hides the button, and the screen can be closed from there; without
    // this the next showing would open its main view without an OK button.
    setOkShown(true);
}

void EquipComposeBase::setOkShown(bool shown) {
    UI_equip_new_mc_equip* panel = layout_ ? layout_->getMc_equip() : nullptr;
    UI_equip_new_mc_ok* ok = panel ? panel->getMc_ok() : nullptr;
    if (!ok) return;
    ok->setVisible(shown);
    ok->setTouchable(shown);
    ok->setTouchableChildren(shown);
}

void EquipComposeBase::setOkMode(int mode, int label) {
    // The mode is stored even when the label is missing, because touches and showEquipDetail
    // decide by okMode_ and not by the text.
    okMode_ = mode;
    UI_equip_new_mc_equip* panel = layout_ ? layout_->getMc_equip() : nullptr;
    if (panel && panel->getMc_ok()) setText(panel->getMc_ok()->getTxt_ok(), reminder(label));
}

void EquipComposeBase::composeOrGet(int composeLabel) {
    // Kept as the fallback for derived screens once their own OK cases do not apply. The mode set
    // here later selects which builder showEquipDetail runs.
    if (ItemManager::getInstance()->canMixEquip(itemBaseId_))
        setOkMode(kOkCompose, composeLabel);
    else
        setOkMode(kOkGet, kOkGetLabel);
}

void EquipComposeBase::setCountText(const std::string& text, bool red) {
    UI_equip_new_mc_equip* panel = layout_ ? layout_->getMc_equip() : nullptr;
    nak2000::NAK_Label* label = panel ? panel->getTxt_num() : nullptr;
    if (!label) return;
    label->setString(text);
    label->setColor(red ? kRed : kWhite);
}

void EquipComposeBase::update() {
    const Table_item* row = itemRow(itemBaseId_);
    UI_equip_new_mc_equip* panel = layout_ ? layout_->getMc_equip() : nullptr;
    if (!row || !panel) return;
    if (viewState_ == kMainView) {
        // Vertically centred in the window.
        const float window = engine::Director::getInstance()->getWinSize().height;
        // With a window 960 high and a panel 600 high the panel stands at y = 180 in the window,
        // which is then converted to the layout's own space.
        const float height = panel->getContentSize().height;
        panel->setPosition(
            layout_->convertToNodeSpace(engine::Point(equipHomePos_.x, (window - height) / 2)));
    } else {
        panel->setPosition(equipHomePos_);
    }
    UIDataManager::getInstance()->fillItemContainer(panel->getItem(), nullptr, row,
                                                    IMG_SIZE_MIDDLE);
    ItemManager* items = ItemManager::getInstance();
    if (panel->getTxt_tips()) panel->getTxt_tips()->setString(row->tips);
    if (panel->getTxt_name()) panel->getTxt_name()->setString(row->name);
    if (panel->getTxt_attack())
        panel->getTxt_attack()->setString(std::to_string(items->getAttByBaseid(itemBaseId_, 1)));
    if (panel->getTxt_defence())
        panel->getTxt_defence()->setString(std::to_string(items->getDefByBaseid(itemBaseId_, 1)));
    // One owned count feeds both hooks, so the OK button and the count label cannot disagree
    // within a refresh.
    const uint32_t owned = MainCharacter::getInstance()->get_item_num(itemBaseId_);
    chooseOkMode(owned);
    showCount(owned);
    // In the detail view the panel is left as it is: a refresh updates the equipment panel but
    // does not rebuild the compose level or the sources list.
    if (viewState_ == kMainView) setShown(layout_->getMc_detail(), false);
}

void EquipComposeBase::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    drag_.touchBegan(scrollView_);
}

void EquipComposeBase::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget) return;
    // A drag of the scroll area that ends on a widget is no touch of it.
    if (scrollView_ && drag_.isDrag(scrollView_)) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        composeStack_.clear();
        screens->hide(screenName());
    } else if (name == "btn_ok") {
        // The stack is emptied even when the detail view then ignores the button, so a following
        // "btn_back" goes straight to the main view.
        composeStack_.clear();
        if (viewState_ != kMainView) return;
        if (okMode_ == kOkCompose || okMode_ == kOkGet) {
            // The order matters. showEquipDetail does nothing unless the view is already the
            // detail view, and it reads the okMode_ chosen by the last refresh; update then moves
            // the panel to its home place and may choose the mode anew; the button is hidden last.
            viewState_ = kDetailView;
            showEquipDetail();
            update();
            setOkShown(false);
        } else {
            okTouched();
        }
    } else if (name == "btn_back") {
        retEquipCompose();
    } else if (name == "btn_done") {
        // The same button follows what the panel shows: it sends the compose request for a level
        // and closes the screen for a sources list.
        if (detailMode_ == kDetailCompose)
            composeEquip();
        else if (detailMode_ == kDetailSources)
            screens->hide(screenName());
    } else if (materialIndex(name) >= 0) {
        touchMaterial(widget);
    } else if (name == kSourceCellName) {
        touchSource(widget);
    }
}

void EquipComposeBase::touchMaterial(nak2000::NAK_UISprite* cell) {
    // fillMaterial stores 1 for a material owned in sufficient number, so only one that is short
    // can be opened. Source cells use the value the other way round, with 1 as the touchable
    // state.
    if (cell->getUIIntData() != 0) return;
    const uint32_t material = cell->getUIUInt32Data();
    ItemManager* items = ItemManager::getInstance();
    const Table_item* row = itemRow(material);
    const bool compose = items->canMixEquip(material);
    const bool sources = row && !row->sources.empty();
    // The level shown is pushed only when another view opens, so "btn_back" always returns
    // to the level on screen.
    if (!compose && !sources) {
        engine::log("[EquipComposeBase::touchMaterial]%u has neither a recipe nor a source",
                    material);
        return;
    }
    // For equipment A made from B, itself made from C, touching B and then C leaves the stack as
    // A, B. Stepping back shows B, then A, then the main view.
    composeStack_.push_back(shownTargetId_);
    targetId_ = material;
    // A recipe wins over sources when the material has both. targetId_ must be set before this, as
    // the delayed builder reads it only when it runs.
    if (compose)
        delayShowEquipCompose();
    else
        delayShowEquipGet();
}

void EquipComposeBase::touchSource(nak2000::NAK_UISprite* cell) {
    // Only sources marked usable by updateEquipGet react: an open dungeon, or a VIP level above
    // the player's. A closed dungeon stays listed in red but leads nowhere.
    if (cell->getUIIntData() != 1) return;
    const uint64_t kind = cell->getUIUInt64Data();
    const uint32_t value = cell->getUIUInt32Data();
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->setCurEquipID(targetId_);
    leaveForSource();
    UIManager* screens = UIManager::sharedDirector();
    auto* block = new UIComponentPara;
    // The number passed on depends on the kind: the VIP level for a VIP source, the map number for
    // a dungeon.
    block->setIntParam(static_cast<int>(value));
    if (kind == kVipSource) {
        screens->show(kVipScreen, 0, block, true);
        return;
    }
    // kind is 64 bits wide while section numbers are int, so a larger value is refused here and
    // never narrowed into some other section's number.
    SectionInfo* section = kind <= static_cast<uint64_t>(INT32_MAX)
                               ? dungeons->getSectionInfo(static_cast<int>(kind))
                               : nullptr;
    if (!section) {
        engine::log("[EquipComposeBase::touchSource]no section %llu",
                    static_cast<unsigned long long>(kind));
        // On this path the block is never handed to a screen, so it is freed here.
        delete block;
        return;
    }
    // The section travels through the manager and the map through the block, so both must be set
    // before the dungeon screen is shown.
    dungeons->currentSection = section;
    screens->show(kDungeonScreen, 0, block, true);
}

void EquipComposeBase::composeEquip() {
    // The check goes by the level on screen and covers the recipe's materials text, not the cells
    // drawn, of which there are at most four. An item without a recipe sends nothing.
    const Table_equipmix* mix = ItemManager::getInstance()->getequipmix(shownTargetId_);
    if (!mix) return;
    const materialslots::Check check = materialslots::check(
        materialslots::parseList(mix->materials), materialslots::kComposeKinds);
    if (!check.enough) {
        ScrollMessageManager::sharedDirector()->showReminder(shortMaterialReminder());
        return;
    }
    MsgSender::getInstance()->sendReqComposeEquip(targetId_);
}

void EquipComposeBase::delayShowEquipCompose() {
    const auto build = static_cast<engine::SelSchedule>(&EquipComposeBase::updateEquipCompose);
    // Dropping a build still waiting means quick repeated touches end in one build, for the latest
    // targetId_. The wait also matters because the build removes the touched cell from the scroll
    // content, which should not happen while its touch is being handled.
    unschedule(build);
    schedule(build, 0.01f, 1, 0.01f);
}

void EquipComposeBase::delayShowEquipGet() {
    const auto build = static_cast<engine::SelSchedule>(&EquipComposeBase::updateEquipGet);
    unschedule(build);
    schedule(build, 0.01f, 1, 0.01f);
}

void EquipComposeBase::showEquipDetail() {
    if (viewState_ != kDetailView || !layout_) return;
    // The detail view starts at the equipment itself, whatever material was opened before. The
    // wear and close modes have no builder and would leave the scroll area untouched.
    targetId_ = itemBaseId_;
    setShown(layout_->getMc_detail(), true);
    if (okMode_ == kOkCompose)
        updateEquipCompose();
    else if (okMode_ == kOkGet)
        updateEquipGet();
}

void EquipComposeBase::clearScrollContent(bool horizontal) {
    if (!scrollView_) return;
    // Both builders start here because they share one container. Resetting the offset keeps the
    // scroll position of a long sources list from carrying over to the next content.
    scrollContent_->removeAllChildren();
    scrollView_->setContentOffset(engine::Point(0, 0));
    scrollView_->setDirection(horizontal ? engine::ScrollView::Direction::Horizontal
                                         : engine::ScrollView::Direction::Vertical);
}

UI_equipnew_mixcell* EquipComposeBase::getMixCell() const {
    if (!scrollContent_) return nullptr;
    // Source cells are of another type, so the cast fails for them and a sources list gives null.
    for (engine::Node* child : scrollContent_->getChildren())
        if (auto* mix = dynamic_cast<UI_equipnew_mixcell*>(child)) return mix;
    return nullptr;
}

void EquipComposeBase::updateEquipCompose(float) {
    // The builder cancels its own schedule first, so a delayed call builds once. Calling it
    // directly, as showEquipDetail and retEquipCompose do, also drops a build of this kind still
    // waiting.
    unschedule(static_cast<engine::SelSchedule>(&EquipComposeBase::updateEquipCompose));
    UI_equip_new_mc_detail* detail = layout_ ? layout_->getMc_detail() : nullptr;
    if (!detail || !scrollView_) return;
    if (UI_equip_new_mc_done* done = detail->getMc_done()) {
        done->setVisible(true);
        setText(done->getTxt_ok(), reminder(kDoneLabel));
    }
    clearScrollContent(true);
    UI_equipnew_mixcell* mix = UI_equipnew_mixcell::create();
    if (!mix) return;
    scrollContent_->setContentSize(
        engine::Size(mix->getContentSize().width, scrollContent_->getContentSize().height));
    const Table_equipmix* recipe = ItemManager::getInstance()->getequipmix(targetId_);
    if (!recipe) return;
    // Set only once the recipe is found, so composeEquip and the stack refer to a level that was
    // really built.
    shownTargetId_ = targetId_;
    detailMode_ = kDetailCompose;
    scrollContent_->addChild(mix);
    mix->setPosition(0, kMixCellY);
    // Every cell starts hidden and fillMaterial shows the ones it can fill, so a recipe of two
    // materials leaves cells 2 and 3 hidden.
    for (int k = 0; k < kMaterialCells; ++k) {
        setShown(materialCell(mix, k), false);
        setShown(redPoint(mix, k), false);
    }
    if (const Table_item* row = itemRow(targetId_))
        UIDataManager::getInstance()->fillItemContainer(mix->getMc_item(), nullptr, row,
                                                        IMG_SIZE_MIDDLE);
    const std::vector<std::string_view> entries = CellText::split(recipe->materials, ":");
    // One or two materials shift the cell and the scroll offset to fixed places. With three or
    // more the cell stands at 0 and the offset keeps the zero set by clearScrollContent.
    if (entries.size() == 1) {
        mix->setPositionX(kOneMaterialX);
        scrollView_->setContentOffset(engine::Point(kOneMaterialOffset, 0));
    } else if (entries.size() == 2) {
        mix->setPositionX(kTwoMaterialsX);
        scrollView_->setContentOffset(engine::Point(kTwoMaterialsOffset, 0));
    } else {
        mix->setPositionX(0);
    }
    setShown(detail->getMc_img_arrow(), entries.size() >= kArrowFromMaterials);
    // Entries beyond the fourth have no cell and are not drawn.
    for (size_t k = 0; k < entries.size() && k < static_cast<size_t>(kMaterialCells); ++k)
        fillMaterial(mix, static_cast<int>(k), std::string(entries[k]));
}

void EquipComposeBase::fillMaterial(UI_equipnew_mixcell* mix, int k, const std::string& entry) {
    nak2000::NAK_UIContainer* cell = materialCell(mix, k);
    const std::optional<materialslots::Material> material = materialslots::parseEntry(entry);
    const Table_item* row = material ? itemRow(material->id) : nullptr;
    // An entry that does not parse, or whose item has no row, leaves its cell hidden; later
    // entries keep their own cell and do not move up.
    if (!cell || !row) return;
    const uint32_t owned = materialslots::owned(*material, materialslots::kComposeKinds);
    // Only items and props show an owned and needed count. Other kinds pass an empty text, though
    // whether they suffice is still worked out and decides if the cell can be touched.
    const bool counted = material->kind == materialslots::kComposeKinds.item ||
                         material->kind == materialslots::kComposeKinds.prop;
    const std::string text = counted ? materialslots::countText(owned, material->needed) : "";
    const bool enough = materialslots::isEnough(owned, material->needed);
    cell->setVisible(true);
    // touchMaterial reads these two values back: whether the material suffices, and which one to
    // open.
    cell->setUIIntData(enough ? 1 : 0);
    cell->setUIUInt32Data(material->id);
    UIDataManager::getInstance()->fillItemContainer(cell, nullptr, row, IMG_SIZE_MIDDLE);
    materialslots::showCount(cell, text, enough, materialslots::Other::Emptied);
    // The red point marks a material that is short but obtainable in the needed number; one
    // already sufficient gets none.
    if (!enough && ItemManager::getInstance()->canGetThisEquip(material->id, material->needed))
        setShown(redPoint(mix, k), true);
}

std::string EquipComposeBase::dungeonSourceText(int section, int map, bool* open) {
    Table_Manager* tables = Table_Manager::getInstance();
    const Table_questSectionConfig* sectionRow = tables->getTable_questSectionConfig(section);
    const Table_questMapConfig* mapRow = tables->getTable_questMapConfig(map);
    if (!sectionRow || !mapRow) return "";
    // The map's name up to its first full-width bracket.
    const std::string& mapName = mapRow->name;
    // Without a bracket find gives npos and substr keeps the whole name. open is written only when
    // both rows exist, so the caller must give it a starting value.
    const size_t bracket = mapName.find("（");
    *open = FubenManager::getInstance()->isOpenFuben(section, map);
    return sectionRow->name + "：" + mapName.substr(0, bracket) + " (" +
           reminder(*open ? kSourceOpen : kSourceClosed) + ")";
}

void EquipComposeBase::updateEquipGet(float) {
    unschedule(static_cast<engine::SelSchedule>(&EquipComposeBase::updateEquipGet));
    UI_equip_new_mc_detail* detail = layout_ ? layout_->getMc_detail() : nullptr;
    if (!detail || !scrollView_) return;
    setShown(detail->getMc_done(), false);
    setShown(detail->getMc_img_arrow(), false);
    clearScrollContent(false);
    detailMode_ = kDetailSources;
    shownTargetId_ = targetId_;
    const Table_item* row = itemRow(targetId_);
    if (!row || row->sources.empty()) return;
    const std::vector<std::string_view> entries = CellText::split(row->sources, ":");
    // The area can be used without a test, since scrollView_ exists only when creation found it.
    const float width = detail->getMc_touch()->getContentSize().width;
    // Up to four entries take 335, and five come to the same (67 × 5), so the list grows from the
    // sixth entry on: six give 402.
    const float height = entries.size() <= kSourcesAtLeast
                             ? kSourcesLeastHeight
                             : kSourceHeight * static_cast<float>(entries.size());
    scrollContent_->setContentSize(engine::Size(width, height));
    scrollView_->setContentSize(engine::Size(width, height));
    const int vipLevel = MainCharacter::getInstance()->getCurrentVipLevel();
    int made = 0;
    for (std::string_view entry : entries) {
        const std::vector<int> numbers = CellText::splitInts(entry, "_");
        // A dungeon needs its section and map, and a VIP source at least one level, so a single
        // number describes neither.
        if (numbers.size() < 2) continue;
        std::string text;
        uint64_t kind = 0;
        uint32_t value = 0;
        bool usable = false;
        if (static_cast<uint32_t>(numbers[0]) == kVipSource) {
            // The first level offered above the player's.
            int level = -1;
            for (size_t i = 1; i < numbers.size() && level < 0; ++i)
                if (numbers[i] > vipLevel) level = numbers[i];
            // With the entry 9999_1_3_5 a player at VIP 3 is offered level 5; at VIP 5 no level is
            // higher, so the source gets no cell.
            if (level < 0) continue;
            text = vipSourceText(level, row->quality);
            kind = kVipSource;
            value = static_cast<uint32_t>(level);
            usable = true;
        } else {
            text = dungeonSourceText(numbers[0], numbers[1], &usable);
            if (text.empty()) continue;
            // Passing through uint32_t keeps a negative number from being sign-extended: -1
            // becomes 4294967295, which touchSource refuses as above INT32_MAX.
            kind = static_cast<uint64_t>(static_cast<uint32_t>(numbers[0]));
            value = static_cast<uint32_t>(numbers[1]);
        }
        UI_equipnew_getcell* cell = UI_equipnew_getcell::create();
        if (!cell) continue;
        // Counts cells rather than entries, so a skipped entry leaves no gap. At height 335 the
        // first cell stands at 335 - 85 - 47 = 203 and the second at 156.
        ++made;
        cell->setUIName(kSourceCellName);
        scrollContent_->addChild(cell);
        cell->setPosition(0, height - kSourceTop - kSourcePitch * static_cast<float>(made));
        cell->setUIUInt64Data(kind);
        cell->setUIUInt32Data(value);
        cell->setUIIntData(usable ? 1 : 0);
        if (nak2000::NAK_Label* label = cell->getTxt_position()) {
            label->setString(text);
            if (!usable) label->setColor(kRed);
        }
    }
    // Runs even if all entries were skipped, but not for an item without sources, which returned
    // earlier.
    sourcesBuilt();
}

void EquipComposeBase::retEquipCompose() {
    // By default each step back restores the OK button. A screen whose okBackOnlyAtTop is true
    // keeps it hidden until the main view returns.
    if (!okBackOnlyAtTop() || composeStack_.empty()) setOkShown(true);
    if (composeStack_.empty()) {
        viewState_ = kMainView;
        if (layout_) setShown(layout_->getMc_detail(), false);
        update();
        return;
    }
    targetId_ = composeStack_.back();
    // A compose level is the right view for any stacked id, because material cells, the one place
    // that pushes, exist only on compose levels.
    updateEquipCompose();
    composeStack_.pop_back();
}
