/*
 * Keeps one read map per file name and hands it out again on later requests.
 * createAnimationAssetsMap looks in maps_, reads the file on a miss and stores the result;
 * getAnimationAssets adds a lookup by animation name on top. The cache holds one reference per
 * entry, so removal drops that one alone and a map retained elsewhere lives on.
 */
#include "nak2000/animation/nak_animationassetscache.h"

#include <tinyxml2.h>

#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/base/nak_animationxml.h"

namespace nak2000 {

NAK_AnimationAssetsCache* NAK_AnimationAssetsCache::sharedDirector() {
    // The pointer is never deleted, so the destructor does not run at process exit.
    static NAK_AnimationAssetsCache* cache = new NAK_AnimationAssetsCache;
    return cache;
}

NAK_AnimationAssetsCache::~NAK_AnimationAssetsCache() {
    removeAllAssets();
}

NAK_AnimationAssetsMap* NAK_AnimationAssetsCache::createAnimationAssetsMap(
    const std::string& folder, const std::string& file) {
    if (NAK_AnimationAssetsMap* cached = getAnimationAssetsMap(file)) return cached;
    NAK_AnimationAssetsMap* map = NAK_AnimationAssetsMap::create(folder, file);
    // A failed read arrives here as null and is not stored, so the next request for the file reads
    // it again.
    pushAnimationAssetsMap(file, map);
    return map;
}

NAK_AnimationAssets* NAK_AnimationAssetsCache::getAnimationAssets(const std::string& folder,
                                                                  const std::string& file,
                                                                  const std::string& name) {
    NAK_AnimationAssetsMap* map = createAnimationAssetsMap(folder, file);
    return map ? map->getAssets(name) : nullptr;
}

NAK_AnimationAssetsMap* NAK_AnimationAssetsCache::getAnimationAssetsMap(
    const std::string& file) const {
    auto found = maps_.find(file);
    return found == maps_.end() ? nullptr : found->second;
}

void NAK_AnimationAssetsCache::pushAnimationAssetsMap(const std::string& file,
                                                      NAK_AnimationAssetsMap* map) {
    if (!map || maps_.count(file)) return;
    map->retain();
    maps_[file] = map;
}

void NAK_AnimationAssetsCache::removeAssets(const std::string& file) {
    auto found = maps_.find(file);
    if (found == maps_.end()) return;
    NAK_AnimationAssetsMap* map = found->second;
    // The entry goes before the release, so code run by the map's destruction no longer finds it.
    maps_.erase(found);
    map->release();
}

void NAK_AnimationAssetsCache::removeAllAssets() {
    std::map<std::string, NAK_AnimationAssetsMap*> maps;
    // Swapping leaves maps_ empty before the first release, so the loop walks a local list that no
    // other method can change.
    maps.swap(maps_);
    for (auto& entry : maps) entry.second->release();
}

std::vector<std::string> NAK_AnimationAssetsCache::getTexturePathList(
    const std::string& folder, const std::string& file) const {
    std::vector<std::string> paths;
    tinyxml2::XMLDocument document;
    if (!readAnimationXML(folder + "/" + file, document)) return paths;
    for (const std::string& name :
         splitImageList(textAttribute(document.FirstChildElement(), "image"))) {
        paths.push_back(folder + "/" + name);
    }
    return paths;
}

}  // namespace nak2000
