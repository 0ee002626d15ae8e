// Image::saveToPNG, read back through libpng's reading side.
#include <gtest/gtest.h>

#include <vector>

#include "drawing_fixture.h"
#include "engine/render/image.h"
#include "support/temp_folder.h"

namespace {

TEST(ImageSaveToPNG, WritesTheRGBAPixelsRowByRow) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    std::vector<uint8_t> pixels;
    // Pixel i is (40i, 255 - i, i, 100 + i), so the last one is (200, 250, 5, 105). No two pixels
    // are alike, and swapped rows or channels would show.
    for (int i = 0; i < 3 * 2; ++i) {
        pixels.insert(pixels.end(), {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i),
                                     static_cast<uint8_t>(i), static_cast<uint8_t>(100 + i)});
    }
    engine::Image image;
    // The final false marks the colours as straight, so they must come back unchanged although
    // their alpha is below 255.
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 3, 2, false));
    std::string path = folder.path() + "picture.png";
    ASSERT_TRUE(image.saveToPNG(path));
    int width = 0;
    int height = 0;
    std::vector<uint8_t> read;
    ASSERT_TRUE(enginetest::readPNG(path, &width, &height, &read));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(read, pixels);
}

TEST(ImageSaveToPNG, PremultipliedColoursAreWrittenPlain) {
    testsupport::TempFolder folder;
    const uint8_t pixel[4] = {64, 32, 0, 128};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 4, 1, 1, true));
    ASSERT_TRUE(image.saveToPNG(folder.path() + "p.png"));
    int width = 0;
    int height = 0;
    std::vector<uint8_t> read;
    ASSERT_TRUE(enginetest::readPNG(folder.path() + "p.png", &width, &height, &read));
    // PNG stores straight colours, so the writer divides by alpha: 64 * 255 / 128 = 127.5 gives
    // 128, and 32 * 255 / 128 = 63.75 gives 64. The alpha stays 128.
    EXPECT_EQ(read, (std::vector<uint8_t>{128, 64, 0, 128}));
}

TEST(ImageSaveToPNG, RefusesAnEmptyImageAndAnUnwritablePath) {
    testsupport::TempFolder folder;
    engine::Image empty;
    EXPECT_FALSE(empty.saveToPNG(folder.path() + "empty.png"));
    const uint8_t pixel[4] = {1, 2, 3, 4};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 4, 1, 1, false));
    EXPECT_FALSE(image.saveToPNG(folder.path() + "no/such/folder/p.png"));
    // Neither refusal may leave a file or a newly made folder behind.
    EXPECT_EQ(folder.entries().size(), 0u);
}

}  // namespace
