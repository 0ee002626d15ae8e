/*
 * Asks whether to go to a dungeon section and acts on the answer. onShow keeps the block's int as
 * the mode, by which update chooses the text and clickOkButton the action. The section id is not
 * kept: clickOkButton reads it from the block at the moment OK is touched.
 */
#include "screens/dialogs/messagebox2component.h"

#include <string>

#include "layouts/UI_messagebox2.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderGoToSection = 521;
constexpr const char* kSectionScreen = "ui_fuben_normal";

}  // namespace

MessageBox2Component::~MessageBox2Component() {
    UI_messagebox2::disposeUIAssets();
}

void MessageBox2Component::onCreationComplete() {
    layout_ = UI_messagebox2::create();
    if (layout_) addChild(layout_);
}

void MessageBox2Component::onShow() {
    if (UIComponentPara* block = getComponentParam()) mode_ = block->getIntParam();
}

void MessageBox2Component::update() {
    if (mode_ != kModeGoToSection || !layout_) return;
    if (nak2000::NAK_Label* info = layout_->getTxt_info())
        info->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kReminderGoToSection));
}

// Without a block, or with an id that names no section, currentSection keeps its value and the
// section screen opens all the same. When a section is found it is set before that screen is asked
// for.
void MessageBox2Component::clickOkButton() {
    if (mode_ == kModeGoToSection) {
        UIComponentPara* block = getComponentParam();
        FubenManager* dungeons = FubenManager::getInstance();
        if (block) {
            // Compared while still 64 bits wide: cast unchecked, 4294967301 would turn into
            // section 5.
            const uint64_t id = block->getUInt64Param();
            // An id past the int range names no section.
            if (id <= static_cast<uint64_t>(INT32_MAX)) {
                if (SectionInfo* section = dungeons->getSectionInfo(static_cast<int>(id)))
                    dungeons->currentSection = section;
            }
        }
        UIManager::sharedDirector()->show(kSectionScreen, 0, nullptr, false);
    }
    UIManager::sharedDirector()->hide(kScreenName);
}

void MessageBox2Component::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_cancel") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_ok") {
        clickOkButton();
    }
}
