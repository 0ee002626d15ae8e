/*
 * Turns property-list sheets into named, retained frames and answers lookups by name or alias.
 * addSpriteFramesWithFile reads the file and settles format and texture key, addFrames walks the
 * entries, readFrame decodes one and put stores it. Frames and aliases both remember the file they
 * came from, which is how one sheet can be dropped again, and loadedFiles_ keeps a sheet from
 * being read twice. No texture is loaded here; frames carry just the key.
 */
#include "engine/render/spriteframecache.h"

#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/io/propertylist.h"

namespace engine {

namespace {

// The text of a string value; null for a missing value or one of another kind.
const std::string* textOf(const PropertyList* value) {
    return value != nullptr && value->getKind() == PropertyList::Kind::String ? &value->getText()
                                                                              : nullptr;
}

// Leaves `value` alone on failure, so a caller can put a default there first and ignore the
// result.
bool number(const PropertyList& entry, const char* key, float& value) {
    const PropertyList* found = entry.find(key);
    if (found == nullptr) return false;
    double n = found->asNumber(NAN);
    if (std::isnan(n)) return false;
    value = static_cast<float>(n);
    return true;
}

// Keeps the slash: "ui/a.plist" gives "ui/", and a path without a folder gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "ui/a.plist" gives "ui/a.png"; a name without the suffix just gains ".png".
std::string defaultTextureKey(const std::string& plist) {
    static const std::string kSuffix = ".plist";
    if (plist.size() >= kSuffix.size() &&
        plist.compare(plist.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
        return plist.substr(0, plist.size() - kSuffix.size()) + ".png";
    }
    return plist + ".png";
}

// One frame entry in the layout of `format`; false when a value it needs is missing or
// malformed.
bool readFrame(const PropertyList& entry, int format, Rect& rect, bool& rotated, Point& offset,
               Size& originalSize, std::vector<std::string>& aliases) {
    if (!entry.isDictionary()) return false;
    rotated = false;
    offset = Point();
    if (format == 0) {
        if (!number(entry, "x", rect.origin.x) || !number(entry, "y", rect.origin.y) ||
            !number(entry, "width", rect.size.width) ||
            !number(entry, "height", rect.size.height)) {
            return false;
        }
        // Optional values: a missing offset stays zero, and a missing original size stays at the
        // rectangle's size set just below.
        number(entry, "offsetX", offset.x);
        number(entry, "offsetY", offset.y);
        originalSize = rect.size;
        number(entry, "originalWidth", originalSize.width);
        number(entry, "originalHeight", originalSize.height);
        // Some tools wrote these negative.
        originalSize = Size(std::fabs(originalSize.width), std::fabs(originalSize.height));
    } else {
        const bool newest = format == 3;
        const std::string* rectText = textOf(entry.find(newest ? "textureRect" : "frame"));
        if (rectText == nullptr || !readRectText(*rectText, rect)) return false;
        const PropertyList* offsetValue = entry.find(newest ? "spriteOffset" : "offset");
        // A missing offset means zero, but one that is present and unreadable spoils the whole
        // entry; the source size below is treated the same way, with the rectangle's size as its
        // default.
        if (offsetValue != nullptr) {
            const std::string* text = textOf(offsetValue);
            if (text == nullptr || !readPointText(*text, offset)) return false;
        }
        if (format >= 2) {
            const PropertyList* turned = entry.find(newest ? "textureRotated" : "rotated");
            rotated = turned != nullptr && turned->asBool(false);
        }
        originalSize = rect.size;
        const PropertyList* sizeValue = entry.find(newest ? "spriteSourceSize" : "sourceSize");
        if (sizeValue != nullptr) {
            const std::string* text = textOf(sizeValue);
            if (text == nullptr || !readSizeText(*text, originalSize)) return false;
        }
        const PropertyList* names = newest ? entry.find("aliases") : nullptr;
        if (names != nullptr && names->isArray()) {
            for (std::size_t i = 0; i < names->size(); ++i) {
                const PropertyList& alias = names->valueAt(i);
                if (alias.getKind() == PropertyList::Kind::String && !alias.getText().empty()) {
                    aliases.push_back(alias.getText());
                }
            }
        }
    }
    return rect.size.width >= 0 && rect.size.height >= 0 && originalSize.width >= 0 &&
           originalSize.height >= 0;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed: the frames hold textures that must not outlive the GL context at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache;
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A known sheet is not read again, so frames since removed by name do not come back until
    // removeSpriteFramesFromFile has forgotten the file.
    if (loadedFiles_.count(plist) != 0) return true;
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getFileData(plist, bytes)) {
        log("[SpriteFrameCache] %s cannot be read", plist.c_str());
        return false;
    }
    PropertyList root;
    if (!PropertyList::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), plist,
                             root)) {
        return false;
    }
    if (!root.isDictionary()) {
        log("[SpriteFrameCache] %s: the property list is not a dictionary", plist.c_str());
        return false;
    }
    const PropertyList* metadata = root.find("metadata");
    int format = 0;
    std::string textureKey = defaultTextureKey(plist);
    if (metadata != nullptr && metadata->isDictionary()) {
        const PropertyList* formatValue = metadata->find("format");
        // A missing format counts as 0, while one that is no number becomes -1 and fails the test
        // below. Testing before the cast also turns away 2.5, which would otherwise be cut to 2.
        const double number = formatValue != nullptr ? formatValue->asNumber(-1) : 0;
        if (number != 0 && number != 1 && number != 2 && number != 3) {
            log("[SpriteFrameCache] %s: unknown format \"%s\"", plist.c_str(),
                formatValue->getText().c_str());
            return false;
        }
        format = static_cast<int>(number);
        const PropertyList* texture = metadata->find("textureFileName");
        if (texture != nullptr && texture->getKind() == PropertyList::Kind::String &&
            !texture->getText().empty()) {
            // The name is taken relative to the sheet: "b.png" in "ui/a.plist" gives the key
            // "ui/b.png".
            textureKey = folderOf(plist) + texture->getText();
        }
    }
    const PropertyList* frames = root.find("frames");
    if (frames == nullptr || !frames->isDictionary() || frames->size() == 0) {
        log("[SpriteFrameCache] %s holds no frames", plist.c_str());
        return false;
    }
    if (addFrames(*frames, format, textureKey, plist) == 0) {
        log("[SpriteFrameCache] %s holds no usable frames", plist.c_str());
        return false;
    }
    // Recorded only after success, so a failed file can be tried again.
    loadedFiles_.insert(plist);
    return true;
}

