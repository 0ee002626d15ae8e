#include "screens/hero/herodetailcomponent.h"

#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/color.h"
#include "handler/msgsender.h"
#include "layouts/UI_herodetail.h"
#include "layouts/UI_skill_infocell.h"
#include "layouts/UI_skill_titlecell.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/nak_button.h"
#include "nak2000/nak_label.h"
#include "nak2000/nak_scrollview.h"
#include "nak2000/nak_uicontainer.h"
#include "nak2000/nak_uiobject.h"
#include "screens/common/cardselectcomponentpara.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

// The list's fixed parts, in points: the own section's top and title, the gaps after each
// section, the upgrade section's title, the union section's title and the bottom margin.
constexpr int kOwnTop = 52;
constexpr int kSectionGap = 20;
constexpr int kUpgradeTitle = 42;
constexpr int kUnionTitle = 10;
constexpr int kBottom = 20;
// One skill row, and what a long description adds to it.
constexpr int kSkillRow = 58;
constexpr int kLongExtra = 37;
// The own skills' columns hold 0 for none; 100 is not counted either.
constexpr int kNoSkill = 0;
constexpr int kUncountedSkill = 100;
// Own skill ids from here on are not shown.
constexpr int kFirstHiddenSkill = 1000;

constexpr float kTitleX = 13;
constexpr float kSkillViewY = 20;
constexpr int kCloseZOrder = 101;
constexpr int kOtherScreenZOrder = 0;
constexpr int kCompendiumZOrder = 12;
const engine::Color3B kActiveSkillColour(255, 120, 0);

// The equipment option screen's mode for a hero's level-up, with hero cards listed.
constexpr int kLevelUpOption = 4;
constexpr int kHeroItemType = 0;
// MainCharacter::checkHeroOrEquipLevel's kind for a hero.
constexpr int kHeroLevelKind = 0;
// Soul-up opens from this player level on.
constexpr uint32_t kSoulupLevel = 20;
constexpr int kSoulupReminder = 55;

std::vector<int> ownSkills(const Table_heroInfo& row) {
    return {row.normalSkillId, row.skill1Id,    row.skill2Id,
            row.skill3Id,      row.auraSkillId, row.deathSkillId};
}

bool isLong(const std::string& description) {
    return description.size() > HeroDetailComponent::kLongDescription;
}

void setText(nak2000::NAK_Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

HeroDetailComponent::~HeroDetailComponent() {
    UI_herodetail::disposeUIAssets();
}

void HeroDetailComponent::initUI() {
    layout_ = UI_herodetail::create();
    if (!layout_) return;
    if (nak2000::NAK_Button* close = layout_->getBtn_close())
        layout_->reorderChild(close, kCloseZOrder);
    if (nak2000::NAK_Button* levelup = layout_->getBtn_levelup())
        levelupHome_ = levelup->getPosition();
    if (engine::Node* area = layout_->getMc_skilldetail()) {
        skillView_ = nak2000::NAK_ScrollView::create(area->getContentSize());
        skillContainer_ = nak2000::NAK_UIContainer::create();
        if (skillView_ && skillContainer_) {
            skillView_->setPosition(area->getPosition());
            skillView_->setPositionY(kSkillViewY);
            skillView_->setContentOffset(engine::Point(0, 0));
            skillView_->setDirection(engine::ScrollView::Direction::Vertical);
            layout_->addChild(skillView_, 0);
            skillContainer_->setAnchorPoint(engine::Point(0, 0));
            skillView_->setContainer(skillContainer_);
        } else {
            skillView_ = nullptr;
            skillContainer_ = nullptr;
        }
    }
    addChild(layout_);
}

void HeroDetailComponent::onShow() {
    if (UIComponentPara* block = getComponentParam()) {
        heroId_ = block->getUInt64Param();
        mode_ = block->getIntParam();
    }
}

void HeroDetailComponent::update() {
    if (!layout_) return;
    if (nak2000::NAK_ControlButton* overlay = layout_->getMc_touch()) {
        overlay->setVisible(false);
        overlay->setTouchable(false);
    }
    if (skillContainer_) skillContainer_->removeAllChildren();
    if (skillView_) skillView_->setContentOffset(engine::Point(0, 0));
    cursor_ = 0;
    if (engine::Node* area = layout_->getMc_skilldetail()) area->removeAllChildren();

    if (mode_ != kHeroMode) return;
    hero_.CopyFrom(MainCharacter::getInstance()->get_card(heroId_));
    if (hero_.qwthisid() == 0 || hero_.dwbaseid() == 0) return;
    setShown(layout_->getMc_equip_hero(), false);
    if (nak2000::NAK_Button* levelup = layout_->getBtn_levelup())
        levelup->setPosition(levelupHome_);
    setShown(layout_->getBtn_upgrate(), true);
    BGMManager::getInstance()->playGoToBattleEffect(static_cast<int>(hero_.dwbaseid()));
    updateInfo();
    updateAllSkill();
}

const Table_heroInfo* HeroDetailComponent::heroRow() const {
    return propertymanager::getInstance()->getbase(hero_.dwbaseid());
}

void HeroDetailComponent::updateInfo() {
    const Table_heroInfo* row = heroRow();
    if (!row || !layout_) return;
    HeroCard card;
    card.info = hero_;
    card.heroInfo = row;
    UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_hero_head(), &card, row,
                                                    IMG_SIZE_WHOLE, true);
    propertymanager* values = propertymanager::getInstance();
    setText(layout_->getTxt_attack(), std::to_string(values->getAttByThisid(heroId_)));
    setText(layout_->getTxt_defence(), std::to_string(values->getDefByThisid(heroId_)));
    setText(layout_->getTxt_hero_name(), row->name + " Lv" + std::to_string(hero_.level()));
    setText(layout_->getTxt_deteil(), row->tips);
}

