// The process-wide table of sprite frames by name. Frames come from sheet descriptions (the
// property lists that texture packers write next to a sheet, formats 0 to 3) or are added one
// by one; a later frame of a name replaces the earlier one. The frames carry their texture's
// key; loading the texture is the drawing side's business. Game thread only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/spriteframe.h"

namespace engine {

class PropertyList;

class SpriteFrameCache {
public:
    // The process-wide cache, created on first use.
    static SpriteFrameCache* getInstance();

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds every frame of the sheet description `plist` (a path resolved through the file
    // search paths). The frames' texture key is the metadata's texture file name taken in
    // the description's folder, or, without one, the description's path with ".png" in
    // place of ".plist". A description loaded before and not removed since is not read
    // again (true). False, with a log line naming the file, when it cannot be read, is not
    // a property list, has an unknown format number or holds no frames; a malformed frame
    // entry is left out with a log line and the others are taken.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Retains `frame` under `name`, replacing (and releasing) a frame of that name. A null
    // frame or an empty name is refused with a log line.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name (or of that alias, as format 3 lists them), or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

    // Removes the frame of that name (and an alias of that name).
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames and aliases that the description `plist` added and that no later
    // frame of the same name has replaced; the description may then be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes every frame.
    void removeSpriteFrames();

private:
    struct Entry {
        SpriteFrame* frame;  // retained
        std::string file;    // the description it came from; empty when added by hand
    };
    struct Alias {
        std::string frameName;
        std::string file;
    };

    void put(const std::string& name, SpriteFrame* frame, const std::string& file);
    // Reads the frames of a parsed description; answers how many were added.
    std::size_t addFrames(const PropertyList& frames, int format, const std::string& textureKey,
                          const std::string& file);

    std::map<std::string, Entry> frames_;
    std::map<std::string, Alias> aliases_;
    std::set<std::string> loadedFiles_;
};

}  // namespace engine
