/*
 * Shows the picture, name and description of one hero or item. onShow copies the kind and the id
 * out of the parameter block, and update works from these copies alone to find the table row and
 * fill the layout that onCreationComplete built. A touch that ends on "btn_ok" hides the screen.
 */
#include "screens/dialogs/infotipcomponent.h"

#include <string>

#include "config/table_manager.h"
#include "layouts/UI_itemtips.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

// The tips layout's file stays cached for the process: the tips panels of UIDataManager are
// made from it too.

void InfoTipComponent::onCreationComplete() {
    layout_ = UI_itemtips::create();
    if (layout_) addChild(layout_);
}

void InfoTipComponent::onShow() {
    UIComponentPara* block = getComponentParam();
    if (!block) return;
    kind_ = block->getIntParam();
    id_ = static_cast<uint32_t>(block->getUInt64Param());
}

void InfoTipComponent::update() {
    if (!layout_) return;
    // The container is needed for the texts too: without it neither the name nor the description
    // is written.
    nak2000::NAK_UIContainer* item = layout_->getChildContainerByName("item");
    if (!item) return;
    std::string name;
    std::string description;
    // Both texts are gathered before a widget is touched, so an id without a row leaves the
    // picture unchanged as well.
    const Table_Manager* tables = Table_Manager::getInstance();
    if (kind_ == kHeroKind) {
        const Table_heroInfo* row = tables->getTable_heroInfo(static_cast<int>(id_));
        if (!row) return;
        name = row->name;
        description = row->tips;
    } else {
        const Table_item* row = tables->getTable_item(static_cast<int>(id_));
        if (!row) return;
        name = row->name;
        description = row->tips;
    }
    UIDataManager::getInstance()->fillLoadContainer(item, kind_, id_, 0, IMG_SIZE_MIDDLE);
    if (nak2000::NAK_Label* label = layout_->getChildLabelByName("txt_itemname"))
        label->setString(name);
    if (nak2000::NAK_Label* label = layout_->getChildLabelByName("txt_itemtips"))
        label->setString(description);
    // The label sits in the container that fillLoadContainer has just worked on, so it is hidden
    // after that call and not before.
    if (nak2000::NAK_ImageLabel* level = item->getChildImageLabelByName("txt_level"))
        level->setVisible(false);
}

void InfoTipComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    if (widget && widget->getUIName() == "btn_ok") UIManager::sharedDirector()->hide(kScreenName);
}