int HeroDetailComponent::getCellContainerHeight() const {
    const Table_heroInfo* row = heroRow();
    if (!row) return 0;
    const Table_Manager* tables = Table_Manager::getInstance();
    int own = 0;
    for (int id : ownSkills(*row))
        if (id != kNoSkill && id != kUncountedSkill) ++own;
    int upgrade = 0;
    int upgradeLong = 0;
    for (int id : CellText::splitInts(row->upgradeSkillIds, ":")) {
        ++upgrade;
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (skill && isLong(skill->description)) ++upgradeLong;
    }
    int unions = 0;
    int unionsLong = 0;
    for (int id : CellText::splitInts(row->unionSkillIds, ":")) {
        ++unions;
        const Table_unionskill* skill = tables->getTable_unionskill(id);
        if (skill && isLong(skill->description)) ++unionsLong;
    }
    return kOwnTop + kSkillRow * own + kSectionGap + kSkillRow * upgrade +
           kLongExtra * upgradeLong + kUpgradeTitle + kUnionTitle + kSkillRow * unions +
           kLongExtra * unionsLong + kSectionGap + kBottom;
}

void HeroDetailComponent::updateAllSkill() {
    const Table_heroInfo* row = heroRow();
    if (!row || !skillView_) return;
    const int height = getCellContainerHeight();
    cursor_ = height;
    updatePersonSkillList(*row);
    updateUpgradeSkillList(*row);
    updateUnionSkillList(*row);
    const engine::Size size(skillView_->getViewSize().width, static_cast<float>(height));
    skillContainer_->setContentSize(size);
    skillView_->setContentSize(size);
    skillView_->setContentOffset(
        engine::Point(0, skillView_->getViewSize().height - static_cast<float>(height)));
}

void HeroDetailComponent::addTitleRow(int shownTitle) {
    UI_skill_titlecell* title = UI_skill_titlecell::create();
    if (!title || !skillContainer_) return;
    title->setAnchorPoint(engine::Point(0, 0));
    cursor_ -= static_cast<int>(title->getContentSize().height);
    title->setPosition(kTitleX, static_cast<float>(cursor_));
    skillContainer_->addChild(title);
    cursor_ += 2;
    setShown(title->getMc_skilltitle1(), shownTitle == 1);
    setShown(title->getMc_skilltitle2(), shownTitle == 2);
    setShown(title->getMc_skilltitle3(), shownTitle == 3);
}

nak2000::NAK_UISprite* HeroDetailComponent::addInfoRow(const std::string& name,
                                                       const std::string& description,
                                                       bool hideBack) {
    UI_skill_infocell* info = UI_skill_infocell::create();
    if (!info || !skillContainer_) return nullptr;
    info->setAnchorPoint(engine::Point(0, 0));
    engine::Node* back = info->getMc_skill_back();
    if (back && isLong(description)) {
        back->setAnchorPoint(engine::Point(0, 0.25f));
        back->setScaleY(1.5f);
    }
    cursor_ -= static_cast<int>(info->getContentSize().height);
    info->setPosition(0, static_cast<float>(cursor_));
    if (hideBack) setShown(back, false);
    nak2000::NAK_Label* nameLabel =
        info->getMc_skill_name() ? info->getMc_skill_name()->getTxt_name() : nullptr;
    setText(nameLabel, name);
    setText(info->getTxt_skill_detail(), description);
    skillContainer_->addChild(info);
    return nameLabel;
}

void HeroDetailComponent::updatePersonSkillList(const Table_heroInfo& row) {
    cursor_ -= kSectionGap;
    addTitleRow(1);
    // Column 21's skill is the first; column 22's counts on from it unless column 21 holds a
    // hidden id; the later columns count on from column 22's, or from 0 when it is empty.
    const std::vector<int> skills = ownSkills(row);
    addPersonSkill(skillContainer_, row, skills[0], 0);
    int next = 0;
    if (skills[1] != kNoSkill) {
        const int index = skills[0] < kFirstHiddenSkill ? 1 : 0;
        addPersonSkill(skillContainer_, row, skills[1], index);
        next = index + 1;
    }
    for (size_t k = 2; k < skills.size(); ++k) {
        if (skills[k] == kNoSkill) continue;
        addPersonSkill(skillContainer_, row, skills[k], next++);
    }
    cursor_ -= kSectionGap;
}

