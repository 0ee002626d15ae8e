// The overlays of the tests: layouts built from the test layout files (data/uis), as the
// generated layout classes build theirs, and a fixture that puts the toasts, both notice bars,
// the level-up layer and the clock on the test scene and takes them off again.
#pragma once

#include <string>

#include "engine/engine_fixture.h"
#include "engine/font_fixture.h"
#include "engine/text/labelttf.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uinode.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/globalanimationmanager.h"
#include "ui/globaltimercountermanager.h"
#include "ui/overlaylayouthooks.h"
#include "ui/scrolldownnotifymanager.h"
#include "ui/scrollmessagemanager.h"
#include "ui/scrollnotifymanager.h"
#include "ui/scrollupnotifymanager.h"
#include "ui/uimanager.h"

namespace uitest {

inline const std::string kUis = std::string(KESRA_TEST_DATA_DIR) + "/uis";

class TestLayouts : public OverlayLayoutHooks {
public:
    nak2000::NAK_UIContainer* createAlert() override {
        nak2000::NAK_UINode* layout = open("UI_alert.xml");
        layout->addChild(layout->createColorImage("uiConfig_1"));
        layout->addChild(layout->createUILabel("uiConfig_2"));
        return layout;
    }
    engine::Node* createAnnounceCell1() override {
        nak2000::NAK_UINode* layout = open("UI_systemannounce_cell1.xml");
        layout->addChild(layout->createColorImage("uiConfig_1"));
        return layout;
    }
    engine::Node* createAnnounceCell2() override {
        nak2000::NAK_UINode* layout = open("UI_systemannounce_cell2.xml");
        layout->addChild(layout->createColorImage("uiConfig_1"));
        return layout;
    }
    static void drop() {
        for (const char* name :
             {"UI_alert.xml", "UI_systemannounce_cell1.xml", "UI_systemannounce_cell2.xml"}) {
            nak2000::NAK_UIAssetsCache::sharedDirector()->removeUIAssets(name);
        }
    }

private:
    static nak2000::NAK_UINode* open(const std::string& file) {
        auto* layout = new nak2000::NAK_UINode;
        layout->init();
        layout->initUI(kUis, file);
        layout->autorelease();
        return layout;
    }
};

// Puts the overlays on `root` in the root scene's order; `off` takes them away.
inline void overlaysOn(engine::Node* root, TestLayouts* layouts) {
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
    OverlayLayoutHooks::install(layouts);
    ScrollMessageManager::sharedDirector()->init(root);
    ScrollUpNotifyManager::sharedDirector()->init(root);
    ScrollDownNotifyManager::sharedDirector()->init(root);
    GlobalAnimationManager::sharedDirector()->init(root);
    GlobalTimerCounterManager::sharedDirector()->init(root);
}

inline void overlaysOff() {
    ScrollNotifyManager::sharedDirector()->replay();
    GlobalTimerCounterManager::sharedDirector()->detach();
    GlobalAnimationManager::sharedDirector()->detach();
    ScrollDownNotifyManager::sharedDirector()->detach();
    ScrollUpNotifyManager::sharedDirector()->detach();
    ScrollMessageManager::sharedDirector()->detach();
    OverlayLayoutHooks::install(nullptr);
    TestLayouts::drop();
    engine::LabelTTF::setDefaultFontFile("");
}

}  // namespace uitest
