// The data of one keyframe action animation file: its size and frame count, its frames by
// number and the sprite frames its objects show, by name. Releasing it takes every image it
// loaded out of the engine's texture cache. Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace tinyxml2 {
class XMLElement;
}

namespace nak2000 {

class NAK_ActionFrame;

class NAK_ActionAnimationAssets : public engine::Ref {
public:
    // Reads folder + "/" + file, its images taken from the folder (autoreleased). Null, with
    // one log line naming the file, when the file cannot be read, is not XML or has no root.
    static NAK_ActionAnimationAssets* create(const std::string& folder, const std::string& file);
    ~NAK_ActionAnimationAssets() override;
    const char* getClassName() const override { return "NAK_ActionAnimationAssets"; }

    int getTotalFrames() const { return totalFrames_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The frame stored under that number, or null.
    NAK_ActionFrame* getActionFrame(int frame) const;
    // The sprite frame of that name, or null.
    engine::SpriteFrame* getSpriteFrame(const std::string& name) const;
    const std::string& getFolder() const { return folder_; }
    // folder + "/" + each name of the image list, in list order.
    const std::vector<std::string>& getTexturePaths() const { return texturePaths_; }

private:
    NAK_ActionAnimationAssets() = default;
    bool read(const std::string& folder, const std::string& file);
    void createActionFrameMap(const tinyxml2::XMLElement* frames);
    void createSpriteFrameMap(const tinyxml2::XMLElement* sprites);
    // One log line per object name that has neither a colour nor a sprite frame.
    void reportObjectsWithoutPicture(const std::string& path) const;

    std::string folder_;
    int totalFrames_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::map<int, NAK_ActionFrame*> frames_;                    // each retained
    std::map<std::string, engine::SpriteFrame*> spriteFrames_;  // each retained
    std::vector<std::string> texturePaths_;
};

}  // namespace nak2000
