/*
 * Turns layout entries into placed widgets. A key factory looks its entry up through entryFor and
 * hands the fields to the overload of the same name that takes plain values and builds the widget.
 * Entries and sprite frames both come from assets_, so initUIAssets has to supply assets before a
 * key can yield a widget. Where scale and alpha apply, they go through setCommonAttribute, which
 * treats containers apart from single widgets. A failed entry lookup gives null and a log line
 * whose number tells which step failed.
 */
#include "nak2000/layout/nak_uiobject.h"

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/render/scale9sprite.h"
#include "engine/render/spriteframe.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_bigimage.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_textinput.h"
#include "nak2000/widgets/nak_uiloader.h"

namespace nak2000 {

namespace {

// Takes the low 24 bits as red, green and blue: 0xFF8000 gives 255, 128, 0. Higher bits are masked
// away, so an alpha byte in the value has no effect here.
engine::Color3B rgbOf(uint32_t rgb) {
    return engine::Color3B((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The match is exact and case-sensitive; an empty or unknown word falls back to left, so an entry
// without the attribute still gets a defined alignment.
engine::TextAlignment alignmentOf(const std::string& textAlign) {
    if (textAlign == "center") return engine::TextAlignment::Center;
    if (textAlign == "right") return engine::TextAlignment::Right;
    return engine::TextAlignment::Left;
}

// Follows the same rule as alignmentOf but answers the constants NAK_ImageLabel uses; a new
// alignment word has to be added to both functions.
int imageLabelAlignmentOf(const std::string& textAlign) {
    if (textAlign == "center") return NAK_ImageLabel::kCenter;
    if (textAlign == "right") return NAK_ImageLabel::kRight;
    return NAK_ImageLabel::kLeft;
}

}  // namespace

NAK_UIObject::NAK_UIObject() = default;

NAK_UIObject::~NAK_UIObject() {
    // Gives back the reference held through initUIAssets; assets_ is null when no assets were set
    // or the layout failed to load.
    if (assets_) assets_->release();
}

// Null is accepted and leaves entryFor answering null for every key. A pointer obtained from
// entryFor belongs to the assets held at that time, so do not keep one across this call.
void NAK_UIObject::initUIAssets(NAK_UIAssets* assets) {
    engine::assignRetained(assets_, assets);
}

// Both failures log the caller's name with a number joined to it: createImage passes 3 and 4, so a
// missing map for key uiConfig_1 logs createImage3<uiConfig_1>.
const NAK_UIAttribute* NAK_UIObject::entryFor(const std::string& key, const char* what, int noMap,
                                              int noEntry) {
    NAK_UIAttributeMap* map = assets_ ? assets_->getUIAttributeMap() : nullptr;
    if (!map) {
        engine::log("wrong ui assets %s%d<%s>", what, noMap, key.c_str());
        return nullptr;
    }
    // Looking up an absent key enters an empty entry, so the name test below catches both an
    // absent key and an entry written without a name. The returned pointer refers into the map and
    // stays usable while the assets are held, even when later lookups add entries.
    const NAK_UIAttribute& entry = map->getUIAttribute(key);
    if (entry.name.empty()) {
        engine::log("wrong ui assets %s%d<%s>", what, noEntry, key.c_str());
        return nullptr;
    }
    return &entry;
}

// --- Key factories ---

NAK_Image* NAK_UIObject::createImage(const std::string& key) {
    // Starts at 3 because the overload taking values already logs createImage1 for a missing frame
    // map and createImage2 for a missing frame.
    const NAK_UIAttribute* e = entryFor(key, "createImage", 3, 4);
    if (!e) return nullptr;
    return createImage(e->name, e->assetsID, e->x, e->y, e->width, e->height, e->scaleX, e->scaleY,
                       e->alpha);
}

NAK_ColorImage* NAK_UIObject::createColorImage(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createColorImage", 1, 2);
    if (!e) return nullptr;
    // The entry's colour is passed whole, alpha byte included, and its scale is left out.
    return createColorImage(e->name, e->color, e->x, e->y, e->width, e->height, e->alpha);
}

NAK_BigImage* NAK_UIObject::createBigImage(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createBigImage", 1, 2);
    if (!e) return nullptr;
    return createBigImage(e->name, e->x, e->y, e->width, e->height, e->scaleX, e->scaleY, e->alpha,
                          e->parts);
}

NAK_Button* NAK_UIObject::createButton(const std::string& key) {
    // Number 1 is taken by the overload taking values, which logs createButton1 when the up-state
    // picture has no frame.
    const NAK_UIAttribute* e = entryFor(key, "createButton", 3, 4);
    if (!e) return nullptr;
    return createButton(e->name, e->x, e->y, e->width, e->height, e->scaleX, e->scaleY, e->alpha,
                        e->upStateAssetsID, e->downStateAssetsID, e->disabledStateAssetsID,
                        e->selectedStateAssetsID);
}

NAK_UILoader* NAK_UIObject::createUILoader(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createUILoader", 1, 2);
    if (!e) return nullptr;
    return createUILoader(e->name, e->x, e->y, e->width, e->height, e->alpha);
}

NAK_Label* NAK_UIObject::createUILabel(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createUILabel", 1, 2);
    if (!e) return nullptr;
    // The entry's scale and alpha are not passed on, so values written for them do not change a
    // label.
    return createUILabel(e->name, e->x, e->y, e->width, e->height, e->color, e->text, e->fontSize,
                         e->textAlign);
}

NAK_ImageLabel* NAK_UIObject::createImageLabel(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createImageLabel", 1, 2);
    if (!e) return nullptr;
    return createImageLabel(e->name, e->x, e->y, e->width, e->height, e->fontName, e->text,
                            e->textAlign, e->charGap);
}

NAK_TextInput* NAK_UIObject::createUITextInput(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createUITextInput", 1, 2);
    if (!e) return nullptr;
    return createUITextInput(e->name, e->x, e->y, e->width, e->height, e->color, e->text,
                             e->fontSize, e->textAlign);
}

NAK_ControlButton* NAK_UIObject::createControlButton(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createControlButton", 1, 2);
    if (!e) return nullptr;
    return createControlButton(e->name, e->x, e->y, e->width, e->height);
}

NAK_ScrollView* NAK_UIObject::createScrollView(const std::string& key) {
    const NAK_UIAttribute* e = entryFor(key, "createScrollView", 1, 2);
    if (!e) return nullptr;
    return createScrollView(e->name, e->x, e->y, e->width, e->height);
}

// Applies an entry to a container that already exists instead of building one. With a null
// container or a failed lookup nothing on it is changed.
void NAK_UIObject::setUIContainerAttribute(NAK_UIContainer* container, const std::string& key) {
    if (!container) return;
    const NAK_UIAttribute* e = entryFor(key, "setUIContainerAttribute", 1, 2);
    if (!e) return;
    container->setUIName(e->name);
    container->setAnchorPoint(engine::Point(0, 0));
    container->setContentSize(engine::Size(e->width, e->height));
    container->setPosition(e->x, e->y);
    // The alpha reaches only children added before this call, because setContainerAlpha walks the
    // children present at that moment.
    setCommonAttribute(container, e->scaleX, e->scaleY, e->alpha);
}

// --- Factories from values ---

NAK_Image* NAK_UIObject::createImage(const std::string& name, const std::string& picture, float x,
                                     float y, float, float, float scaleX, float scaleY,
                                     float alpha) {
    // The two unnamed parameters are the entry's width and height. They play no part here: the
    // image is initialised from the sprite frame and then scaled.
    NAK_UISpriteFrameMap* frames = assets_ ? assets_->getUISpriteFrameMap() : nullptr;
    if (!frames) {
        engine::log("wrong ui assets createImage1<%s,%s>", name.c_str(), picture.c_str());
        return nullptr;
    }
    engine::SpriteFrame* frame = frames->getSpriteFrame(picture);
    if (!frame) {
        engine::log("wrong ui assets createImage2<%s,%s>", name.c_str(), picture.c_str());
        return nullptr;
    }
    NAK_Image* image = NAK_Image::create();
    image->initWithSpriteFrame(frame);
    image->setUIName(name);
    image->setAnchorPoint(engine::Point(0, 0));
    image->setPosition(x, y);
    setCommonAttribute(image, scaleX, scaleY, alpha);
    return image;
}

NAK_ColorImage* NAK_UIObject::createColorImage(const std::string& name, uint32_t argb, float x,
                                               float y, float width, float height, float alpha) {
    NAK_ColorImage* image = NAK_ColorImage::create(argb, width, height);
    if (!image) return nullptr;
    image->setUIName(name);
    image->setAnchorPoint(engine::Point(0, 0));
    image->setPosition(x, y);
    // Scale is fixed at 1 because width and height were already given to create.
    setCommonAttribute(image, 1, 1, alpha);
    return image;
}

NAK_BigImage* NAK_UIObject::createBigImage(const std::string& name, float x, float y, float width,
                                           float height, float scaleX, float scaleY, float alpha,
                                           const std::vector<NAK_UIAttribute>& parts) {
    NAK_BigImage* image = NAK_BigImage::create();
    image->setUIName(name);
    image->setContentSize(engine::Size(width, height));
    image->setAnchorPoint(engine::Point(0, 0));
    image->setPosition(x, y);
    // Runs while the parts are not yet added, so the child walk in setContainerAlpha does not meet
    // them; the parts below are built with an alpha of 1 of their own.
    setCommonAttribute(image, scaleX, scaleY, alpha);
    for (const NAK_UIAttribute& part : parts) {
        // Unnamed parts are passed over, and so is a part whose kind is neither Image nor
        // ColorImage. The rest are added in list order.
        if (part.name.empty()) continue;
        if (part.kind == "Image") {
            // The part's own scale and alpha fields are ignored in favour of 1, 1, 1.
            image->addChild(createImage(part.name, part.assetsID, part.x, part.y, part.width,
                                        part.height, 1, 1, 1));
        } else if (part.kind == "ColorImage") {
            image->addChild(createColorImage(part.name, part.color, part.x, part.y, part.width,
                                             part.height, 1));
        }
    }
    return image;
}

NAK_Button* NAK_UIObject::createButton(const std::string& name, float x, float y, float width,
                                       float height, float scaleX, float scaleY, float alpha,
                                       const std::string& up, const std::string& down,
                                       const std::string& disabled, const std::string& selected) {
    // Only the up-state picture is required. It is resolved before the button is made, so a
    // missing one ends the call with nothing built.
    engine::Scale9Sprite* normal = createScale9Sprite(up);
    if (!normal) {
        engine::log("wrong ui assets createButton1<%s,%s>", name.c_str(), up.c_str());
        return nullptr;
    }
    NAK_Button* button = NAK_Button::create();
    button->setPreferredSize(engine::Size(width, height));
    button->setUIName(name);
    button->setBackgroundSpriteForState(normal, engine::ControlState::Normal);
    // The other three states are optional: a name without a frame gives null from
    // createScale9Sprite, and that state is simply not set, with no log line.
    if (engine::Scale9Sprite* sprite = createScale9Sprite(down)) {
        button->setBackgroundSpriteForState(sprite, engine::ControlState::Highlighted);
    }
    if (engine::Scale9Sprite* sprite = createScale9Sprite(disabled)) {
        button->setBackgroundSpriteForState(sprite, engine::ControlState::Disabled);
    }
    if (engine::Scale9Sprite* sprite = createScale9Sprite(selected)) {
        button->setBackgroundSpriteForState(sprite, engine::ControlState::Selected);
    }
    setCommonAttribute(button, scaleX, scaleY, alpha);
    // Unlike the other widgets here, a button is anchored at its centre, so its position is
    // shifted by half its size. An entry at 10, 20 sized 100 by 40 is positioned at 60, 40, and at
    // scale 1 still covers the rectangle starting at 10, 20.
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(x + width * 0.5f, y + height * 0.5f);
    return button;
}

NAK_UILoader* NAK_UIObject::createUILoader(const std::string& name, float x, float y, float width,
                                           float height, float alpha) {
    // The casts through int drop the fraction, so a width of 99.7 becomes 99.
    NAK_UILoader* loader = NAK_UILoader::createWithSize(
        static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height)));
    loader->setUIName(name);
    loader->setPosition(x, y);
    loader->setAnchorPoint(engine::Point(0, 0));
    setCommonAttribute(loader, 1, 1, alpha);
    return loader;
}

NAK_Label* NAK_UIObject::createUILabel(const std::string& name, float x, float y, float width,
                                       float height, uint32_t rgb, const std::string& text,
                                       int fontSize, const std::string& textAlign) {
    // The text box is made 4 taller than the entry says: a height of 20 gives a box of 24. The
    // position is not adjusted for it.
    NAK_Label* label = NAK_Label::create(text, kLabelFont, static_cast<float>(fontSize),
                                         engine::Size(width, height + 4), alignmentOf(textAlign));
    if (!label) return nullptr;
    label->setUIName(name);
    label->setColor(rgbOf(rgb));
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(x, y);
    return label;
}

NAK_ImageLabel* NAK_UIObject::createImageLabel(const std::string& name, float x, float y,
                                               float width, float height,
                                               const std::string& fontName, const std::string& text,
                                               const std::string& textAlign, float charGap) {
    // Without a font name there is nothing to build from; null is returned here without a log
    // line.
    if (fontName.empty()) return nullptr;
    // Width and height lose their fraction in the casts, while charGap is passed on as a float.
    NAK_ImageLabel* label = NAK_ImageLabel::create(text, fontName, static_cast<int>(width),
                                                   static_cast<int>(height), charGap);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0));
    label->setUIName(name);
    label->setPosition(x, y);
    label->setAlignment(imageLabelAlignmentOf(textAlign));
    return label;
}