void HeroDetailComponent::addPersonSkill(nak2000::NAK_UIContainer* container, const Table_heroInfo&,
                                         int skillId, int index) {
    if (!container || skillId >= kFirstHiddenSkill) return;
    const Table_skillData* skill = Table_Manager::getInstance()->getTable_skillData(skillId);
    if (!skill) return;
    addInfoRow(skill->name, skill->description, index % 2 == 1);
}

void HeroDetailComponent::updateUpgradeSkillList(const Table_heroInfo& row) {
    addTitleRow(3);
    const Table_Manager* tables = Table_Manager::getInstance();
    const std::vector<int> ids = CellText::splitInts(row.upgradeSkillIds, ":");
    // The upgrade skill the hero has reached: the first of its list that names its own base
    // id; every skill of the list up to it is lit.
    int reached = 0;
    for (int id : ids) {
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (skill && skill->heroId == static_cast<int>(hero_.dwbaseid())) {
            reached = skill->upgradeSkillId;
            break;
        }
    }
    for (int id : ids) {
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (!skill) continue;
        nak2000::NAK_UISprite* name = addInfoRow(skill->name, skill->description, id % 2 == 0);
        if (auto* label = dynamic_cast<nak2000::NAK_Label*>(name);
            label && reached >= skill->upgradeSkillId)
            label->setColor(kActiveSkillColour);
    }
    cursor_ -= kSectionGap;
}

void HeroDetailComponent::updateUnionSkillList(const Table_heroInfo& row) {
    addTitleRow(2);
    const Table_Manager* tables = Table_Manager::getInstance();
    const propertymanager* values = propertymanager::getInstance();
    int index = 0;
    for (int id : CellText::splitInts(row.unionSkillIds, ":")) {
        const Table_unionskill* skill = tables->getTable_unionskill(id);
        if (!skill) continue;
        nak2000::NAK_UISprite* name = addInfoRow(skill->name, skill->description, index % 2 == 1);
        ++index;
        if (auto* label = dynamic_cast<nak2000::NAK_Label*>(name);
            label && values->isUnionSkillActivity(heroId_, id))
            label->setColor(kActiveSkillColour);
    }
}

bool HeroDetailComponent::isSpecialHero() const {
    return heromanager::getInstance()->isSpecialExpHero(heroId_);
}

void HeroDetailComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_levelup") {
        if (isSpecialHero()) return;
        if (mode_ == kHeroMode) {
            if (!MainCharacter::getInstance()->checkHeroOrEquipLevel(heroId_, kHeroLevelKind))
                return;
            auto* block = new CardSelectComponentPara;
            block->optionMode = kLevelUpOption;
            block->itemType = kHeroItemType;
            block->targetCardId = heroId_;
            screens->show("ui_equip_option", kOtherScreenZOrder, block, false);
        }
        screens->hide(kScreenName);
        screens->hide("ui_bag");
    } else if (name == "btn_upgrate") {
        if (isSpecialHero()) return;
        screens->hide(kScreenName);
        screens->hide("ui_bag");
        auto* block = new UIComponentPara;
        block->setUInt64Param(heroId_);
        screens->show("ui_upgrade", kOtherScreenZOrder, block, false);
    } else if (name == "btn_change") {
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setIntParam(1);
        block->setUInt64Param(heroId_);
        screens->show("ui_select", kOtherScreenZOrder, block, false);
    } else if (name == "btn_soulup") {
        if (isSpecialHero()) return;
        // The growth screens gate on heroPeiYang_limit; this button keeps its fixed level.
        if (MainCharacter::getInstance()->getPlayerBaseInfo().getLevel() < kSoulupLevel) {
            ScrollMessageManager::sharedDirector()->showReminder(kSoulupReminder);
            return;
        }
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        block->setUInt32Param(1);
        block->setUInt64Param(heroId_);
        screens->show("ui_soulup", kOtherScreenZOrder, block, false);
    } else if (name == "btn_herolist") {
        MsgSender::getInstance()->sendReqHeroRecordInfo();
        screens->hide("ui_hero");
        screens->hide(kScreenName);
        screens->show("ui_heroList", kCompendiumZOrder, nullptr, false);
    } else if (name == "mc_touch") {
        if (nak2000::NAK_ControlButton* overlay = layout_ ? layout_->getMc_touch() : nullptr) {
            overlay->setVisible(false);
            overlay->setTouchable(false);
        }
    }
}
