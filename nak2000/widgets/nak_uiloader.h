// A box that shows one picture file chosen by base name and file kind, shrunk to fit and
// centred. The engine's texture cache keeps the picture until unLoad or destruction evicts
// it. Game thread only.
#pragma once

#include <string>

#include "nak2000/widgets/nak_uibasenodergba.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace engine {
class Sprite;
}

namespace nak2000 {

enum UILoaderType {
    kUILoaderJPG = 1,      // ".jpg"
    kUILoaderRGBAJPG = 2,  // ".webp"
    kUILoaderPNG = 3,      // ".png"
    kUILoaderPVR = 4,      // ".pvr"
    kUILoaderPVRCCZ = 5,   // ".pvr.ccz"
};

class NAK_UILoader : public NAK_UISprite, public NAK_UIBaseNodeRGBA {
public:
    // An empty loader of content size width x height (autoreleased).
    static NAK_UILoader* createWithSize(float width, float height);
    ~NAK_UILoader() override;
    const char* getClassName() const override { return "NAK_UILoader"; }

    // Shows baseName + the kind's ending. An empty base name (or a kind outside 1..5) removes
    // the picture; the same path again changes nothing. A file that does not load leaves an
    // empty sprite, and asking again for the same path does not retry.
    void loadImage(const std::string& baseName, int kind);
    void loadJPG(const std::string& baseName) { loadImage(baseName, kUILoaderJPG); }
    void loadRGBAJPG(const std::string& baseName) { loadImage(baseName, kUILoaderRGBAJPG); }
    void loadPNG(const std::string& baseName) { loadImage(baseName, kUILoaderPNG); }
    void loadPVR(const std::string& baseName) { loadImage(baseName, kUILoaderPVR); }
    void loadPVRCCZ(const std::string& baseName) { loadImage(baseName, kUILoaderPVRCCZ); }
    // Removes the picture and evicts its texture from the engine's cache.
    void unLoad();
    const std::string& getCurrentPath() const { return path_; }

    // The shown picture (the first child), or null.
    engine::Sprite* getChildSprite() const;
    // Shrinks the picture to fit (never enlarges) and centres it.
    void setDisplaySpritePosition(engine::Sprite* sprite);
    // Its own opacity and that of every direct child.
    void setOpacity(uint8_t opacity) override;

    // The file ending of a kind, or null outside 1..5.
    static const char* endingOf(int kind);

private:
    std::string path_;
};

}  // namespace nak2000
