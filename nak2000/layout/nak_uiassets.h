// A parsed layout file: its entries, its sprite frames and the layout's own place and size;
// and the process-wide cache that parses each layout file once, keyed by the file name alone.
// Widgets and containers built from a layout hold its assets by reference count, so dropping
// the cache's entry never frees assets under a live container. Game thread only.
//
// A layout file is XML: a root element whose first child is the attribute section (width,
// height, x, y; one child element per entry, the element's name being the entry's kind and
// its "attributeName" the key) and whose next child is the sprite-frame section ("image": the
// comma-separated texture files, numbered from 1; one child element per frame).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "nak2000/layout/nak_uiattribute.h"

namespace tinyxml2 {
class XMLElement;
}

namespace nak2000 {

class NAK_UIAssets : public engine::Ref {
public:
    // Assets of the two maps (both retained) and the layout's place and size (autoreleased).
    static NAK_UIAssets* create(NAK_UISpriteFrameMap* frameMap, NAK_UIAttributeMap* attributeMap,
                                int x, int y, int width, int height);
    ~NAK_UIAssets() override;
    const char* getClassName() const override { return "NAK_UIAssets"; }

    NAK_UISpriteFrameMap* getUISpriteFrameMap() const { return frameMap_; }
    NAK_UIAttributeMap* getUIAttributeMap() const { return attributeMap_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    NAK_UIAssets() = default;

    NAK_UISpriteFrameMap* frameMap_ = nullptr;
    NAK_UIAttributeMap* attributeMap_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};

class NAK_UIAssetsCache {
public:
    // The cache, made on first use and never destroyed.
    static NAK_UIAssetsCache* sharedDirector();

    // The assets of `fileName`: parsed from directory + "/" + fileName on the first request,
    // the cached ones on every later request whatever the directory. Null, with one log line
    // naming the file, when the file is missing, not well-formed XML or has no attribute
    // section; such a failure is not cached. A file without a sprite-frame section gives
    // assets without a frame map (and a log line).
    NAK_UIAssets* createUIAssets(const std::string& directory, const std::string& fileName);
    // Parses bytes already read (the path only names them in log lines); nothing is cached.
    // Null (one log line) as createUIAssets.
    NAK_UIAssets* parseUIAssets(const char* bytes, size_t size, const std::string& directory,
                                const std::string& path);
    // The cached assets, or null.
    NAK_UIAssets* getUIAssets(const std::string& fileName) const;
    bool findUIAssets(const std::string& fileName) const;
    // Caches and retains the assets unless the name is cached already or they are null.
    void addUIAssets(const std::string& fileName, NAK_UIAssets* assets);
    // Releases and forgets the assets of the name; a name not cached changes nothing.
    void removeUIAssets(const std::string& fileName);
    // directory + "/" + each texture name of the file's sprite-frame section, in order (the
    // file is read each time, never cached). Empty, with one log line, for a file that is
    // missing, not well-formed or lacks the section.
    std::vector<std::string> getTexturePathList(const std::string& directory,
                                                const std::string& fileName);

    // The parsing steps.
    static NAK_UIAttribute createAttribute(const tinyxml2::XMLElement* element);
    static NAK_UIAttributeMap* createUIAttributeMap(const tinyxml2::XMLElement* section);
    static NAK_UISpriteFrameMap* createUISpriteFrameMap(const tinyxml2::XMLElement* section,
                                                        const std::string& directory);

private:
    NAK_UIAssetsCache() = default;

    std::map<std::string, NAK_UIAssets*> assets_;  // each retained
};

// The file name of a layout that exists for both screen heights: name + "_640x960.xml" when
// the window is exactly 960 high, name + "_640x1136.xml" otherwise.
std::string layoutFileNameForHeight(const std::string& name, float windowHeight);

}  // namespace nak2000
