/*
 * Reads layout files into NAK_UIAssets objects and keeps them by file name. createUIAssets answers
 * from the cache or reads and parses the file: the root's first child element supplies the widget
 * attributes and the layout's place and size, the second lists images and sprite frames. Attribute
 * entries go through a table that says how each attribute is read and into which field. Images are
 * loaded through the engine's texture cache, and frames refer to them by number.
 * getTexturePathList parses the same file for its image paths alone, without loading images or
 * touching the layout cache.
 */
#include "nak2000/layout/nak_uiassets.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/spriteframe.h"
#include "engine/render/texture2d.h"
#include "engine/render/texturecache.h"
#include "nak2000/base/spriteframeutil.h"

namespace nak2000 {

namespace {

// Attribute returns null for an absent name, and a std::string must not be built from null.
std::string textAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// The comma-separated names of the sprite-frame section's "image", empty pieces kept so
// that the numbering of the others stays.
std::vector<std::string> imageNames(const tinyxml2::XMLElement* section) {
    std::vector<std::string> names;
    const std::string list = textAttribute(section, "image");
    if (list.empty()) return names;
    // "a.png,,b.png" gives three names, so b.png stays number 3; a trailing comma adds an empty
    // last name.
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        names.push_back(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

// Numbers as tinyxml2 reads them (decimal, or hexadecimal after "0x"), without its sscanf,
// which dominated the time of a layout load. False when no digit reads.
bool readWhole(const char* text, long long* value) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    // The hexadecimal branch starts past the "0x", and the end pointer is compared with that same
    // start, so a bare "0x" does not read. Trailing text is ignored: "12px" gives 12.
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    *value = hex ? static_cast<long long>(std::strtoull(text + 2, &end, 16))
                 : std::strtoll(text, &end, 10);
    return end != (hex ? text + 2 : text);
}

bool readReal(const char* text, float* value) {
    char* end = nullptr;
    const float read = std::strtof(text, &end);
    // *value is left alone when nothing reads, which is how a field keeps its default.
    if (end == text) return false;
    *value = read;
    return true;
}

// How each attribute of an entry element is read, and into which field. Integers written
// for the place and size are kept as reals.
struct EntryField {
    // The type decides which member pointer is followed: text for kText, real for kWhole and
    // kReal, integer for kInteger, colour for kUnsigned. The others stay null, and following a
    // null one is undefined, so type and pointer must be set as a pair. kFlag has no pointer;
    // createAttribute writes isEmpty itself.
    enum Type { kText, kWhole, kReal, kInteger, kUnsigned, kFlag } type;
    std::string NAK_UIAttribute::*text = nullptr;
    float NAK_UIAttribute::*real = nullptr;
    int NAK_UIAttribute::*integer = nullptr;
    uint32_t NAK_UIAttribute::*colour = nullptr;
};

EntryField textField(std::string NAK_UIAttribute::*member) {
    return {EntryField::kText, member};
}
// The braces fill the pointers by position, so reordering EntryField's members means changing
// these helpers and the table too.
EntryField wholeField(float NAK_UIAttribute::*member) {
    return {EntryField::kWhole, nullptr, member};
}
EntryField realField(float NAK_UIAttribute::*member) {
    return {EntryField::kReal, nullptr, member};
}

const std::unordered_map<std::string_view, EntryField>& entryFields() {
    // Built once, at first use. The keys view string literals, which last as long as the process,
    // and a lookup by an attribute's name needs no std::string.
    static const std::unordered_map<std::string_view, EntryField> fields = {
        {"name", textField(&NAK_UIAttribute::name)},
        {"x", wholeField(&NAK_UIAttribute::x)},
        {"y", wholeField(&NAK_UIAttribute::y)},
        {"width", wholeField(&NAK_UIAttribute::width)},
        {"height", wholeField(&NAK_UIAttribute::height)},
        {"scaleX", realField(&NAK_UIAttribute::scaleX)},
        {"scaleY", realField(&NAK_UIAttribute::scaleY)},
        {"alpla", realField(&NAK_UIAttribute::alpha)},
        {"color", {EntryField::kUnsigned, nullptr, nullptr, nullptr, &NAK_UIAttribute::color}},
        {"assetsID", textField(&NAK_UIAttribute::assetsID)},
        {"upStateAssetsID", textField(&NAK_UIAttribute::upStateAssetsID)},
        {"downStateAssetsID", textField(&NAK_UIAttribute::downStateAssetsID)},
        {"disabledStateAssetsID", textField(&NAK_UIAttribute::disabledStateAssetsID)},
        {"selectedStateAssetsID", textField(&NAK_UIAttribute::selectedStateAssetsID)},
        {"text", textField(&NAK_UIAttribute::text)},
        {"fontSize", {EntryField::kInteger, nullptr, nullptr, &NAK_UIAttribute::fontSize}},
        {"fontName", textField(&NAK_UIAttribute::fontName)},
        {"textAlign", textField(&NAK_UIAttribute::textAlign)},
        {"charGap", realField(&NAK_UIAttribute::charGap)},
        {"isEmpty", {EntryField::kFlag}},
    };
    return fields;
}

// The two sections of a parsed layout document, or nulls.
struct Sections {
    const tinyxml2::XMLElement* attributes = nullptr;
    const tinyxml2::XMLElement* frames = nullptr;
};

Sections sectionsOf(const tinyxml2::XMLDocument& document) {
    Sections sections;
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root) return sections;
    // The sections are told apart by position, not by name; text and comments around them are
    // skipped. The pointers belong to the document and end with it.
    sections.attributes = root->FirstChildElement();
    if (sections.attributes) sections.frames = sections.attributes->NextSiblingElement();
    return sections;
}

// Checked for first, so that a missing layout gives the caller's one line and no other.
bool readFile(const std::string& path, std::vector<uint8_t>* bytes) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // An empty file counts as unreadable, so the parser is not handed zero bytes.
    return files->isFileExist(path) && files->getFileData(path, *bytes) && !bytes->empty();
}

bool parseDocument(tinyxml2::XMLDocument* document, const char* bytes, size_t size,
                   const std::string& path) {
    if (document->Parse(bytes, size) != tinyxml2::XML_SUCCESS) {
        engine::log("[NAK_UIAssetsCache] %s is not a layout file: %s", path.c_str(),
                    document->ErrorStr());
        return false;
    }
    return true;
}

}  // namespace