NAK_TextInput* NAK_UIObject::createUITextInput(const std::string& name, float x, float y,
                                               float width, float height, uint32_t rgb,
                                               const std::string& text, int fontSize,
                                               const std::string&) {
    // The unnamed last parameter is the text alignment, which is accepted but not applied, so
    // changing it in an entry has no effect on an input.
    NAK_TextInput* input = NAK_TextInput::createWithSize(engine::Size(width, height));
    if (!input) return nullptr;
    input->setText(text);
    input->setFontSize(static_cast<float>(fontSize));
    input->setFontColor(rgbOf(rgb));
    input->setAnchorPoint(engine::Point(0, 0));
    input->setPosition(x, y);
    input->setUIName(name);
    return input;
}

NAK_ControlButton* NAK_UIObject::createControlButton(const std::string& name, float x, float y,
                                                     float width, float height) {
    // Takes no pictures, so unlike createButton it needs no sprite frames, and it is anchored at
    // its lower left corner rather than its centre.
    NAK_ControlButton* button = NAK_ControlButton::createWithSize(width, height);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(x, y);
    button->setUIName(name);
    return button;
}

NAK_ScrollView* NAK_UIObject::createScrollView(const std::string& name, float x, float y,
                                               float width, float height) {
    // The size goes in at creation, and no scale or alpha is applied afterwards.
    NAK_ScrollView* view = NAK_ScrollView::create(engine::Size(width, height));
    if (!view) return nullptr;
    view->setPosition(x, y);
    view->setAnchorPoint(engine::Point(0, 0));
    view->setUIName(name);
    return view;
}

