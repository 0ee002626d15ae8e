/*
 * Shows a target guild with its defending heroes and turns a tap on "mc_up" into a robbery
 * request, and later into a battle. onShow fixes the target id and asks for a foreign guild's
 * defenders; update then redraws from the records of ArmyManager, so replies appear without a
 * callback here. The tap only sends the request. beginBattle carries on from there: it either
 * reports a result at once or has onClickStartRob build the opponent and hand it to the battle
 * hooks. The target id ties all these steps together.
 */
#include "screens/guild/armyrobcomponent.h"

#include <memory>
#include <vector>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_army_rob.h"
#include "manager/dungeon/battletypes.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kHeroKind = 1;
constexpr uint64_t kTenThousand = 10000;

uint32_t minimumLevel() {
    return config::globalset().pillage_armylevel.asUInt32();
}

void fillHero(nak2000::NAK_UIContainer* slot, uint32_t baseId) {
    UIDataManager* data = UIDataManager::getInstance();
    data->showCornerNumLabel(slot, false);
    data->fillLoadContainer(slot, kHeroKind, baseId, 0, IMG_SIZE_MIDDLE);
}

}  // namespace

ArmyRobComponent::~ArmyRobComponent() {
    UI_army_rob::disposeUIAssets();
}

void ArmyRobComponent::onCreationComplete() {
    layout_ = UI_army_rob::create();
    if (layout_) addChild(layout_);
}

bool ArmyRobComponent::isOwnGuild() const {
    return targetId_ == ArmyManager::getInstance()->get_armyID();
}

void ArmyRobComponent::onShow() {
    // Without a block the former target stays. A target of 0 or the own guild sends no request;
    // the own line-up is read from get_myArmyHeros instead.
    if (const UIComponentPara* block = getComponentParam()) targetId_ = block->getUInt64Param();
    if (targetId_ != 0 && !isOwnGuild())
        MsgSender::getInstance()->sendReqCorpDefenceHeros(targetId_);
}

void ArmyRobComponent::update() {
    refreshView();
}

// The division drops the remainder: 25999 reads as 2万金币. Exactly 10000 is still written out in
// full, while 10001 already becomes 1万金币.
std::string ArmyRobComponent::assetText(uint64_t asset) {
    if (asset > kTenThousand)
        return ReminderFormat::format("%llu万金币",
                                      {static_cast<unsigned long long>(asset / kTenThousand)});
    return ReminderFormat::format("%llu金币", {static_cast<unsigned long long>(asset)});
}

void ArmyRobComponent::refreshView() {
    ArmyManager* army = ArmyManager::getInstance();
    if (!layout_ || targetId_ == 0) return;
    const corps::CorpsInfo& guild = army->getArmyInfo(targetId_);
    // A record whose id is 0 counts as not arrived. The texts and slots then stay as they are
    // until a later update finds the record.
    if (guild.id() == 0) return;
    UI_army_rob_mc_all* all = layout_->getMc_all();
    if (!all) return;
    if (UI_army_rob_mc_personal* personal = all->getMc_personal()) {
        setText(
            personal->getTxt_ing2(),
            ReminderFormat::format("军团等级%d级以上可抢劫", {static_cast<int>(minimumLevel())}));
        setText(personal->getTxt_army_name(), guild.name());
        setText(personal->getTxt_army_lv(), ReminderFormat::format("Lv: %u", {guild.level()}));
        setText(personal->getTxt_armyasset_number(), assetText(guild.bank_info().asset()));
    }
    UI_army_rob_mc_upgrade_1* upgrade = all->getMc_upgrade_1();
    nak2000::NAK_UIContainer* slots = upgrade ? upgrade->getMc_item_2() : nullptr;
    if (!slots) return;
    // The slots are named from 1, so index 0 fills "mc_hero1". Both branches stop at the end of
    // their line-up and leave the slots behind it untouched.
    for (int i = 0; i < static_cast<int>(ArmyManager::kFightListSize); ++i) {
        nak2000::NAK_UIContainer* slot =
            slots->getChildContainerByName("mc_hero" + std::to_string(i + 1));
        // The two line-ups differ in form: the own list holds ids that getDefenceHeroInfo must
        // resolve to a hero record, while a foreign guild's list carries the hero records
        // themselves.
        if (isOwnGuild()) {
            const corps::RetCorpHero& own = army->get_myArmyHeros();
            if (i >= own.fightlist_size() || !slot) break;
            fillHero(slot, army->getDefenceHeroInfo(own.fightlist(i)).dwbaseid());
        } else {
            const corps::RetFightHero& defenders = army->getFightHero(targetId_);
            if (defenders.corpid() == 0 || i >= defenders.herolist_size()) break;
            fillHero(slot, defenders.herolist(i).dwbaseid());
        }
    }
}

void ArmyRobComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_tipsclose") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_up") {
        if (isOwnGuild()) {
            ScrollMessageManager::sharedDirector()->show("亲,不能掠夺自己军团!");
            return;
        }
        const corps::CorpsInfo& guild = ArmyManager::getInstance()->getArmyInfo(targetId_);
        if (targetId_ == 0 || guild.id() == 0) return;
        // The level must be above the minimum, not equal to it: with a minimum of 10, a guild of
        // level 10 gets the refusal message and one of level 11 sends the request.
        if (guild.level() > minimumLevel())
            MsgSender::getInstance()->sendReqFightCorp(targetId_);
        else
            ScrollMessageManager::sharedDirector()->show("该军团还狠弱小，手下留情吧!");
    }
}

// The empty list has to be caught here, since makeOpponent tests the defenders' guild id but not
// their number and would build an opponent without heroes.
void ArmyRobComponent::beginBattle() {
    if (ArmyManager::getInstance()->getFightHero(targetId_).herolist_size() == 0) {
        MsgSender::getInstance()->sendReqSendFightResult(kWonWithoutBattle, targetId_);
        return;
    }
    onClickStartRob();
}

// Works on its own copies of both records and returns null unless each carries an id, so a caller
// must test the result before use.
BaseUserPtr ArmyRobComponent::makeOpponent() const {
    ArmyManager* army = ArmyManager::getInstance();
    const corps::CorpsInfo guild = army->getArmyInfo(targetId_);
    const corps::RetFightHero defenders = army->getFightHero(targetId_);
    if (guild.id() == 0 || defenders.corpid() == 0) return nullptr;
    auto opponent = std::make_shared<BaseUser>();
    // The guild's id is 64 bits wide: it goes into the robbery's target, never into the
    // 32-bit character id.
    opponent->targetId = guild.id();
    opponent->name = guild.name();
    opponent->level = static_cast<int>(guild.level());
    opponent->setLineUpFrom(defenders.herolist());
    return opponent;
}

// The opponent is built before any screen is hidden. If that fails, the player keeps the present
// screens and only a log line is written.
void ArmyRobComponent::onClickStartRob() {
    BaseUserPtr opponent = makeOpponent();
    if (!opponent) {
        engine::log("[ArmyRobComponent::onClickStartRob] guild %llu or its defenders not known",
                    static_cast<unsigned long long>(targetId_));
        return;
    }
    UIManager::sharedDirector()->hideAllComponent();
    ArenaBattleHooks::get().startBattle(kOpponentQuestId, opponent, kGuildRobberyBattle);
}