// --- NAK_UIAssets ---

NAK_UIAssets* NAK_UIAssets::create(NAK_UISpriteFrameMap* frameMap, NAK_UIAttributeMap* attributeMap,
                                   int x, int y, int width, int height) {
    auto* assets = new NAK_UIAssets;
    // The destructor gives back the references taken on both maps. frameMap may be null, as it is
    // for a layout with no sprite-frame section.
    engine::assignRetained(assets->frameMap_, frameMap);
    engine::assignRetained(assets->attributeMap_, attributeMap);
    assets->x_ = x;
    assets->y_ = y;
    assets->width_ = width;
    assets->height_ = height;
    assets->autorelease();
    return assets;
}

NAK_UIAssets::~NAK_UIAssets() {
    if (frameMap_) frameMap_->release();
    if (attributeMap_) attributeMap_->release();
}

// --- NAK_UIAssetsCache ---

NAK_UIAssetsCache* NAK_UIAssetsCache::sharedDirector() {
    // Held by pointer and not deleted, so the cache is still there while other static objects are
    // destroyed at exit.
    static NAK_UIAssetsCache* cache = new NAK_UIAssetsCache;
    return cache;
}

NAK_UIAttribute NAK_UIAssetsCache::createAttribute(const tinyxml2::XMLElement* element) {
    NAK_UIAttribute attribute;
    if (!element) return attribute;
    attribute.kind = element->Name();
    // One pass over the element's attributes; a value that does not read leaves the default.
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        const auto found = entryFields().find(a->Name());
        // Names outside the table are skipped, among them "attributeName", which
        // createUIAttributeMap reads as the key.
        if (found == entryFields().end()) continue;
        const EntryField& field = found->second;
        long long whole = 0;
        switch (field.type) {
            case EntryField::kText:
                attribute.*field.text = a->Value();
                break;
            case EntryField::kWhole:
                // Reading stops at a decimal point, so "12.7" is kept as 12. The step through int
                // makes a 32-bit hexadecimal value signed: "0xFFFFFFFF" becomes -1.
                if (readWhole(a->Value(), &whole))
                    attribute.*field.real = static_cast<float>(static_cast<int>(whole));
                break;
            case EntryField::kReal:
                readReal(a->Value(), &(attribute.*field.real));
                break;
            case EntryField::kInteger:
                if (readWhole(a->Value(), &whole))
                    attribute.*field.integer = static_cast<int>(whole);
                break;
            case EntryField::kUnsigned:
                if (readWhole(a->Value(), &whole))
                    attribute.*field.colour = static_cast<uint32_t>(whole);
                break;
            case EntryField::kFlag:
                // 1 sets the flag, another number clears it, and text with no number leaves it as
                // it was.
                if (readWhole(a->Value(), &whole)) attribute.isEmpty = whole == 1;
                break;
        }
    }
    if (attribute.kind == "BigImage") {
        // A BigImage is made up of its child elements, each read by this same function, so a part
        // that is itself a BigImage has parts of its own. The children of other kinds are not
        // read.
        for (const tinyxml2::XMLElement* part = element->FirstChildElement(); part;
             part = part->NextSiblingElement()) {
            attribute.parts.push_back(createAttribute(part));
        }
    }
    return attribute;
}