// --- Shared steps ---

engine::Scale9Sprite* NAK_UIObject::createScale9Sprite(const std::string& picture) {
    // A missing frame map and an unknown picture both end in null without a log line, which leaves
    // each caller to decide whether that matters: createButton refuses on the up state and skips
    // the others.
    NAK_UISpriteFrameMap* frames = assets_ ? assets_->getUISpriteFrameMap() : nullptr;
    engine::SpriteFrame* frame = frames ? frames->getSpriteFrame(picture) : nullptr;
    return frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : nullptr;
}

void NAK_UIObject::setCommonAttribute(engine::Node* node, float scaleX, float scaleY, float alpha) {
    if (!node) return;
    // Scale is set on any node, but alpha only on one for which widgetOf finds a widget.
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    NAK_UISprite* widget = widgetOf(node);
    if (!widget) return;
    // Containers are tested first because their alpha must also be handed to their children;
    // initAlpha on its own is the path for other widgets.
    if (auto* container = dynamic_cast<NAK_UIContainer*>(widget)) {
        setContainerAlpha(container, alpha);
    } else {
        widget->initAlpha(alpha);
    }
}

void NAK_UIObject::setContainerAlpha(NAK_UIContainer* container, float alpha) {
    // Acts only on an alpha below 1. With 0.5 the container and its child widgets get 0.5; with 1
    // nothing is touched, so this call cannot turn a faded container opaque again. The negated
    // test also turns away NaN.
    if (!container || !(alpha < 1)) return;
    container->initAlpha(alpha);
    // Visits direct children only, and skips those for which widgetOf finds no widget. Each child
    // is given the container's alpha itself, not a product with its own.
    for (engine::Node* child : container->getChildren()) {
        if (NAK_UISprite* widget = widgetOf(child)) widget->initAlpha(alpha);
    }
}

}  // namespace nak2000
