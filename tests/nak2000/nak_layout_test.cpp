// Layout files built into widgets: a hand-written test layout in both screen heights, built
// by a layout class written the way the generated ones are (a top-level node, a nested
// container numbered after its elements), checked by kind, name, place, size and fade, its
// keys against layout_keys.py; the assets cache and its refusals; the "wrong ui assets" log
// lines; and the layout drawn, with a screenshot written beside the test program.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"
#include "engine/text/labelbmfont.h"
#include "engine/text/labelttf.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uinode.h"
#include "nak2000/widgets/nak_bigimage.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "python_table.h"

namespace {

using namespace nak2000;

const std::string kUis = std::string(KESRA_TEST_DATA_DIR) + "/uis";
const std::string kEngineData = std::string(KESRA_SOURCE_DIR) + "/tests/engine/data";

// The nested container of the test layout, as a generated class builds it: its elements
// come from the parent's assets.
class UI_testpanel_mc_panel : public NAK_UIObject {
public:
    static UI_testpanel_mc_panel* createUI(NAK_UIAssets* assets) {
        auto* panel = new UI_testpanel_mc_panel;
        // The assets must be set before the first create call; without them the factories log a
        // "wrong ui assets" line and return null.
        panel->init();
        panel->initUIAssets(assets);
        // The new object belongs to the autorelease pool from here on, so the caller has to add it
        // to a parent or retain it before the pool is drained.
        panel->autorelease();
        panel->txt_title = panel->createUILabel("uiConfig_2");
        panel->addChild(panel->txt_title);
        panel->btn_ok = panel->createButton("uiConfig_3");
        panel->addChild(panel->btn_ok);
        panel->img_dim = panel->createImage("uiConfig_4");
        panel->addChild(panel->img_dim);
        panel->mc_shade = panel->createColorImage("uiConfig_5");
        panel->addChild(panel->mc_shade);
        return panel;
    }
    // Plain pointers that take no reference: they are valid as long as the panel keeps these
    // children.
    NAK_Label* txt_title = nullptr;
    NAK_Button* btn_ok = nullptr;
    NAK_Image* img_dim = nullptr;
    NAK_ColorImage* mc_shade = nullptr;
};

// The top-level test layout, as a generated class builds it.
class UI_testpanel : public NAK_UINode {
public:
    static std::string fileName(float windowHeight) {
        // The height picks the file: 960 gives "UI_testpanel_640x960.xml" and 1136 gives
        // "UI_testpanel_640x1136.xml".
        return layoutFileNameForHeight("UI_testpanel", windowHeight);
    }
    static UI_testpanel* createUI(float windowHeight) {
        auto* layout = new UI_testpanel;
        layout->init();
        layout->initUI(kUis, fileName(windowHeight));
        layout->autorelease();
        layout->img_bg = layout->createImage("uiConfig_1");
        layout->addChild(layout->img_bg);
        // The panel gets the layout's own assets, because its keys 2 to 5 come from the same file
        // and the same numbering.
        layout->mc_panel = UI_testpanel_mc_panel::createUI(layout->getUIAssets());
        // Done after the panel has its elements, because the container's alpha is also applied to
        // the children it holds. Its key, 6, follows those of its elements.
        layout->setUIContainerAttribute(layout->mc_panel, "uiConfig_6");
        layout->addChild(layout->mc_panel);
        layout->mc_big = layout->createBigImage("uiConfig_7");
        layout->addChild(layout->mc_big);
        layout->txt_num = layout->createImageLabel("uiConfig_8");
        layout->addChild(layout->txt_num);
        layout->txt_input = layout->createUITextInput("uiConfig_9");
        layout->addChild(layout->txt_input);
        layout->mc_click = layout->createControlButton("uiConfig_10");
        layout->addChild(layout->mc_click);
        layout->mc_scroll = layout->createScrollView("uiConfig_11");
        layout->addChild(layout->mc_scroll);
        layout->mc_icon = layout->createUILoader("uiConfig_12");
        layout->addChild(layout->mc_icon);
        // This entry, like 15 and 16 below, yields null. The null goes straight to addChild(),
        // which has to ignore it for the build to continue.
        layout->btn_broken = layout->createButton("uiConfig_13");
        layout->addChild(layout->btn_broken);
        layout->img_plain = layout->createImage("uiConfig_14");
        layout->addChild(layout->img_plain);
        layout->img_ghost = layout->createImage("uiConfig_15");
        layout->addChild(layout->img_ghost);
        layout->txt_unnamed = layout->createUILabel("uiConfig_16");
        layout->addChild(layout->txt_unnamed);
        return layout;
    }
    // Removes the cache's entry and nothing more. The cache looks files up by name without the
    // directory, so the file name is enough.
    void disposeUIAssets() { NAK_UIAssetsCache::sharedDirector()->removeUIAssets(getUIFileName()); }