NAK_UIAttributeMap* NAK_UIAssetsCache::createUIAttributeMap(const tinyxml2::XMLElement* section) {
    NAK_UIAttributeMap* map = NAK_UIAttributeMap::create();
    if (!section) return map;
    for (const tinyxml2::XMLElement* entry = section->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        // An entry with no "attributeName" is filed under the empty string.
        map->putUIAttribute(textAttribute(entry, "attributeName"), createAttribute(entry));
    }
    return map;
}

NAK_UISpriteFrameMap* NAK_UIAssetsCache::createUISpriteFrameMap(const tinyxml2::XMLElement* section,
                                                                const std::string& directory) {
    NAK_UISpriteFrameMap* map = NAK_UISpriteFrameMap::create();
    if (!section) return map;
    // Texture i (from 1) of the section; null where the file did not load.
    std::vector<engine::Texture2D*> textures;
    // An empty or failed image still takes its place in the list; dropping it would shift the
    // numbers of those after it.
    for (const std::string& name : imageNames(section)) {
        textures.push_back(
            name.empty() ? nullptr
                         : engine::TextureCache::getInstance()->addImage(directory + "/" + name));
    }
    for (const tinyxml2::XMLElement* element = section->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const int textureID = element->IntAttribute("textureID");
        // An absent textureID reads as 0 and is skipped here, as is a number past the end of the
        // list. With "a.png,b.png", textureID 2 takes textures[1], which is b.png.
        if (textureID < 1 || textureID > static_cast<int>(textures.size())) continue;
        engine::Texture2D* texture = textures[textureID - 1];
        if (!texture) continue;
        map->putSpriteFrame(textAttribute(element, "name"), createSpriteFrame(texture, element));
    }
    return map;
}