std::size_t SpriteFrameCache::addFrames(const PropertyList& frames, int format,
                                        const std::string& textureKey, const std::string& file) {
    std::size_t added = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string& name = frames.keyAt(i);
        Rect rect;
        bool rotated = false;
        Point offset;
        Size originalSize;
        std::vector<std::string> aliases;
        if (name.empty() ||
            !readFrame(frames.valueAt(i), format, rect, rotated, offset, originalSize, aliases)) {
            log("[SpriteFrameCache] %s: frame \"%s\" is malformed and left out", file.c_str(),
                name.c_str());
            continue;
        }
        put(name, SpriteFrame::create(textureKey, rect, rotated, offset, originalSize), file);
        // Kept as the frame's name, not a pointer, so an alias follows whatever frame later takes
        // that name.
        for (const std::string& alias : aliases) aliases_[alias] = Alias{name, file};
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || name.empty()) {
        log("[SpriteFrameCache::addSpriteFrame] refused a %s",
            frame ? "frame without a name" : "null frame");
        return;
    }
    // The empty file name marks a frame that belongs to no sheet, so removal by file passes it
    // over.
    put(name, frame, std::string());
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& file) {
    // Must come before the release below: putting the same frame under its own name again could
    // otherwise destroy it in between.
    frame->retain();
    auto found = frames_.find(name);
    if (found != frames_.end()) {
        found->second.frame->release();
        found->second = Entry{frame, file};
    } else {
        frames_.emplace(name, Entry{frame, file});
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    // A frame's own name wins over an equal alias. The pointer is not retained for the caller, who
    // must retain it to keep it past a removal.
    if (found != frames_.end()) return found->second.frame;
    auto alias = aliases_.find(name);
    if (alias == aliases_.end()) return nullptr;
    // Looked up among the frames alone, so an alias of an alias is not followed, and one whose
    // frame is gone gives null.
    found = frames_.find(alias->second.frameName);
    return found != frames_.end() ? found->second.frame : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = frames_.find(name);
    if (found != frames_.end()) {
        found->second.frame->release();
        frames_.erase(found);
    }
    // Erases an alias of this very name; aliases that point to the removed frame stay and find
    // nothing until the name is filled again.
    aliases_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // Without the check for an empty name, an empty argument would match frames added by hand.
        if (it->second.file == plist && !plist.empty()) {
            it->second.frame->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = aliases_.begin(); it != aliases_.end();) {
        it = it->second.file == plist && !plist.empty() ? aliases_.erase(it) : std::next(it);
    }
    loadedFiles_.erase(plist);
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map holds plain pointers, so clearing it alone would leak the references put took.
    for (auto& entry : frames_) entry.second.frame->release();
    frames_.clear();
    aliases_.clear();
    loadedFiles_.clear();
}

}  // namespace engine
