#include "screens/hero/buytempestcomponent.h"

#include <string>

#include "config/configrecords.h"
#include "handler/msgsender.h"
#include "layouts/UI_hero_storm.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/common/confirmask.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

BuyTempestComponent::~BuyTempestComponent() {
    UI_hero_storm::disposeUIAssets();
}

void BuyTempestComponent::initUI() {
    layout_ = UI_hero_storm::create();
    if (layout_) addChild(layout_);
}

uint32_t BuyTempestComponent::price() {
    const FengBaoState& state = OthersManager::getInstance()->getFengBaoState();
    if (state.price != 0) return state.price;
    return config::globalset().fengbao.price.asUInt32();
}

void BuyTempestComponent::updateBtnState() {
    if (!layout_) return;
    const FengBaoState& state = OthersManager::getInstance()->getFengBaoState();
    // Before the first storm state with a price, the button and the label keep what the
    // layout gives them.
    if (state.price == 0) return;
    if (layout_->getBtn_buy()) layout_->getBtn_buy()->setEnabled(state.state == 0);
    if (nak2000::NAK_ImageLabel* label = layout_->getTxt_go()) {
        label->setString(std::to_string(price()));
        label->setAlignment(nak2000::NAK_ImageLabel::kRight);
        label->alignImageLabelBMF();
    }
}

void BuyTempestComponent::buy() {
    const uint32_t cost = price();
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getGold() < cost) {
        UIDataManager::getInstance()->showNeedAlter(kGoldKind, cost);
        return;
    }
    pendingPrice_ = cost;
    // The confirm box runs no OK handler of its own in this mode, so the purchase goes as the
    // box's callback, which runs on OK only.
    ConfirmAsk(kConfirmMode).uint32Value(cost).show([this] { onConfirmBuyItemSotrm(); });
}

void BuyTempestComponent::onConfirmBuyItemSotrm() {
    MsgSender::getInstance()->sendReqBuyFengBao(pendingPrice_);
}

void BuyTempestComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_buy") {
        buy();
    }
}
