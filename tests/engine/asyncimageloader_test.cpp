/*
 * Checks that image files are decoded on a worker thread while the results reach their receiver on
 * the thread that calls step. Most tests pass a recording callback in place of the texture cache,
 * wait for the decoding to finish and then step by hand or from a frame hook. The others cover the
 * static decoding calls that a caller may run on its own thread, the loader's destruction with
 * work outstanding, and the default loader that feeds the shared texture cache.
 */
#include "engine/render/asyncimageloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine_fixture.h"

namespace {

using engine::AsyncImageLoader;
using engine::Image;
using enginetest::EngineTest;

std::string fixture(const std::string& name) {
    return std::string(KESRA_TEST_DATA_DIR) + "/images/" + name;
}

// An upper limit for slow machines, not a delay: the tests assert that the decoding finishes
// within it.
constexpr std::chrono::seconds kPatience(20);

// What the texture cache's "add under a key" would receive.
struct Delivered {
    std::string key;
    int width;
    std::thread::id thread;
    // Read while the callback runs, since the loader may drop the image right after it.
    unsigned int references;
};

class AsyncImageLoaderTest : public EngineTest {
protected:
    AsyncImageLoader::Delivery recorder() {
        // The lambda holds the fixture by pointer, which works because each loader is local to a
        // test body and ends before the fixture. It copies values out of the image and keeps no
        // pointer to it.
        return [this](const std::string& key, Image* image) {
            delivered.push_back(
                {key, image->getWidth(), std::this_thread::get_id(), image->getReferenceCount()});
        };
    }
    std::vector<Delivered> delivered;
};

TEST_F(AsyncImageLoaderTest, ImagesDecodedOnTheWorkerArriveOnTheGameThreadStep) {
    AsyncImageLoader loader(recorder());
    // The hook refers to the local loader, so it has to be removed before the loader leaves scope.
    const int hook = director()->addFrameHook([&loader] { loader.step(1); });
    ASSERT_TRUE(loader.loadAsync(fixture("rgba.png"), "uis/rgba.png"));
    ASSERT_TRUE(loader.loadAsync(fixture("halves.jpg"), "uis/halves.jpg"));
    ASSERT_TRUE(loader.loadAsync(fixture("v2_rgba8888.pvr.ccz"), "uis/sheet.pvr.ccz"));
    ASSERT_TRUE(loader.waitUntilDecoded(kPatience));
    EXPECT_TRUE(delivered.empty());  // nothing before the game thread's step
    // Images that are decoded but not yet delivered still count as pending.
    EXPECT_EQ(loader.pendingCount(), 3u);

    runFrames(1);
    ASSERT_EQ(delivered.size(), 1u);  // one a frame, as the hook asks
    runFrames(2);
    director()->removeFrameHook(hook);

    ASSERT_EQ(delivered.size(), 3u);
    // Deliveries follow the order of the requests, though the three files differ in format.
    EXPECT_EQ(delivered[0].key, "uis/rgba.png");
    EXPECT_EQ(delivered[0].width, 3);
    EXPECT_EQ(delivered[1].key, "uis/halves.jpg");
    EXPECT_EQ(delivered[1].width, 16);
    EXPECT_EQ(delivered[2].key, "uis/sheet.pvr.ccz");
    EXPECT_EQ(delivered[2].width, 2);
    for (const Delivered& d : delivered) {
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        EXPECT_EQ(d.references, 1u);  // lent by the loader, which releases it afterwards
    }
    EXPECT_EQ(loader.pendingCount(), 0u);
}

TEST_F(AsyncImageLoaderTest, AFileThatDoesNotDecodeIsDroppedAndTheRestArrive) {
    AsyncImageLoader loader(recorder());
    // Capturing starts before the first request because the worker may log at any moment after it,
    // and ends after the wait so that both messages are in.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loader.loadAsync(fixture("missing.png"), "missing"));
    ASSERT_TRUE(loader.loadAsync(fixture("v2_pvrtc4.pvr"), "pvrtc"));
    ASSERT_TRUE(loader.loadAsync(fixture("rgb.png"), "rgb"));
    ASSERT_TRUE(loader.waitUntilDecoded(kPatience));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("missing.png"), std::string::npos);
    EXPECT_NE(logged.find("v2_pvrtc4.pvr"), std::string::npos);
    // step returns the number of images delivered. The two files that failed are not counted and
    // do not hold up the third.
    EXPECT_EQ(loader.step(), 1u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].key, "rgb");
    EXPECT_EQ(loader.step(), 0u);
    // An empty path is turned down at the request itself, before any decoding.
    EXPECT_FALSE(loader.loadAsync("", "empty"));
}

