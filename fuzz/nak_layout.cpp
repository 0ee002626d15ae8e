// Reads the input as a layout file and builds every entry it holds with every element
// factory, as a screen's layout class would, so that no entry of a broken or hostile file
// can crash the reader or the builders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_bigimage.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uiloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nak2000;
    // The size is passed along with the pointer because the fuzzer's bytes carry no terminating
    // zero.
    NAK_UIAssets* assets = NAK_UIAssetsCache::sharedDirector()->parseUIAssets(
        reinterpret_cast<const char*>(data), size, "/nonexistent", "fuzz.xml");
    if (assets) {
        // Made with new, so this function owns a reference and gives it up with release() once
        // every key has been built.
        auto* layout = new NAK_UIObject;
        layout->init();
        layout->initUIAssets(assets);
        // The names are copied out first, so that one more can be added without touching the
        // parsed map.
        std::vector<std::string> keys;
        for (const auto& entry : assets->getUIAttributeMap()->getMapData())
            keys.push_back(entry.first);
        // This extra key tries the factories on a missing entry, and gives the loop a pass even
        // when the map is empty.
        keys.push_back("uiConfig_absent");
        // Each key goes to every builder whatever its entry describes: 3 entries make 4 keys and,
        // at 11 children each, 44 addChild calls.
        for (const std::string& key : keys) {
            layout->addChild(layout->createImage(key));
            layout->addChild(layout->createColorImage(key));
            layout->addChild(layout->createBigImage(key));
            layout->addChild(layout->createButton(key));
            layout->addChild(layout->createUILoader(key));
            layout->addChild(layout->createUILabel(key));
            layout->addChild(layout->createImageLabel(key));
            layout->addChild(layout->createUITextInput(key));
            layout->addChild(layout->createControlButton(key));
            layout->addChild(layout->createScrollView(key));
            NAK_UIContainer* container = NAK_UIContainer::create();
            layout->setUIContainerAttribute(container, key);
            layout->addChild(container);
        }
        layout->release();
    }
    // Drained outside the branch, so that autoreleased objects do not pile up across runs even
    // when parsing yields nothing.
    engine::AutoreleasePool::shared().drain();
    return 0;
}
