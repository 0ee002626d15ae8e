// One frame-and-bone animation file read whole: its animations by name and the texture
// handles of its image list, each held once by the map. Dropping the map releases the
// animations and gives the texture handles up. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace nak2000 {

class NAK_AnimationAssets;

class NAK_AnimationAssetsMap : public engine::Ref {
public:
    // Reads folder + "/" + file, loads its images (relative to the folder) and builds every
    // animation (autoreleased). Null, with one log line naming the file, when the file cannot
    // be read, is not XML or has no root element.
    static NAK_AnimationAssetsMap* create(const std::string& folder, const std::string& file);

    ~NAK_AnimationAssetsMap() override;
    const char* getClassName() const override { return "NAK_AnimationAssetsMap"; }

    // The animation of that name, or null.
    NAK_AnimationAssets* getAssets(const std::string& name) const;
    // Stores and retains the assets under a new name; a name already present keeps its
    // assets, and null assets change nothing.
    void putAssets(const std::string& name, NAK_AnimationAssets* assets);
    std::map<std::string, NAK_AnimationAssets*> getMapData() const { return assets_; }
    // The smallest animation name in byte order, or the empty text when there is none.
    std::string getFirstAssetsName() const;
    // The texture handles' ids in texture-number order.
    const std::vector<uint64_t>& getTextureIDs() const { return textureIDs_; }

private:
    NAK_AnimationAssetsMap() = default;
    bool read(const std::string& folder, const std::string& file);

    std::map<std::string, NAK_AnimationAssets*> assets_;  // each retained
    std::vector<uint64_t> textureIDs_;                    // each handle retained once
};

}  // namespace nak2000
