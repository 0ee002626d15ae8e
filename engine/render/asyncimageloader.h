// Image decoding off the game thread, with the hand-over on it. The worker half reads PVR
// files and decodes image files (`readPVRFile`, `decodeImageFile`, both callable from any
// thread, and the loader's own worker thread behind `loadAsync`); it touches no GL and no
// texture table. The game-thread half (`addPVRData`, `addImage`, `step`) gives each decoded
// image with its key to the delivery callback, which adds the texture under that key.
// Destroying the loader stops its worker, joins it and drops results not yet delivered.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class AsyncImageLoader {
public:
    // Called on the game thread with a key and its decoded image. The image is lent for the
    // call: the callee retains it to keep it.
    using Delivery = std::function<void(const std::string& key, Image* image)>;

    explicit AsyncImageLoader(Delivery delivery);
    // Delivers into the shared texture cache: each image becomes the texture under its key.
    AsyncImageLoader();
    ~AsyncImageLoader();
    AsyncImageLoader(const AsyncImageLoader&) = delete;
    AsyncImageLoader& operator=(const AsyncImageLoader&) = delete;

    // --- Any thread ---
    // Reads the whole file that `path` resolves to through the search paths into `data`.
    // False (logged, `data` empty) when it is missing, unreadable or empty.
    static bool readPVRFile(const std::string& path, std::vector<uint8_t>& data);
    // Decodes the image file into a new image that the caller owns (one reference, not
    // autoreleased, so that a worker thread may call it). Null (logged) when the file is
    // missing or does not decode.
    static Image* decodeImageFile(const std::string& path);
    // Queues `path` for the loader's worker thread, which decodes it; `step` then delivers
    // the image under `key`. A file that does not decode is logged and dropped. False
    // (logged) for an empty path or a loader that is shutting down.
    bool loadAsync(const std::string& path, const std::string& key);
    // Files queued or decoding, plus images waiting for `step`.
    std::size_t pendingCount() const;
    // Blocks until every queued file has been decoded or dropped, or `limit` has passed;
    // answers whether the worker is idle. For hosts without a frame loop, and tests.
    bool waitUntilDecoded(std::chrono::milliseconds limit) const;

    // --- Game thread ---
    // Decodes PVR bytes that `readPVRFile` read and delivers the image under `key`. False
    // (logged, nothing delivered) when they do not decode; `name` is for the log line.
    bool addPVRData(const std::string& key, const uint8_t* data, std::size_t size,
                    const std::string& name);
    // Delivers an image decoded by `decodeImageFile` under `key`; false for a null image.
    bool addImage(const std::string& key, Image* image);
    // Delivers at most `limit` images that the worker has decoded, in the order it finished
    // them; answers how many. A call from inside the delivery delivers nothing.
    std::size_t step(std::size_t limit = std::numeric_limits<std::size_t>::max());

private:
    void run();

    const Delivery delivery_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;  // signalled under mutex_ on every change below
    std::deque<std::pair<std::string, std::string>> queued_;  // guarded by mutex_; path, key
    bool decoding_ = false;                                   // guarded by mutex_
    std::deque<std::pair<std::string, Image*>> ready_;  // guarded by mutex_; key, retained image
    bool stopping_ = false;                             // guarded by mutex_
    std::thread worker_;                                // started under mutex_ by the first load
    bool delivering_ = false;                           // game thread only
};

}  // namespace engine
