// The widget record and the two plain widget nodes: names and user slots, alpha kept in the
// node's 8-bit opacity (lowered, never raised, by initAlpha), the parent lookups, and null
// children ignored; and the sprite frames made from frame descriptions, against
// frame_offsets.py.
#include "nak2000/widgets/nak_uisprite.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "nak2000/base/spriteframeutil.h"
#include "nak2000/widgets/nak_uibasenode.h"
#include "nak2000/widgets/nak_uibasenodergba.h"
#include "python_table.h"

namespace {

using nak2000::NAK_UISprite;

// A widget whose node face has an opacity.
class TintedWidget : public NAK_UISprite, public nak2000::NAK_UIBaseNodeRGBA {
public:
    static TintedWidget* make() {
        auto* widget = new TintedWidget;
        widget->init();
        widget->autorelease();
        return widget;
    }
};

// A widget whose node face has none.
class PlainWidget : public NAK_UISprite, public nak2000::NAK_UIBaseNode {
public:
    static PlainWidget* make() {
        auto* widget = new PlainWidget;
        widget->init();
        widget->autorelease();
        return widget;
    }
};

class WidgetBaseTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(WidgetBaseTest, SlotsKeepTheirValues) {
    TintedWidget* widget = TintedWidget::make();
    EXPECT_EQ(widget->getUIName(), "");
    EXPECT_TRUE(widget->isTouchable());
    EXPECT_EQ(widget->getUIData(), nullptr);
    int item = 0;
    widget->setUIName("btn_ok");
    widget->setUIData(&item);
    widget->setUIIntData(-7);
    widget->setUIUInt32Data(0xFFFFFFFFu);
    widget->setUIUInt64Data(0x8000000000000001ull);
    widget->setUIStringData("hero");
    widget->setUIFloatData(2.5f);
    widget->setTouchable(false);
    EXPECT_EQ(widget->getUIName(), "btn_ok");
    EXPECT_EQ(widget->getUIData(), &item);
    EXPECT_EQ(widget->getUIIntData(), -7);
    EXPECT_EQ(widget->getUIUInt32Data(), 0xFFFFFFFFu);
    EXPECT_EQ(widget->getUIUInt64Data(), 0x8000000000000001ull);
    EXPECT_EQ(widget->getUIStringData(), "hero");
    EXPECT_FLOAT_EQ(widget->getUIFloatData(), 2.5f);
    EXPECT_FALSE(widget->isTouchable());
}

TEST_F(WidgetBaseTest, AlphaLivesInTheOpacity) {
    TintedWidget* widget = TintedWidget::make();
    widget->setAlpha(1.0f);
    EXPECT_EQ(widget->getOpacity(), 255);
    EXPECT_FLOAT_EQ(widget->getAlpha(), 1.0f);
    widget->setAlpha(0.5f);
    EXPECT_EQ(widget->getOpacity(), 127);
    EXPECT_FLOAT_EQ(widget->getAlpha(), 127.0f / 255);
    widget->setOpacity(128);
    EXPECT_NEAR(widget->getAlpha(), 0.502, 0.001);
    // Not clamped: 2.0 x 255 = 510, whose low 8 bits are 254.
    widget->setAlpha(2.0f);
    EXPECT_EQ(widget->getOpacity(), 254);
}

TEST_F(WidgetBaseTest, InitAlphaLowersAndNeverRaises) {
    TintedWidget* widget = TintedWidget::make();
    widget->initAlpha(0.5f);
    EXPECT_EQ(widget->getOpacity(), 127);
    widget->initAlpha(0.8f);
    EXPECT_EQ(widget->getOpacity(), 127);
    widget->initAlpha(0.2f);
    EXPECT_EQ(widget->getOpacity(), 51);
}

TEST_F(WidgetBaseTest, AWidgetWithoutOpacityReportsFullAlpha) {
    PlainWidget* widget = PlainWidget::make();
    widget->setAlpha(0.3f);
    widget->initAlpha(0.3f);
    EXPECT_FLOAT_EQ(widget->getAlpha(), 1.0f);
}

TEST_F(WidgetBaseTest, ParentLookups) {
    engine::Node* plain = engine::Node::create();
    TintedWidget* parent = TintedWidget::make();
    TintedWidget* child = TintedWidget::make();
    TintedWidget* orphan = TintedWidget::make();
    parent->addChild(child);
    plain->addChild(parent);
    EXPECT_EQ(child->getUIParent(), parent);
    EXPECT_EQ(child->getUISpriteParent(), parent);
    EXPECT_EQ(parent->getUIParent(), plain);
    EXPECT_EQ(parent->getUISpriteParent(), nullptr);
    EXPECT_EQ(orphan->getUIParent(), nullptr);
    EXPECT_EQ(orphan->getUISpriteParent(), nullptr);
    EXPECT_EQ(NAK_UISprite::widgetOf(plain), nullptr);
    EXPECT_EQ(NAK_UISprite::widgetOf(child), child);
    EXPECT_EQ(NAK_UISprite::nodeOf(nullptr), nullptr);
}

TEST_F(WidgetBaseTest, NullChildrenAreIgnoredInEveryForm) {
    nak2000::NAK_UIBaseNode* node = nak2000::NAK_UIBaseNode::create();
    nak2000::NAK_UIBaseNodeRGBA* tinted = nak2000::NAK_UIBaseNodeRGBA::create();
    for (engine::Node* parent :
         {static_cast<engine::Node*>(node), static_cast<engine::Node*>(tinted)}) {
        parent->addChild(nullptr);
        parent->addChild(nullptr, 3);
        parent->addChild(nullptr, 3, 9);
        EXPECT_EQ(parent->getChildrenCount(), 0);
        engine::Node* child = engine::Node::create();
        parent->addChild(child, 2, 7);
        EXPECT_EQ(parent->getChildrenCount(), 1);
        EXPECT_EQ(parent->getChildByTag(7), child);
        EXPECT_EQ(child->getZOrder(), 2);
    }
}

// A 64 x 64 texture for the frames.
engine::Texture2D* sheet() {
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    auto* image = new engine::Image;
    image->initWithRawData(pixels.data(), pixels.size(), 64, 64, false);
    auto* texture = new engine::Texture2D;
    texture->initWithImage(image);
    image->release();
    texture->autorelease();
    return texture;
}

TEST_F(WidgetBaseTest, FrameDescriptionsGiveTheEngineOffsets) {
    const auto rows = naktest::pythonTable("frame_offsets.py");
    ASSERT_FALSE(rows.empty()) << "frame_offsets.py did not run";
    static const char* const kNames[] = {"x",       "y",       "width",         "height",
                                         "offsetX", "offsetY", "originalWidth", "originalHeight",
                                         "rotation"};
    engine::Texture2D* texture = sheet();
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 18u);
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* element = document.NewElement("frame");
        for (int i = 0; i < 9; ++i) {
            if (row[i] != "-") element->SetAttribute(kNames[i], row[i].c_str());
        }
        SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
        auto value = [&](int i) { return std::stof(row[9 + i]); };
        engine::SpriteFrame* frame = createSpriteFrame(texture, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), texture);
        EXPECT_FLOAT_EQ(frame->getRect().origin.x, value(0));
        EXPECT_FLOAT_EQ(frame->getRect().origin.y, value(1));
        EXPECT_FLOAT_EQ(frame->getRect().size.width, value(2));
        EXPECT_FLOAT_EQ(frame->getRect().size.height, value(3));
        EXPECT_EQ(frame->isRotated(), value(4) == 1);
        EXPECT_FLOAT_EQ(frame->getOffset().x, value(5));
        EXPECT_FLOAT_EQ(frame->getOffset().y, value(6));
        EXPECT_FLOAT_EQ(frame->getOriginalSize().width, value(7));
        EXPECT_FLOAT_EQ(frame->getOriginalSize().height, value(8));

        engine::Rect rect;
        bool rotated = false;
        engine::Point offset;
        engine::Size original;
        ASSERT_TRUE(
            getFrameTextureAttributes(texture, element, &rect, &rotated, &offset, &original));
        EXPECT_FLOAT_EQ(offset.x, value(5));
        EXPECT_FLOAT_EQ(offset.y, value(6));
        EXPECT_EQ(rotated, frame->isRotated());
    }
}

TEST_F(WidgetBaseTest, NoTextureOrElementGivesNoFrame) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("frame");
    engine::Rect rect;
    bool rotated = false;
    engine::Point offset;
    engine::Size original;
    EXPECT_EQ(createSpriteFrame(nullptr, element), nullptr);
    EXPECT_EQ(createSpriteFrame(sheet(), nullptr), nullptr);
    EXPECT_EQ(createSpriteFrame(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, false), nullptr);
    EXPECT_FALSE(getFrameTextureAttributes(nullptr, element, &rect, &rotated, &offset, &original));
    EXPECT_FALSE(getFrameTextureAttributes(sheet(), nullptr, &rect, &rotated, &offset, &original));
}

}  // namespace