    // `btn_broken`, `img_ghost` and `txt_unnamed` stay null even after createUI(), so code that
    // uses this layout must not dereference them.
    NAK_Image* img_bg = nullptr;
    UI_testpanel_mc_panel* mc_panel = nullptr;
    NAK_BigImage* mc_big = nullptr;
    NAK_ImageLabel* txt_num = nullptr;
    NAK_TextInput* txt_input = nullptr;
    NAK_ControlButton* mc_click = nullptr;
    NAK_ScrollView* mc_scroll = nullptr;
    NAK_UILoader* mc_icon = nullptr;
    NAK_Button* btn_broken = nullptr;
    NAK_Image* img_plain = nullptr;
    NAK_Image* img_ghost = nullptr;
    NAK_Label* txt_unnamed = nullptr;
};

// Fonts for the layouts: the label font the layout tool names is not shipped, so the labels
// fall back to the CJK font; the image label's font comes from the engine tests' data.
// Answers the search paths it replaced.
std::vector<std::string> useTestFonts() {
    engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
    // The old paths have to be read before the next line replaces them, since the fixtures restore
    // them from this copy in TearDown().
    std::vector<std::string> before = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->setSearchPaths({kEngineData});
    return before;
}

void dropLayouts() {
    // The cache is one shared object, so a layout parsed by one test would still be there in the
    // next, including any empty entries that lookups added to it. Removing a name that was never
    // cached does nothing.
    for (const char* name :
         {"UI_testpanel_640x960.xml", "UI_testpanel_640x1136.xml", "noframes.xml"}) {
        NAK_UIAssetsCache::sharedDirector()->removeUIAssets(name);
    }
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also done before the test, so that it starts from freshly parsed files whatever ran
        // earlier in the same process.
        dropLayouts();
        searchPaths = useTestFonts();
    }
    void TearDown() override {
        dropLayouts();
        engine::LabelTTF::setDefaultFontFile("");
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
        // Drained last: the layouts and widgets made by the test are still held by the pool and
        // are let go here, before the next test begins.
        engine::AutoreleasePool::shared().drain();
    }
    std::vector<std::string> searchPaths;
};

// What a line logged by `run` says.
template <typename Run>
std::string logOf(Run run) {
    ::testing::internal::CaptureStderr();
    // Everything written to stderr during the call is returned, so results have to leave `run`
    // through captured references. Google Test allows one stderr capture at a time, so calls must
    // not be nested.
    run();
    return ::testing::internal::GetCapturedStderr();
}

TEST_F(LayoutTest, KeysAreNumberedInPostOrder) {
    const auto rows = naktest::pythonTable("layout_keys.py", "'" + kUis + "'");
    // Without this check, a script that failed and returned no rows would let the loops below pass
    // without comparing anything.
    ASSERT_EQ(rows.size(), 16u) << "layout_keys.py did not run";
    for (float height : {960.0f, 1136.0f}) {
        NAK_UIAssets* assets = NAK_UIAssetsCache::sharedDirector()->createUIAssets(
            kUis, UI_testpanel::fileName(height));
        ASSERT_NE(assets, nullptr);
        for (const auto& row : rows) {
            // The script prints "-" for an entry without a name, while the parsed attribute holds
            // an empty string.
            const std::string name = row[1] == "-" ? "" : row[1];
            EXPECT_EQ(assets->getUIAttributeMap()->getUIAttribute(row[0]).name, name) << row[0];
        }
    }
}

// Where the test layout puts things in each height: the tall file lifts every entry placed
// in the layout itself by 176 points (those inside the container keep their place in it) and
// makes the background taller.
struct Height {
    float window;
    // Equal to the difference of the window heights, 1136 - 960 = 176.
    float lift;
    // Multiplies a 16-point picture: 10 gives a background 160 points high, 12 gives 192.
    float backgroundScaleY;
};

