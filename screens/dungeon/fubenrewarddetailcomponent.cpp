/*
 * Shows a level's reward preview as a row of icons with names. The level id arrives in the
 * component parameter, and each update looks up that level's table record, parses its preview text
 * into kind and id pairs, and fills the places from the left. Places without a reward are hidden,
 * so an unknown level or an empty text leaves an empty row. The layout must exist before an update
 * has any effect.
 */
#include "screens/dungeon/fubenrewarddetailcomponent.h"

#include <cstdlib>
#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "layouts/UI_fuben_rewarddetail.h"
#include "nak2000/widgets/nak_label.h"
#include "qar/base/stringutil.h"
#include "screens/common/rewardicon.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The reward the server writes as kind 5, id 999 is the item of kind 3 of that id.
constexpr int kSpecialKind = 5;
constexpr uint32_t kSpecialId = 999;
constexpr int kShownKind = 3;

// A whole decimal number of the text, or false.
bool readNumber(const std::string& text, long& out) {
    // Needed because strtol on an empty text stops at the terminator at once, which the end check
    // below would accept as the number 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // The whole text must be consumed: "12" passes, "12a" does not. The out value is written even
    // when the result is false.
    return end && *end == '\0';
}

}  // namespace

FubenRewardDetailComponent::~FubenRewardDetailComponent() {
    UI_fuben_rewarddetail::disposeUIAssets();
}

void FubenRewardDetailComponent::onCreationComplete() {
    layout_ = UI_fuben_rewarddetail::create();
    if (layout_) addChild(layout_);
}

void FubenRewardDetailComponent::update() {
    const UIComponentPara* block = getComponentParam();
    setUIData(block ? block->getUInt32Param() : 0);
}

std::vector<FubenRewardDetailComponent::Reward> FubenRewardDetailComponent::parseRewards(
    const std::string& text) {
    std::vector<Reward> out;
    if (text.empty()) return out;
    for (const std::string& entry : StringUtil::split(text, "_")) {
        // Counts accepted rewards, not entries read, so a skipped entry does not use up a place.
        if (out.size() == size_t(kPlaces)) break;
        const std::vector<std::string> parts = StringUtil::split(entry, ":");
        long kind = 0, id = 0;
        // The id is checked while still signed; after the cast below, -1 would become a huge
        // positive id.
        if (parts.size() != 2 || !readNumber(parts[0], kind) || !readNumber(parts[1], id) ||
            id <= 0) {
            engine::log("FubenRewardDetailComponent: reward entry \"%s\" skipped", entry.c_str());
            continue;
        }
        Reward reward{static_cast<int>(kind), static_cast<uint32_t>(id)};
        // Both values must match, and other ids of kind 5 keep their kind. For example,
        // "3:12_5:999" gives (3, 12) and (3, 999), so the icon and the name both use kind 3.
        if (reward.kind == kSpecialKind && reward.id == kSpecialId) reward.kind = kShownKind;
        out.push_back(reward);
    }
    return out;
}

void FubenRewardDetailComponent::setUIData(uint32_t levelId) {
    if (!layout_) return;
    UI_fuben_rewarddetail_mc_rewardbar* bar = layout_->getMc_rewardbar();
    if (!bar) return;
    const Table_questMapConfig* level =
        Table_Manager::getInstance()->getTable_questMapConfig(static_cast<int>(levelId));
    if (!level) engine::log("FubenRewardDetailComponent: no level %u", levelId);
    const std::vector<Reward> rewards =
        level ? parseRewards(level->rewardPreview) : std::vector<Reward>();
    nak2000::NAK_UIContainer* places[kPlaces] = {bar->getMc_item_0(), bar->getMc_item_1(),
                                                 bar->getMc_item_2(), bar->getMc_item_3()};
    nak2000::NAK_Label* names[kPlaces] = {
        bar->getMc_item_0() ? bar->getMc_item_0()->getTxt_name() : nullptr,
        bar->getMc_item_1() ? bar->getMc_item_1()->getTxt_name() : nullptr,
        bar->getMc_item_2() ? bar->getMc_item_2()->getTxt_name() : nullptr,
        bar->getMc_item_3() ? bar->getMc_item_3()->getTxt_name() : nullptr};
    for (int i = 0; i < kPlaces; ++i) {
        if (!places[i]) continue;
        const bool shown = i < static_cast<int>(rewards.size());
        // Set in both directions, because an earlier update may have hidden a place that is now
        // needed.
        places[i]->setVisible(shown);
        if (!shown) continue;
        const Reward& reward = rewards[size_t(i)];
        UIDataManager::getInstance()->fillLoadContainer(places[i], reward.kind, reward.id, 0,
                                                        IMG_SIZE_MIDDLE);
        if (names[i]) names[i]->setString(rewardicon::name(reward.kind, reward.id));
    }
}

void FubenRewardDetailComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                     engine::Event*) {
    if (widget && widget->getUIName() == "btn_close")
        UIManager::sharedDirector()->hide(kScreenName);
}
