/*
 * Passes image files from the game thread to a worker and back through state guarded by one mutex.
 * A job waits in `queued_`, is marked by `decoding_` while the worker handles it without the lock,
 * and ends in `ready_` until `step` delivers it. The image's one reference travels along: `step`
 * releases it after the callback, and the destructor releases those still waiting.
 */
#include "engine/render/asyncimageloader.h"

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/texturecache.h"

namespace engine {

AsyncImageLoader::AsyncImageLoader()
    : AsyncImageLoader([](const std::string& key, Image* image) {
          TextureCache::getInstance()->addImage(image, key);
      }) {}

AsyncImageLoader::AsyncImageLoader(Delivery delivery) : delivery_(std::move(delivery)) {}

AsyncImageLoader::~AsyncImageLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    // The join happens without the lock, which the worker needs to see `stopping_`. A decode under
    // way is finished first and may still add to `ready_`, so that list is released only
    // afterwards.
    if (worker_.joinable()) worker_.join();
    for (auto& result : ready_) result.second->release();
}

bool AsyncImageLoader::readPVRFile(const std::string& path, std::vector<uint8_t>& data) {
    if (!FileUtils::getInstance()->getFileData(path, data) || data.empty()) {
        log("[AsyncImageLoader::readPVRFile] %s cannot be read", path.c_str());
        data.clear();
        return false;
    }
    return true;
}

Image* AsyncImageLoader::decodeImageFile(const std::string& path) {
    auto* image = new Image;
    if (!image->initWithImageFile(path)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool AsyncImageLoader::loadAsync(const std::string& path, const std::string& key) {
    if (path.empty()) {
        log("[AsyncImageLoader::loadAsync] refused an empty path (key \"%s\")", key.c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            log("[AsyncImageLoader::loadAsync] %s refused: the loader is shutting down",
                path.c_str());
            return false;
        }
        queued_.emplace_back(path, key);
        // Started under the lock, so two simultaneous first loads cannot both create a thread. The
        // new thread waits in `run` until this block ends.
        if (!worker_.joinable()) worker_ = std::thread(&AsyncImageLoader::run, this);
    }
    changed_.notify_all();
    return true;
}

void AsyncImageLoader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Tested before the queue is touched, so stopping abandons waiting jobs instead of
        // finishing them.
        if (stopping_) return;
        std::pair<std::string, std::string> job = std::move(queued_.front());
        queued_.pop_front();
        // Set before unlocking, so a job that has left the queue still counts as pending and
        // waiters do not see the loader as idle.
        decoding_ = true;
        // Decoding without the lock lets `loadAsync` and `step` proceed meanwhile.
        lock.unlock();
        Image* image = decodeImageFile(job.first);
        lock.lock();
        decoding_ = false;
        if (image != nullptr) ready_.emplace_back(std::move(job.second), image);
        changed_.notify_all();
    }
}

std::size_t AsyncImageLoader::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.size() + (decoding_ ? 1 : 0) + ready_.size();
}

bool AsyncImageLoader::waitUntilDecoded(std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Images in `ready_` are not considered, so this can answer true while `step` still has work.
    return changed_.wait_for(lock, limit, [this] { return queued_.empty() && !decoding_; });
}

bool AsyncImageLoader::addPVRData(const std::string& key, const uint8_t* data, std::size_t size,
                                  const std::string& name) {
    auto* image = new Image;
    // The second half runs only after a successful decode, so the callback does not see a failed
    // image. The local reference is dropped either way.
    const bool ok = image->initWithImageData(data, size, name) && addImage(key, image);
    image->release();
    return ok;
}

bool AsyncImageLoader::addImage(const std::string& key, Image* image) {
    if (image == nullptr) {
        log("[AsyncImageLoader::addImage] refused a null image for \"%s\"", key.c_str());
        return false;
    }
    if (delivery_) delivery_(key, image);
    return true;
}

std::size_t AsyncImageLoader::step(std::size_t limit) {
    if (delivering_) return 0;
    delivering_ = true;
    std::size_t delivered = 0;
    while (delivered < limit) {
        std::pair<std::string, Image*> result;
        {
            // The lock covers only the removal. The callback runs without it and may therefore
            // call `loadAsync` or `pendingCount` without deadlock. With three images ready, a
            // limit of 2 delivers two and leaves the third for a later call.
            std::lock_guard<std::mutex> lock(mutex_);
            if (ready_.empty()) break;
            result = std::move(ready_.front());
            ready_.pop_front();
        }
        changed_.notify_all();
        addImage(result.first, result.second);
        result.second->release();
        ++delivered;
    }
    delivering_ = false;
    return delivered;
}

}  // namespace engine
