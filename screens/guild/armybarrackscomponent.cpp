/*
 * Draws the guild's level and its line-up of defending heroes, and turns taps on the slots into
 * line-up changes. onShow sends the request, and update redraws through refreshView from what
 * ArmyManager holds at that moment. A slot is known by the number at the end of its widget's name,
 * counted from 1, while the line-up vector counts from 0. Taking a hero out runs in two steps
 * joined by unloadSlot_: the tap stores the slot and asks, and the confirm callback reads it back.
 */
#include "screens/guild/armybarrackscomponent.h"

#include <cstdio>
#include <string>
#include <vector>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_army_barracks.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kQuestionMode = 44;
constexpr int kHeroKind = 1;
constexpr const char* kAddPrefix = "btn_add";
constexpr const char* kHeroPrefix = "mc_hero";

void toast(const std::string& text) {
    ScrollMessageManager::sharedDirector()->show(text);
}

// The number after the prefix in a widget name ("btn_add3" gives 3); 0 when none follows.
unsigned int numberAfter(const std::string& name, const std::string& prefix) {
    const size_t at = name.find(prefix);
    if (at == std::string::npos) return 0;
    unsigned int n = 0;
    // %u stops at the first character that is not a digit, so text after the number does not
    // matter. A result other than 1 means no number was read, and 0 can stand for that because
    // slots start at 1.
    if (std::sscanf(name.c_str() + at + prefix.size(), "%u", &n) != 1) return 0;
    return n;
}

}  // namespace

ArmyBarracksComponent::~ArmyBarracksComponent() {
    UI_army_barracks::disposeUIAssets();
}

void ArmyBarracksComponent::onCreationComplete() {
    layout_ = UI_army_barracks::create();
    if (layout_) addChild(layout_);
}

void ArmyBarracksComponent::onShow() {
    MsgSender::getInstance()->sendReqCorpDefenceHeros(0);
}

void ArmyBarracksComponent::update() {
    refreshView();
}

void ArmyBarracksComponent::refreshView() {
    if (!layout_) return;
    ArmyManager* army = ArmyManager::getInstance();
    if (nak2000::NAK_Label* level = layout_->getTxt_name())
        level->setString(ReminderFormat::format("Lv: %u", {army->getArmyInfo().level()}));
    nak2000::NAK_UIContainer* slots = layout_->getMc_item_3();
    if (!slots) return;
    const std::vector<uint64_t>& lineUp = army->getFightHeroVec();
    UIDataManager* data = UIDataManager::getInstance();
    for (size_t i = 0; i < ArmyManager::kFightListSize; ++i) {
        // The line-up may hold fewer entries than there are slots. With four entries, slots 5 and
        // 6 read as id 0 and show their add buttons.
        const uint64_t id = i < lineUp.size() ? lineUp[i] : 0;
        const std::string number = std::to_string(i + 1);
        nak2000::NAK_UIContainer* hero = slots->getChildContainerByName(kHeroPrefix + number);
        engine::Node* add = slots->getUIChildByName(kAddPrefix + number);
        setShown(hero, id != 0);
        setShown(add, id == 0);
        // Both widgets have their visibility set before this skip, so an empty slot still swaps
        // the hero for the add button.
        if (id == 0 || !hero) continue;
        const corps::defence_hero_info& info = army->getDefenceHeroInfo(id);
        data->showCornerNumLabel(hero, false);
        data->fillLoadContainer(hero, kHeroKind, info.dwbaseid(), 0, IMG_SIZE_SMALL);
        if (nak2000::NAK_Label* owner = hero->getChildLabelByName("txt_name"))
            owner->setString(info.owner());
    }
}

void ArmyBarracksComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    const bool officer = ArmyManager::getInstance()->isCanOpFightList();
    if (name == "btn_close") {
        screens->remove(kScreenName);
    } else if (name == "btn_hero_select") {
        screens->show(kCandidates, 0, nullptr, true);
    } else if (name.find(kAddPrefix) != std::string::npos) {
        if (!officer) {
            toast("请先将英雄放入候选阵容中!");
            return;
        }
        auto* block = new UIComponentPara;
        block->setUInt32Param(numberAfter(name, kAddPrefix));
        screens->show(kCandidates, 0, block, true);
    } else if (name.find(kHeroPrefix) != std::string::npos) {
        if (!officer) {
            toast("军团官员才可以操作阵容");
            return;
        }
        // Kept in a member because the answer arrives after this call has returned. The callback
        // captures nothing and finds the screen by name, so it does nothing when the lookup yields
        // no barracks.
        unloadSlot_ = numberAfter(name, kHeroPrefix);
        ConfirmAsk(kQuestionMode).text("确定卸下该英雄吗?").show([] {
            if (auto* barracks = dynamic_cast<ArmyBarracksComponent*>(
                    UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
                barracks->onConfirmUnloadHero();
        });
    } else if (name == "btn_tips") {
        auto* block = new UIComponentPara;
        if (const Table_armynotice* notice =
                Table_Manager::getInstance()->getTable_armynotice(kNoticeRow))
            block->setStringparam(notice->text);
        screens->show("ui_tips", 0, block, true);
    }
}

void ArmyBarracksComponent::onConfirmUnloadHero() {
    // Works on a copy, so ArmyManager's own line-up is not altered here.
    std::vector<uint64_t> lineUp = ArmyManager::getInstance()->getFightHeroVec();
    // Slot 3 clears index 2. The lower bound matters because slot 0 minus 1 would wrap to a huge
    // unsigned index.
    if (unloadSlot_ >= 1 && unloadSlot_ <= lineUp.size()) lineUp[unloadSlot_ - 1] = 0;
    MsgSender::getInstance()->sendReqSetFightList(lineUp);
}
