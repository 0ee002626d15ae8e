// Preloads the images of a list of frame-and-bone animation files into the engine's texture
// cache, one image per widget-timer tick so that decoding is spread over frames, then reads
// the files into the animation cache and tells its owner. Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace nak2000 {

class NAK_AnimationAssetsLoader : public engine::Ref {
public:
    // Images and files are taken from `folder`.
    explicit NAK_AnimationAssetsLoader(const std::string& folder);
    // Removes a pending timer, so that no tick reaches a loader that is gone.
    ~NAK_AnimationAssetsLoader() override;
    const char* getClassName() const override { return "NAK_AnimationAssetsLoader"; }

    // Called with the loader when every file is in the cache; the target is not retained.
    void setLoadCompleteHandler(engine::Ref* target, engine::SelCallFuncO handler);
    // Keeps the files, collects the non-empty names of their image lists and starts loading.
    void loadArray(const std::vector<std::string>& files);
    // Starts the one-tick timer that loads the next image.
    void load();
    void onTimerComplete(uint64_t timerID);
    // Reads every file into the process-wide cache, then calls the handler.
    void onLoadComplete();

    const std::vector<std::string>& getFiles() const { return files_; }
    // The image names still to load.
    const std::deque<std::string>& getPendingImages() const { return images_; }

private:
    std::string folder_;
    std::vector<std::string> files_;
    std::deque<std::string> images_;
    engine::Ref* target_ = nullptr;
    engine::SelCallFuncO handler_ = nullptr;
    uint64_t timerID_ = 0;
};

}  // namespace nak2000
