// UIDataManager: tips panels and the random texts of role creation and pre-battle loading.
#include <cstdlib>
#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/tipspanelhooks.h"
#include "ui/uidatamanager.h"

using nak2000::NAK_UIContainer;

namespace {

constexpr int kPreloadHero = 1;
constexpr int kPreloadTip = 2;

// A row key in 1..count drawn with lrand48, shifted by `first`; 0 when count is 0, since
// there is no row to draw from then.
int drawKey(int count, int first) {
    if (count <= 0) return 0;
    // lrand48 is never negative, so the remainder lies in 0..count-1. With count 5 and first 3 it
    // is 0..4 and the key 4..8.
    return first + static_cast<int>(lrand48() % count) + 1;
}

}  // namespace

// --- tips panels ---

void UIDataManager::showHeroTips(const Table_heroInfo* row, NAK_UIContainer* parent,
                                 const engine::Point& point, const std::string& panelName) {
    // A null row returns before the panel is looked up, so a panel already open keeps its text and
    // stays visible.
    if (row == nullptr) return;
    showTips(row->name, row->tips, parent, point, panelName);
}

void UIDataManager::showItemTips(const Table_item* row, NAK_UIContainer* parent,
                                 const engine::Point& point, const std::string& panelName) {
    if (row == nullptr) return;
    showTips(row->name, row->tips, parent, point, panelName);
}

// Keeps one panel for each name under a parent: the first call makes it, later calls move it and
// replace its texts. A label the panel lacks is passed over.
void UIDataManager::showTips(const std::string& name, const std::string& description,
                             NAK_UIContainer* parent, const engine::Point& point,
                             const std::string& panelName) {
    if (parent == nullptr) return;
    const std::string key = panelName.empty() ? kDefaultTipsName : panelName;
    NAK_UIContainer* panel = parent->getChildContainerByName(key);
    if (panel == nullptr) {
        panel = TipsPanelHooks::get().createTipsPanel();
        if (panel == nullptr) {
            engine::log("UIDataManager::showTips: no tips panel can be made for %s", key.c_str());
            return;
        }
        parent->addChild(panel);
        // The name is what getChildContainerByName searches for. Without it the next call would
        // not find this panel and would add another.
        panel->setUIName(key);
    }
    panel->setPosition(point);
    if (nak2000::NAK_Label* label = panel->getChildLabelByName("txt_itemname"))
        label->setString(name);
    if (nak2000::NAK_Label* label = panel->getChildLabelByName("txt_itemtips"))
        label->setString(description);
    // Needed for a reused panel, which hideTips may have left invisible.
    panel->setVisible(true);
}

// Only hides the panel, which stays a child of the parent for the next showTips. An empty name
// must map to the same default as there, or the panel would not be found.
void UIDataManager::hideTips(NAK_UIContainer* parent, const std::string& panelName) {
    if (parent == nullptr) return;
    const std::string key = panelName.empty() ? kDefaultTipsName : panelName;
    if (NAK_UIContainer* panel = parent->getChildContainerByName(key)) panel->setVisible(false);
}

// --- random texts ---

void UIDataManager::countNameParts() {
    // Counted afresh: adding to a count already held would grow it at every call while the
    // other part has no rows.
    nameFirstPartCount = 0;
    nameSecondPartCount = 0;
    // The counts later serve as the upper ends of key ranges, so the rows with a first part must
    // hold keys 1..nameFirstPartCount, and likewise for second parts. A row may count for both.
    for (const Table_playername* row : Table_Manager::getInstance()->getTable_playernameList()) {
        if (!row->firstPart.empty()) ++nameFirstPartCount;
        if (!row->secondPart.empty()) ++nameSecondPartCount;
    }
}

// The random picks rely on the table's key order: hero rows first from key 1, tip rows directly
// after them.
void UIDataManager::countPreloadRows() {
    preloadHeroCount = 0;
    preloadTipCount = 0;
    for (const Table_battlePreload* row :
         Table_Manager::getInstance()->getTable_battlePreloadList()) {
        if (row->kind == kPreloadHero) ++preloadHeroCount;
        if (row->kind == kPreloadTip) ++preloadTipCount;
    }
}

std::string UIDataManager::getRandomUserName() {
    // Counts are kept once both are non-zero. While either is zero every call scans again, so a
    // table filled later is still picked up.
    if (nameFirstPartCount == 0 || nameSecondPartCount == 0) countNameParts();
    const Table_Manager* tables = Table_Manager::getInstance();
    std::string name;
    // The parts are drawn independently and may come from different rows: 3 first and 4 second
    // parts give 12 pairs. A key of 0 or a missing row adds nothing, so the name can be one part
    // or empty.
    const int firstKey = drawKey(nameFirstPartCount, 0);
    if (const Table_playername* row = firstKey ? tables->getTable_playername(firstKey) : nullptr)
        name += row->firstPart;
    const int secondKey = drawKey(nameSecondPartCount, 0);
    if (const Table_playername* row = secondKey ? tables->getTable_playername(secondKey) : nullptr)
        name += row->secondPart;
    return name;
}

int UIDataManager::getPreBattleRandomHero() {
    if (preloadHeroCount == 0 || preloadTipCount == 0) countPreloadRows();
    const int key = drawKey(preloadHeroCount, 0);
    if (key == 0) return 0;
    const Table_battlePreload* row = Table_Manager::getInstance()->getTable_battlePreload(key);
    // The content column holds the number as text. atoi gives 0 for text that does not start with
    // a number, the same answer as for no row.
    return row == nullptr ? 0 : atoi(row->content.c_str());
}

std::string UIDataManager::getPreBattleRandomTip() {
    if (preloadHeroCount == 0 || preloadTipCount == 0) countPreloadRows();
    // Shifted past the hero rows: with 3 heroes and 5 tips the key falls in 4..8.
    const int key = drawKey(preloadTipCount, preloadHeroCount);
    if (key == 0) return std::string();
    const Table_battlePreload* row = Table_Manager::getInstance()->getTable_battlePreload(key);
    return row == nullptr ? std::string() : row->content;
}
