// The process-wide cache of read frame-and-bone animation files, keyed by the file name
// alone (not the folder): each file is read once while it is cached. Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace nak2000 {

class NAK_AnimationAssets;
class NAK_AnimationAssetsMap;

class NAK_AnimationAssetsCache : public engine::Ref {
public:
    // The cache, created on first use and kept until the process ends.
    static NAK_AnimationAssetsCache* sharedDirector();

    const char* getClassName() const override { return "NAK_AnimationAssetsCache"; }

    // The cached map of `file`, else the map read from folder + "/" + file and cached under
    // the file name. Null (and nothing cached) when the file cannot be read.
    NAK_AnimationAssetsMap* createAnimationAssetsMap(const std::string& folder,
                                                     const std::string& file);
    // The animation `name` of that file (read and cached when needed), or null.
    NAK_AnimationAssets* getAnimationAssets(const std::string& folder, const std::string& file,
                                            const std::string& name);
    // The cached map, or null.
    NAK_AnimationAssetsMap* getAnimationAssetsMap(const std::string& file) const;
    // Caches and retains a map under a new name; a null map or a cached name changes nothing.
    void pushAnimationAssetsMap(const std::string& file, NAK_AnimationAssetsMap* map);
    // Drops the entry and releases its map; an unknown name does nothing.
    void removeAssets(const std::string& file);
    void removeAllAssets();
    // folder + "/" + each name of the file's root image list, in list order, empty pieces
    // included. The file is not cached; empty when it cannot be read.
    std::vector<std::string> getTexturePathList(const std::string& folder,
                                                const std::string& file) const;

private:
    NAK_AnimationAssetsCache() = default;
    ~NAK_AnimationAssetsCache() override;

    std::map<std::string, NAK_AnimationAssetsMap*> maps_;  // each retained
};

}  // namespace nak2000