const Height kHeights[] = {{960, 0, 10}, {1136, 176, 12}};

TEST_F(LayoutTest, EveryKindIsBuiltAtItsPlace) {
    for (const Height& h : kHeights) {
        SCOPED_TRACE(h.window);
        UI_testpanel* layout = UI_testpanel::createUI(h.window);
        EXPECT_EQ(layout->getUIFileName(),
                  h.window == 960 ? "UI_testpanel_640x960.xml" : "UI_testpanel_640x1136.xml");
        EXPECT_EQ(layout->getContentSize().width, 640);
        EXPECT_EQ(layout->getContentSize().height, h.window);

        NAK_Image* background = layout->getChildSpriteByName("img_bg");
        // Compares pointers: the lookup by name must return the very widget that createUI() stored
        // in the member.
        ASSERT_EQ(background, layout->img_bg);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getPosition().y, 0);
        EXPECT_EQ(background->getScaleX(), 40);
        EXPECT_EQ(background->getScaleY(), h.backgroundScaleY);
        EXPECT_EQ(background->getAnchorPoint().x, 0);

        // The container: named, placed and faded by its own key, numbered after its elements.
        NAK_UIContainer* panel = layout->getChildContainerByName("mc_panel");
        ASSERT_EQ(panel, layout->mc_panel);
        EXPECT_EQ(panel->getPosition().x, 100);
        EXPECT_EQ(panel->getPosition().y, 300 + h.lift);
        EXPECT_EQ(panel->getContentSize().width, 400);
        EXPECT_EQ(panel->getContentSize().height, 120);
        // Half opacity: 0.5 * 255 = 127.5, cut down to 127.
        EXPECT_EQ(panel->getOpacity(), 127);

        NAK_Label* title = panel->getChildLabelByName("txt_title");
        ASSERT_NE(title, nullptr);
        // No lift is added here: the position is relative to the container, which has already
        // moved up in the tall file.
        EXPECT_EQ(title->getPosition().y, 70);  // in the container
        EXPECT_EQ(title->getDimensions().width, 380);
        EXPECT_EQ(title->getDimensions().height, 24);  // the entry's 20 + 4
        EXPECT_EQ(title->getHorizontalAlignment(), engine::TextAlignment::Center);
        EXPECT_EQ(title->getColor().r, 255);
        EXPECT_EQ(title->getColor().g, 255);
        EXPECT_EQ(title->getColor().b, 0);
        EXPECT_EQ(title->getOpacity(), 127);  // no alpha of its own; the container's lowers it
        EXPECT_EQ(title->getString(), "Hello 你好");

        NAK_Button* ok = panel->getChildButtonByName("btn_ok");
        ASSERT_NE(ok, nullptr);
        // With the anchor at the centre and a width of 120, the left edge is at 80 - 60 = 20.
        EXPECT_EQ(ok->getPosition().x, 80);  // anchored at its centre
        EXPECT_EQ(ok->getPosition().y, 34);
        EXPECT_EQ(ok->getPreferredSize().width, 120);
        EXPECT_EQ(ok->getOpacity(), 127);  // lowered by the container
        EXPECT_NE(ok->getBackgroundSpriteForState(engine::ControlState::Highlighted),
                  ok->getBackgroundSpriteForState(engine::ControlState::Normal));

        // 0.3 * 255 gives 76, which is already below the container's 127 and is therefore left
        // alone. The two are not multiplied, which would give about 38.
        EXPECT_EQ(panel->getChildSpriteByName("img_dim")->getOpacity(), 76);  // its own 0.3 stays
        auto* shade = dynamic_cast<NAK_ColorImage*>(panel->getUIChildByName("mc_shade"));
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->getOpacity(), 127);
        EXPECT_EQ(shade->getColor().b, 255);

        // The big image: its picture and colour parts; the part of another kind is skipped.
        auto* big = dynamic_cast<NAK_BigImage*>(layout->getUIChildByName("mc_big"));
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->getPosition().y, 500 + h.lift);
        EXPECT_EQ(big->getScaleX(), 2);
        // The content size stays unscaled; with the scale of 2 the image covers 128 points on
        // screen.
        EXPECT_EQ(big->getContentSize().width, 64);
        // Four parts are parsed for this entry, as EntriesReadOnlyWhatTheirKindHas checks, but two
        // become children, so a child's index must not be used as a part's index.
        ASSERT_EQ(big->getChildrenCount(), 2);
        EXPECT_NE(dynamic_cast<NAK_Image*>(big->getChildAt(0)), nullptr);
        EXPECT_NE(dynamic_cast<NAK_ColorImage*>(big->getChildAt(1)), nullptr);
        EXPECT_EQ(NAK_UISprite::widgetOf(big->getChildAt(1))->getUIName(), "part_b");

        NAK_ImageLabel* number = layout->getChildImageLabelByName("txt_num");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getAlignment(), NAK_ImageLabel::kRight);
        EXPECT_EQ(number->getContentSize().width, 100);
        ASSERT_NE(number->getLabel(), nullptr);
        EXPECT_FLOAT_EQ(number->getLabel()->getCharGap(), 1);

        NAK_TextInput* input = layout->getChildTextInput("txt_input");
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->getText(), "name");
        EXPECT_EQ(input->getFontSize(), 20);
        EXPECT_EQ(input->getFontColor().g, 255);
        EXPECT_EQ(input->getPosition().y, 600 + h.lift);

        // A control button is found through the container lookup, so the cast is needed to confirm
        // its real kind.
        auto* click = dynamic_cast<NAK_ControlButton*>(layout->getChildContainerByName("mc_click"));
        ASSERT_NE(click, nullptr);
        EXPECT_EQ(click->getContentSize().height, 60);

        auto* scroll = dynamic_cast<NAK_ScrollView*>(layout->getUIChildByName("mc_scroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->getViewSize().width, 640);
        EXPECT_EQ(scroll->getPosition().y, 700 + h.lift);

        NAK_UILoader* icon = layout->getChildUILoader("mc_icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getContentSize().width, 100);
        // 0.8 * 255 = 204; this widget is a direct child of the layout, so no container lowers it.
        EXPECT_EQ(icon->getOpacity(), 204);

        // Broken entries give nothing and leave the build going.
        EXPECT_EQ(layout->btn_broken, nullptr);
        EXPECT_EQ(layout->img_ghost, nullptr);
        EXPECT_EQ(layout->txt_unnamed, nullptr);
        EXPECT_EQ(layout->getUIChildByName("btn_broken"), nullptr);

        // The key written twice: the later entry; without scale and alpha it shows as is.
        NAK_Image* plain = layout->getChildSpriteByName("img_plain");
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(layout->getUIChildByName("img_old"), nullptr);
        EXPECT_EQ(plain->getScaleX(), 1);
        EXPECT_EQ(plain->getScaleY(), 1);
        EXPECT_EQ(plain->getOpacity(), 255);
        EXPECT_TRUE(plain->isTextureRectRotated());

        // createUI() makes twelve addChild() calls, and three of them pass null.
        EXPECT_EQ(layout->getChildrenCount(), 9);  // the three broken entries are absent
        layout->disposeUIAssets();
    }
}

TEST_F(LayoutTest, TheCacheParsesAFileOnceByItsName) {
    NAK_UIAssetsCache* cache = NAK_UIAssetsCache::sharedDirector();
    const std::string name = "UI_testpanel_640x960.xml";
    NAK_UIAssets* first = cache->createUIAssets(kUis, name);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(cache->findUIAssets(name));
    EXPECT_EQ(cache->getUIAssets(name), first);
    // "/nowhere" holds no such file, so getting `first` back shows that the cached entry is
    // returned without touching the disk. Two files with the same name in different directories
    // can therefore not be cached together.
    EXPECT_EQ(cache->createUIAssets("/nowhere", name), first);  // the directory is not the key
    cache->removeUIAssets("UI_unknown.xml");
    EXPECT_EQ(cache->getUIAssets(name), first);
    EXPECT_EQ(cache->getUIAssets("UI_unknown.xml"), nullptr);
    EXPECT_FALSE(cache->findUIAssets("UI_unknown.xml"));  // asking enters nothing
    // Holding the first object keeps its address in use, so the second parse can't be given the
    // same address and make the comparison below meaningless.
    first->retain();
    cache->removeUIAssets(name);
    EXPECT_FALSE(cache->findUIAssets(name));
    NAK_UIAssets* second = cache->createUIAssets(kUis, name);
    EXPECT_NE(second, first);  // parsed again
    first->release();
}

TEST_F(LayoutTest, SpriteFramesKeepTheFirstOfANameAndNeedTheirTexture) {
    NAK_UIAssets* assets =
        NAK_UIAssetsCache::sharedDirector()->createUIAssets(kUis, "UI_testpanel_640x960.xml");
    ASSERT_NE(assets, nullptr);
    NAK_UISpriteFrameMap* frames = assets->getUISpriteFrameMap();
    // 9 - 1 - 2 = 6.
    EXPECT_EQ(frames->getMapData().size(), 6u);  // 9 frames, one name twice, two without texture
    EXPECT_EQ(frames->getSpriteFrame("ghost.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrame("far.png"), nullptr);
    engine::SpriteFrame* red = frames->getSpriteFrame("red.png");
    ASSERT_NE(red, nullptr);
    // The texture is fetched by its path and its key compared with the frame's, which ties
    // "red.png" to sheet_a.png and not to another sheet.
    EXPECT_EQ(red->getTextureKey(),
              engine::TextureCache::getInstance()->getKeyForTexture(
                  engine::TextureCache::getInstance()->addImage(kUis + "/sheet_a.png")));
    EXPECT_TRUE(frames->getSpriteFrame("rot.png")->isRotated());
    EXPECT_EQ(assets->getWidth(), 640);
    EXPECT_EQ(assets->getHeight(), 960);
}

TEST_F(LayoutTest, EntriesReadOnlyWhatTheirKindHas) {
    NAK_UIAssets* assets =
        NAK_UIAssetsCache::sharedDirector()->createUIAssets(kUis, "UI_testpanel_640x960.xml");
    ASSERT_NE(assets, nullptr);
    NAK_UIAttributeMap* map = assets->getUIAttributeMap();
    EXPECT_FALSE(map->hasUIAttribute("uiConfig_99"));  // inside a button: never read
    // A button keeps no parts, although its entry in the file has something nested in it; the big
    // image below does keep them.
    EXPECT_TRUE(map->getUIAttribute("uiConfig_3").parts.empty());
    const NAK_UIAttribute& big = map->getUIAttribute("uiConfig_7");
    ASSERT_EQ(big.parts.size(), 4u);
    EXPECT_EQ(big.parts[0].kind, "Image");
    // The low three bytes are red, green and blue: 0x00FF00 is the green part here, and 0x0000FF
    // is the blue shade below.
    EXPECT_EQ(big.parts[1].color, 0xFF00FF00u);
    EXPECT_EQ(big.parts[2].kind, "Label");
    const NAK_UIAttribute& shade = map->getUIAttribute("uiConfig_5");
    EXPECT_EQ(shade.color, 0xFF0000FFu);
    EXPECT_EQ(shade.kind, "ColorImage");
    // Asking for a key the file lacks enters an empty entry.
    EXPECT_FALSE(map->hasUIAttribute("uiConfig_77"));
    // The order of these three checks matters: hasUIAttribute() must come first, because
    // getUIAttribute() adds the key, after which asking again answers true.
    EXPECT_EQ(map->getUIAttribute("uiConfig_77").name, "");
    EXPECT_TRUE(map->hasUIAttribute("uiConfig_77"));
}

TEST_F(LayoutTest, TexturePathsComeInListOrder) {
    const std::vector<std::string> paths =
        NAK_UIAssetsCache::sharedDirector()->getTexturePathList(kUis, "UI_testpanel_640x1136.xml");
    EXPECT_EQ(paths, (std::vector<std::string>{kUis + "/sheet_a.png", kUis + "/sheet_b.png"}));
    // Listing the textures must not leave an entry in the cache as a side effect.
    EXPECT_FALSE(NAK_UIAssetsCache::sharedDirector()->findUIAssets("UI_testpanel_640x1136.xml"));
}

// A file that cannot serve as a layout: no assets, no texture list, one line naming it.
TEST_F(LayoutTest, BrokenFilesGiveNullAssetsAndOneLineNamingThem) {
    NAK_UIAssetsCache* cache = NAK_UIAssetsCache::sharedDirector();
    for (const char* name : {"missing.xml", "broken.xml", "nosections.xml"}) {
        SCOPED_TRACE(name);
        NAK_UIAssets* assets = nullptr;
        // The log is the return value, so the assets come back through the captured reference.
        std::string log = logOf([&] { assets = cache->createUIAssets(kUis, name); });
        EXPECT_EQ(assets, nullptr);
        EXPECT_FALSE(cache->findUIAssets(name));
        EXPECT_NE(log.find(kUis + "/" + name), std::string::npos) << log;
        // Counting newlines makes sure the failure is reported once, not again by each step that
        // meets it.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        std::vector<std::string> paths;
        log = logOf([&] { paths = cache->getTexturePathList(kUis, name); });
        EXPECT_TRUE(paths.empty());
        EXPECT_NE(log.find(name), std::string::npos) << log;
    }
}

TEST_F(LayoutTest, ALayoutWithoutFramesStillGivesItsEntries) {
    NAK_UIAssets* assets = nullptr;
    const std::string log = logOf([&] {
        assets = NAK_UIAssetsCache::sharedDirector()->createUIAssets(kUis, "noframes.xml");
    });
    ASSERT_NE(assets, nullptr);
    EXPECT_NE(log.find("noframes.xml"), std::string::npos);
    EXPECT_EQ(assets->getX(), 5);
    EXPECT_EQ(assets->getY(), 7);
    // The file is still usable, so the missing frames appear as a null map rather than as null
    // assets. Callers have to check the map before asking it for a frame.
    EXPECT_EQ(assets->getUISpriteFrameMap(), nullptr);
    EXPECT_EQ(assets->getUIAttributeMap()->getUIAttribute("uiConfig_2").name, "txt_a");
    auto* layout = new NAK_UIObject;
    layout->init();
    layout->autorelease();
    layout->initUIAssets(assets);
    const std::string none = logOf([&] { EXPECT_EQ(layout->createImage("uiConfig_1"), nullptr); });
    // createImage() has four numbered lines. Across these tests, 1 means there is no frame map, 2
    // that the picture is not in the map, 3 that the container has no assets and 4 that the key
    // has no entry.
    EXPECT_NE(none.find("wrong ui assets createImage1<img_a,red.png>"), std::string::npos) << none;
    EXPECT_EQ(layout->createScale9Sprite("red.png"), nullptr);
}

// The log line of each factory for a container without a layout, and for a key the layout
// lacks.
struct FactoryCase {
    // Factory name plus number, as it appears in the log when the container was never given
    // assets; the next field is the one for an unknown key.
    const char* noAssets;
    const char* noEntry;
    // Answers true when nothing was built. It is a plain function pointer, so the lambdas in the
    // table can't capture anything.
    bool (*build)(NAK_UIObject*, const std::string&);
};

const FactoryCase kFactories[] = {
    {"createImage3", "createImage4",
     [](NAK_UIObject* o, const std::string& k) { return !o->createImage(k); }},
    {"createColorImage1", "createColorImage2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createColorImage(k); }},
    {"createBigImage1", "createBigImage2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createBigImage(k); }},
    {"createButton3", "createButton4",
     [](NAK_UIObject* o, const std::string& k) { return !o->createButton(k); }},
    {"createUILoader1", "createUILoader2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createUILoader(k); }},
    {"createUILabel1", "createUILabel2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createUILabel(k); }},
    {"createImageLabel1", "createImageLabel2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createImageLabel(k); }},
    {"createUITextInput1", "createUITextInput2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createUITextInput(k); }},
    {"createControlButton1", "createControlButton2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createControlButton(k); }},
    {"createScrollView1", "createScrollView2",
     [](NAK_UIObject* o, const std::string& k) { return !o->createScrollView(k); }},
    {"setUIContainerAttribute1", "setUIContainerAttribute2",
     [](NAK_UIObject* o, const std::string& k) {
         NAK_UIContainer* target = NAK_UIContainer::create();
         o->setUIContainerAttribute(target, k);
         // This function returns no widget, so the check is that the target was left untouched:
         // still no name, and still at scale 1.
         return target->getUIName().empty() && target->getScaleX() == 1;
     }},
};

TEST_F(LayoutTest, EachFactoryLogsItsOwnLines) {
    auto* bare = new NAK_UIObject;
    bare->init();
    bare->autorelease();
    // Built outside logOf(), so that the lines about its own broken entries don't mix with the
    // ones being checked.
    UI_testpanel* layout = UI_testpanel::createUI(960);
    for (const FactoryCase& factory : kFactories) {
        SCOPED_TRACE(factory.noAssets);
        bool nothing = false;
        // "uiConfig_1" is a real key of the test layout, but `bare` never received any assets, so
        // the first of the two lines is expected.
        std::string log = logOf([&] { nothing = factory.build(bare, "uiConfig_1"); });
        EXPECT_TRUE(nothing);
        EXPECT_NE(log.find(std::string("wrong ui assets ") + factory.noAssets + "<uiConfig_1>"),
                  std::string::npos)
            << log;
        // Asked twice for a key the file lacks: logged twice.
        log = logOf([&] {
            // A lookup can leave an empty entry behind, so the second request may find the key
            // present but blank; it must count as missing all the same. The && makes the second
            // call depend on the first one having built nothing.
            nothing = factory.build(layout, "uiConfig_77") && factory.build(layout, "uiConfig_77");
        });
        EXPECT_TRUE(nothing);
        const std::string line =
            std::string("wrong ui assets ") + factory.noEntry + "<uiConfig_77>";
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        // Searching from `at + 1` skips the first match, so a hit here is a second copy of the
        // line.
        EXPECT_NE(log.find(line, at + 1), std::string::npos) << log;
    }
    bare->setUIContainerAttribute(nullptr, "uiConfig_1");  // a null container: nothing
}

TEST_F(LayoutTest, MissingPicturesNameTheWidgetAndThePicture) {
    UI_testpanel* layout = nullptr;
    const std::string log = logOf([&] { layout = UI_testpanel::createUI(960); });
    EXPECT_NE(log.find("wrong ui assets createButton1<btn_broken,nothing.png>"), std::string::npos)
        << log;
    EXPECT_NE(log.find("wrong ui assets createImage2<img_ghost,ghost.png>"), std::string::npos)
        << log;
    // The brackets hold the key and not a name with a picture: this label entry ends in the same
    // line as a key the file lacks.
    EXPECT_NE(log.find("wrong ui assets createUILabel2<uiConfig_16>"), std::string::npos) << log;
    NAK_UIObject* withoutFrames = new NAK_UIObject;
    withoutFrames->init();
    withoutFrames->autorelease();
    const std::string none = logOf([&] {
        EXPECT_EQ(withoutFrames->createImage("img", "red.png", 0, 0, 1, 1, 1, 1, 1), nullptr);
    });
    EXPECT_NE(none.find("wrong ui assets createImage1<img,red.png>"), std::string::npos) << none;
    EXPECT_EQ(layout->createScale9Sprite("nothing.png"), nullptr);
    EXPECT_NE(layout->createScale9Sprite("green.png"), nullptr);
}

TEST_F(LayoutTest, ContainerAlphaOnlyLowers) {
    UI_testpanel* layout = UI_testpanel::createUI(960);
    NAK_UIContainer* box = NAK_UIContainer::create();
    NAK_ColorImage* child = NAK_ColorImage::create(0xFFFFFFFFu, 2, 2);
    box->addChild(child);
    // Neither full alpha nor a value above 1 changes anything, so an entry with alpha 1 can't
    // brighten children that are already dimmed.
    layout->setContainerAlpha(box, 1.0f);
    layout->setContainerAlpha(box, 1.5f);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(child->getOpacity(), 255);
    layout->setContainerAlpha(box, 0.2f);
    // 0.2 * 255 = 51, set on the container and on its child alike.
    EXPECT_EQ(box->getOpacity(), 51);
    EXPECT_EQ(child->getOpacity(), 51);
    layout->setContainerAlpha(nullptr, 0.2f);
}

// The cache may forget a layout while a screen built from it lives on: the screen's reference
// keeps the assets, so it can still build.
TEST_F(LayoutTest, ALiveLayoutKeepsItsAssetsAfterDisposal) {
    UI_testpanel* layout = UI_testpanel::createUI(960);
    // Needed because createUI() hands the layout to the pool, and the drain below would otherwise
    // destroy it.
    layout->retain();
    NAK_UIAssets* assets = layout->getUIAssets();
    layout->disposeUIAssets();
    // Lets go of references held only by the pool, so the checks after it depend on the ones the
    // layout and its panel hold themselves.
    engine::AutoreleasePool::shared().drain();
    EXPECT_FALSE(NAK_UIAssetsCache::sharedDirector()->findUIAssets("UI_testpanel_640x960.xml"));
    EXPECT_EQ(layout->getUIAssets(), assets);
    EXPECT_EQ(layout->mc_panel->getUIAssets(), assets);
    // A new widget can still be built from the entry and the frame, so the attributes and the
    // pictures have both survived the removal.
    NAK_Image* late = layout->createImage("uiConfig_1");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->getUIName(), "img_bg");
    layout->release();
}

// --- Drawn ---

class LayoutDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        // The drawing base is set up first and torn down last, so the layouts are dropped from the
        // cache while the drawing environment still exists.
        DrawingTest::SetUp();
        dropLayouts();
        searchPaths = useTestFonts();
    }
    void TearDown() override {
        dropLayouts();
        engine::LabelTTF::setDefaultFontFile("");
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
        DrawingTest::TearDown();
    }
    std::vector<std::string> searchPaths;
    // The frame's pixel at a design point.
    enginetest::Pixel at(float x, float y) const {
        // The frame is half the design size, so the point (16, 516) is read from pixel (8, 258).
        return pixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2));
    }
};

TEST_F(LayoutDrawingTest, TheTestLayoutDrawsInBothHeights) {
    for (const Height& h : kHeights) {
        SCOPED_TRACE(h.window);
        // A frame pixel is two points.
        useFrame(320, static_cast<int>(h.window / 2), 640, h.window);
        engine::Scene* scene = engine::Scene::create();
        UI_testpanel* layout = UI_testpanel::createUI(h.window);
        scene->addChild(layout);
        drawFrame(scene);
        const std::string file = layout->getUIFileName();
        // Cuts the four characters of ".xml", giving for example
        // "nak2000_UI_testpanel_640x960.png". Each height gets its own file, so the second
        // screenshot does not overwrite the first.
        const std::string path =
            enginetest::programFolder() + "nak2000_" + file.substr(0, file.size() - 4) + ".png";
        ASSERT_TRUE(renderer()->saveScreenshot(path));
        std::cout << "screenshot written to " << path << std::endl;
        // Puts the path into the test report as well, under a key for each height.
        RecordProperty("screenshot_" + std::to_string(static_cast<int>(h.window)), path);

        // The background: the red frame stretched to 640 x 160 (192 in the tall file).
        EXPECT_TRUE(enginetest::looksLike(at(320, 80), 255, 0, 0));
        // Four points below the top edge: y = 156 in the short file and 188 in the tall one. The
        // second point lies outside the short background, so this tells the two scales apart.
        EXPECT_TRUE(enginetest::looksLike(at(320, 16 * h.backgroundScaleY - 4), 255, 0, 0));
        // Above it nothing is drawn.
        EXPECT_TRUE(enginetest::looksLike(at(320, 250), 0, 0, 0));
        // The container's blue rectangle at (250, 310) .. (350, 358), lifted in the tall file,
        // at half opacity over black.
        EXPECT_TRUE(enginetest::looksLike(at(300, 334 + h.lift), 0, 0, 127, 3));
        // Inside the container but ten points below its rectangle: the container itself must draw
        // nothing.
        EXPECT_TRUE(enginetest::looksLike(at(300, 300 + h.lift), 0, 0, 0));
        // The big image: the yellow part at twice its 16 points from (0, 500), the green colour
        // part from (64, 500) to (128, 564).
        EXPECT_TRUE(enginetest::looksLike(at(16, 516 + h.lift), 255, 255, 0));
        // y = 540 is above the yellow part, which ends at 532, and x = 96 lies in the middle of
        // the green one.
        EXPECT_TRUE(enginetest::looksLike(at(96, 540 + h.lift), 0, 255, 0));
        layout->disposeUIAssets();  // the running scene still holds the layout
        director()->end();          // the next height runs a scene of its own
    }
}

}  // namespace
