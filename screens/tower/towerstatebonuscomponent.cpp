/*
 * Offers three bonuses for stars and sends the player's pick. Each offer arrives in FubenManager's
 * record as one number that packs kind and tier; setUIData unpacks it, fills the offer's container
 * and leaves the price and the offer's index on that container. A touch reads the index back, and
 * onClickHandel compares the stored price with the stars held before it sends the choice and hides
 * the screen. Touches thus depend on update having run first.
 */
#include "screens/tower/towerstatebonuscomponent.h"

#include "config/table_manager.h"
#include "config/tablerows.h"
#include "handler/msgsender.h"
#include "layouts/UI_towerstatebonus.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

TowerStateBonusComponent::~TowerStateBonusComponent() {
    UI_towerstatebonus::disposeUIAssets();
}

void TowerStateBonusComponent::onCreationComplete() {
    layout_ = UI_towerstatebonus::create();
    if (layout_) addChild(layout_);
}

void TowerStateBonusComponent::update() {
    setUIData();
}

// Offers are counted from 0, so index 0 is "mc_state0". The result is null when the layout or the
// container is absent.
nak2000::NAK_UIContainer* TowerStateBonusComponent::offerAt(int index) const {
    UI_towerstatebonus_mc_chara* chara = layout_ ? layout_->getMc_chara() : nullptr;
    return chara ? chara->getChildContainerByName("mc_state" + std::to_string(index)) : nullptr;
}

// The price in stars falls as the tier number rises: 30, 15, 3. A number outside 1 to 3 has no
// price and gives 0.
uint32_t TowerStateBonusComponent::priceOf(int tier) {
    switch (tier) {
        case 1:
            return 30;
        case 2:
            return 15;
        case 3:
            return 3;
        default:
            return 0;
    }
}

// Kinds 1 to 3 are percentages, so 15 reads "15%"; kinds 4 and 5 are plain numbers, and other
// kinds give no text.
std::string TowerStateBonusComponent::amountText(int kind, int amount) {
    if (kind >= 1 && kind <= 3) return std::to_string(amount) + "%";
    if (kind == 4 || kind == 5) return std::to_string(amount);
    return std::string();
}

void TowerStateBonusComponent::setUIData() {
    UI_towerstatebonus_mc_chara* chara = layout_ ? layout_->getMc_chara() : nullptr;
    if (!chara) return;
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const uint32_t codes[kOffers] = {record.select().randfir(), record.select().randsec(),
                                     record.select().randthi()};
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    for (int i = 0; i < kOffers; ++i) {
        // The last digit is the tier and the rest the kind: 23 is kind 2 at tier 3, which takes
        // tier3Value with a percent sign and costs 3 stars.
        const int kind = int(codes[i] / 10);
        const int tier = int(codes[i] % 10);
        const Table_towerNewChara* row = Table_Manager::getInstance()->getTable_towerNewChara(kind);
        auto* offer = dynamic_cast<UI_towerstatebonus_mc_state0*>(offerAt(i));
        // An offer with no table row or no container is passed over, and the others are still
        // filled.
        if (!row || !offer) continue;
        if (nak2000::NAK_UILoader* picture = offer->getLoader_img()) {
            picture->unLoad();
            picture->loadRGBAJPG("itemicon/" + row->icon);
        }
        const int amount = tier == 1   ? row->tier1Value
                           : tier == 2 ? row->tier2Value
                           : tier == 3 ? row->tier3Value
                                       : 0;
        const uint32_t price = priceOf(tier);
        if (offer->getTxt_state0())
            offer->getTxt_state0()->setString(
                texts->getReminderStringByIndex(kPriceReminder, {price}));
        // onClickHandel reads the price back from here, so what is checked is what was shown.
        offer->setUIUInt32Data(price);
        if (offer->getTxt_statename()) offer->getTxt_statename()->setString(row->name);
        if (offer->getTxt_statenum()) offer->getTxt_statenum()->setString(amountText(kind, amount));
        if (chara->getTxt_starleft())
            chara->getTxt_starleft()->setString(
                texts->getReminderStringByIndex(kStarsLeftReminder, {record.totalstone()}));
    }
    // The touch handler tells the offers apart by this number, not by the digit in their names.
    for (int i = 0; i < kOffers; ++i)
        if (nak2000::NAK_UIContainer* offer = offerAt(i)) offer->setUIIntData(i);
}

void TowerStateBonusComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    // "mc_state" has 8 letters, so comparing the first 8 accepts the name with any index after it.
    if (!widget || widget->getUIName().compare(0, 8, "mc_state") != 0) return;
    onClickHandel(widget->getUIIntData());
}

void TowerStateBonusComponent::onClickHandel(int offer) {
    nak2000::NAK_UIContainer* container = offerAt(offer);
    if (!container) return;
    const uint32_t stars = FubenManager::getInstance()->getNewFuWenData().totalstone();
    // Having exactly the price is enough. The stars are read from the record anew at each touch,
    // not taken from the label.
    if (stars < container->getUIUInt32Data()) {
        ScrollMessageManager::sharedDirector()->showReminder(kTooFewStarsReminder);
        return;
    }
    // The request counts offers from 1, so offer 0 is sent as 1. The screen closes at once,
    // without waiting for an answer.
    MsgSender::getInstance()->sendReqSelectAttrAdd(uint16_t(offer + 1));
    UIManager::sharedDirector()->hide(kScreenName);
}