TEST_F(AsyncImageLoaderTest, PvrBytesReadOnAWorkerAndImagesDecodedThereAreAddedUnderTheirKey) {
    // The worker half, as the start-up preloader runs it on its own thread.
    std::vector<uint8_t> pvr;
    Image* png = nullptr;
    std::thread worker([&] {
        AsyncImageLoader::readPVRFile(fixture("v3_rgb565.pvr"), pvr);
        png = AsyncImageLoader::decodeImageFile(fixture("rgba.png"));
    });
    // The join must come before the results are read: it makes the worker's writes to pvr and png
    // visible here.
    worker.join();
    ASSERT_FALSE(pvr.empty());
    ASSERT_NE(png, nullptr);
    // The caller owns this one reference and gives it back below, after addImage, which does not
    // take it over.
    EXPECT_EQ(png->getReferenceCount(), 1u);

    // The game-thread half.
    AsyncImageLoader loader(recorder());
    EXPECT_TRUE(loader.addPVRData("uis/a.pvr", pvr.data(), pvr.size(), "uis/a.pvr"));
    EXPECT_TRUE(loader.addImage("uis/b.png", png));
    png->release();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].key, "uis/a.pvr");
    EXPECT_EQ(delivered[0].width, 2);
    EXPECT_EQ(delivered[1].key, "uis/b.png");
    EXPECT_EQ(delivered[1].width, 3);

    testing::internal::CaptureStderr();
    // Starts with contents, to show that a failed read empties the vector and leaves no old bytes
    // behind.
    std::vector<uint8_t> missing = {1, 2, 3};
    EXPECT_FALSE(AsyncImageLoader::readPVRFile(fixture("missing.pvr"), missing));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(AsyncImageLoader::decodeImageFile(fixture("missing.png")), nullptr);
    // One byte short is enough for the data to be refused, and the log must name the key.
    pvr.resize(pvr.size() - 1);
    EXPECT_FALSE(loader.addPVRData("uis/cut.pvr", pvr.data(), pvr.size(), "uis/cut.pvr"));
    EXPECT_FALSE(loader.addImage("uis/null.png", nullptr));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("uis/cut.pvr"), std::string::npos);
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(AsyncImageLoaderTest, DestroyingTheLoaderJoinsItsWorkerAndDropsWhatWasNotDelivered) {
    {
        AsyncImageLoader loader(recorder());
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(loader.loadAsync(fixture("halves.jpg"), "k" + std::to_string(i)));
        }
        // There is no wait before this step, so how many of the 20 images are ready depends on the
        // worker. The checks below therefore hold for any number, including none.
        loader.step();
    }
    // Whatever was delivered before the end came through whole; nothing arrives later.
    for (const Delivered& d : delivered) EXPECT_EQ(d.width, 16);
    const std::size_t count = delivered.size();
    // Gives a late delivery two frames in which to show itself.
    runFrames(2);
    EXPECT_EQ(delivered.size(), count);
}

TEST(AsyncImageLoaderTextures, TheDefaultLoaderAddsTexturesToTheSharedCache) {
    // The cache is shared by the whole process, so an entry left under this key would make the
    // null check below fail.
    engine::TextureCache::getInstance()->removeTextureForKey("uis/async-rgba.png");
    engine::AsyncImageLoader loader;
    ASSERT_TRUE(loader.loadAsync(fixture("rgba.png"), "uis/async-rgba.png"));
    ASSERT_TRUE(loader.waitUntilDecoded(std::chrono::seconds(10)));
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("uis/async-rgba.png"), nullptr)
        << "the texture is added on the game thread's step";
    EXPECT_EQ(loader.step(), 1u);
    EXPECT_NE(engine::TextureCache::getInstance()->textureForKey("uis/async-rgba.png"), nullptr);
    // Leaves the shared cache without this test's entry for whatever runs next.
    engine::TextureCache::getInstance()->removeTextureForKey("uis/async-rgba.png");
}

}  // namespace