NAK_UIAssets* NAK_UIAssetsCache::parseUIAssets(const char* bytes, size_t size,
                                               const std::string& directory,
                                               const std::string& path) {
    // The document and its elements end with this call; the attributes outlive it because
    // createAttribute copies their values into strings and numbers.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!parseDocument(&document, bytes, size, path)) return nullptr;
    const Sections sections = sectionsOf(document);
    // The attribute section is required, as it also carries the layout's own x, y, width and
    // height. A missing sprite-frame section is logged and loading goes on.
    if (!sections.attributes) {
        engine::log("[NAK_UIAssetsCache] %s has no attribute section", path.c_str());
        return nullptr;
    }
    if (!sections.frames) {
        engine::log("[NAK_UIAssetsCache] %s has no sprite-frame section", path.c_str());
    }
    NAK_UIAttributeMap* attributeMap = createUIAttributeMap(sections.attributes);
    // Without the section the layout has no sprite frames at all (no map), which the image
    // factories report as such.
    NAK_UISpriteFrameMap* frameMap =
        sections.frames ? createUISpriteFrameMap(sections.frames, directory) : nullptr;
    return NAK_UIAssets::create(frameMap, attributeMap, sections.attributes->IntAttribute("x"),
                                sections.attributes->IntAttribute("y"),
                                sections.attributes->IntAttribute("width"),
                                sections.attributes->IntAttribute("height"));
}

NAK_UIAssets* NAK_UIAssetsCache::createUIAssets(const std::string& directory,
                                                const std::string& fileName) {
    // The key is the file name without its directory, so names must be unique across directories:
    // while a layout is cached, a call with its name returns it whatever the directory.
    if (NAK_UIAssets* cached = getUIAssets(fileName)) return cached;
    const std::string path = directory + "/" + fileName;
    std::vector<uint8_t> bytes;
    if (!readFile(path, &bytes)) {
        engine::log("[NAK_UIAssetsCache] cannot read the layout file %s", path.c_str());
        return nullptr;
    }
    NAK_UIAssets* assets =
        parseUIAssets(reinterpret_cast<const char*>(bytes.data()), bytes.size(), directory, path);
    // A failed load is not remembered, so the next call tries the file again. Once added, the
    // cache's reference keeps the autoreleased object alive.
    if (assets) addUIAssets(fileName, assets);
    return assets;
}

NAK_UIAssets* NAK_UIAssetsCache::getUIAssets(const std::string& fileName) const {
    auto found = assets_.find(fileName);
    // The pointer is borrowed: a caller that keeps it past removeUIAssets must retain it.
    return found == assets_.end() ? nullptr : found->second;
}

bool NAK_UIAssetsCache::findUIAssets(const std::string& fileName) const {
    return assets_.count(fileName) != 0;
}

void NAK_UIAssetsCache::addUIAssets(const std::string& fileName, NAK_UIAssets* assets) {
    // The first layout under a name stays, and returning before the retain keeps the count at one
    // reference per entry.
    if (!assets || findUIAssets(fileName)) return;
    assets->retain();
    assets_[fileName] = assets;
}

void NAK_UIAssetsCache::removeUIAssets(const std::string& fileName) {
    auto found = assets_.find(fileName);
    if (found == assets_.end()) return;
    NAK_UIAssets* assets = found->second;
    // Erased before the release, which may destroy the layout, so that the map does not hold a
    // dangling pointer meanwhile.
    assets_.erase(found);
    assets->release();
}

std::vector<std::string> NAK_UIAssetsCache::getTexturePathList(const std::string& directory,
                                                               const std::string& fileName) {
    std::vector<std::string> paths;
    const std::string path = directory + "/" + fileName;
    std::vector<uint8_t> bytes;
    if (!readFile(path, &bytes)) {
        engine::log("[NAK_UIAssetsCache] cannot read the layout file %s", path.c_str());
        return paths;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!parseDocument(&document, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                       path)) {
        return paths;
    }
    const Sections sections = sectionsOf(document);
    if (!sections.frames) {
        engine::log("[NAK_UIAssetsCache] %s has no sprite-frame section", path.c_str());
        return paths;
    }
    // The paths come in image order, so the one at index i belongs to textureID i + 1.
    for (const std::string& name : imageNames(sections.frames))
        paths.push_back(directory + "/" + name);
    return paths;
}

std::string layoutFileNameForHeight(const std::string& name, float windowHeight) {
    // Exactly 960 picks the first suffix and every other height the second: "menu" gives
    // "menu_640x960.xml" at 960 and "menu_640x1136.xml" at 1136 or at 1024.
    return name + (windowHeight == 960 ? "_640x960.xml" : "_640x1136.xml");
}

}  // namespace nak2000
