// A hero cell filled from the fixture tables and drawn through the offscreen GL view: the
// icon, the quality frame over it, the career badge and a star bar of seven stars (two suns,
// three stars). The pictures are WebP files written for the test into a folder of its own;
// the frame is written as a screenshot beside the test program and probed where each part
// lies.
#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/encode.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/drawing_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"
#include "manager/cards/cardbase.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uidatamanager.h"
#include "ui/uidatamanager_fixture.h"

namespace {

using enginetest::looksLike;
using namespace nak2000;

// Four bytes in the order the WebP encoder's RGBA input takes them, with red first and alpha last.
struct Rgba {
    uint8_t r, g, b, a;
};

// A square picture of `size` pixels: `border` pixels of `edge` around `inside`.
bool writeWebP(const std::string& path, int size, int border, Rgba edge, Rgba inside) {
    // Rows are appended one after another with no padding, so a row takes size * 4 bytes, the
    // stride handed to the encoder below.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With size 100 and border 8, columns and rows 0 to 7 and 92 to 99 take the edge
            // colour. A border of 0 makes the test false for every pixel, giving one flat colour.
            const bool onEdge =
                x < border || y < border || x >= size - border || y >= size - border;
            const Rgba c = onEdge ? edge : inside;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    uint8_t* encoded = nullptr;
    // Lossless coding keeps the opaque colours exact for the probes. The encoder allocates the
    // output itself and returns 0 on failure; the buffer must go back through WebPFree.
    const size_t bytes = WebPEncodeLosslessRGBA(pixels.data(), size, size, size * 4, &encoded);
    if (bytes == 0) return false;
    FILE* file = fopen(path.c_str(), "wb");
    // A failed open skips the write, and a short write counts as failure. Both still reach the
    // WebPFree below.
    const bool written = file && fwrite(encoded, 1, bytes, file) == bytes;
    if (file) fclose(file);
    WebPFree(encoded);
    return written;
}

// Redirects the shared file lookup to a private folder for the length of one test. The fixture
// tables are members, so they exist before SetUp and outlive TearDown.
class UIDataDrawingTest : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The process id keeps test programs running at the same time out of each other's folders.
        folder =
            std::filesystem::temp_directory_path() / ("kesra_uidata_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "itemicon");
        // The search paths belong to a shared instance, so they are saved before being replaced
        // and put back in TearDown.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({folder.string() + "/"});
        useFrame(200, 200, 200, 200);
        scene = engine::Scene::create();
    }
    void TearDown() override {
        DrawingTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::filesystem::remove_all(folder, ignored);
    }
    std::string picture(const std::string& name) const {
        return (folder / "itemicon" / (name + ".webp")).string();
    }

    std::filesystem::path folder;
    std::vector<std::string> savedPaths;
    engine::Scene* scene = nullptr;
    uidatatest::FixtureTables tables;
};

TEST_F(UIDataDrawingTest, AHeroCellWithFrameCareerAndSuns) {
    // Hero 1001 of the fixture: small icon 403, quality 4, career 3.
    const Rgba clear{0, 0, 0, 0};
    ASSERT_TRUE(writeWebP(picture("403"), 100, 0, {220, 0, 0, 255}, {220, 0, 0, 255}));
    // The clear middle leaves just an 8 pixel rim, so the icon shows through at the centre.
    ASSERT_TRUE(writeWebP(picture("img_item_4"), 100, 8, {0, 0, 230, 255}, clear));
    ASSERT_TRUE(writeWebP(picture("img_career3"), 20, 0, {0, 200, 0, 255}, {0, 200, 0, 255}));

    NAK_UIContainer* cell = NAK_UIContainer::create();
    // This offset is part of each probe below: a point at (x, y) in the cell is read at (50 + x,
    // 50 + y).
    cell->setPosition(50, 50);
    auto addLoader = [cell](const std::string& name, float size, float x, float y) {
        NAK_UILoader* loader = NAK_UILoader::createWithSize(size, size);
        loader->setUIName(name);
        loader->setPosition(x, y);
        cell->addChild(loader);
    };
    // The icon and frame loaders share place and size, and the frame is added second so that its
    // rim lies over the icon.
    addLoader("loader_icon", 100, 0, 0);
    addLoader("loader_iconbottom", 100, 0, 0);
    addLoader("loader_career", 20, 0, 80);
    NAK_UIContainer* bar = NAK_UIContainer::create();
    bar->setUIName("mc_starbar");
    bar->setPosition(0, -30);
    cell->addChild(bar);
    // Each slot holds a star and a sun at the same spot, so the colour read there tells which of
    // them the fill left visible.
    for (int i = 0; i < 5; ++i) {
        NAK_UIContainer* slot = NAK_UIContainer::create();
        slot->setUIName("mc_star_" + std::to_string(i));
        slot->setPosition(i * 20, 0);
        bar->addChild(slot);
        // The colour is read as alpha, red, green, blue: 0xFFFFFF00 is opaque yellow, and
        // 0xFFFF8000 below is (255, 128, 0).
        NAK_ColorImage* star = NAK_ColorImage::create(0xFFFFFF00, 16, 16);
        star->setUIName("mc_onestar");
        slot->addChild(star);
        NAK_ColorImage* sun = NAK_ColorImage::create(0xFFFF8000, 16, 16);
        sun->setUIName("mc_onesun");
        slot->addChild(sun);
    }
    scene->addChild(cell);

    HeroCard card;
    // Seven stars over five slots: 7 - 5 = 2 slots show suns and the other three show stars.
    card.info.set_star(7);
    card.info.set_level(3);
    tables.data->fillHeroContainer(
        cell, &card, Table_Manager::getInstance()->getTable_heroInfo(1001), IMG_SIZE_SMALL, false);
    drawFrame(scene);
    const std::string path = enginetest::programFolder() + "ui_uidata_herocell.png";
    // Saved before the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    EXPECT_TRUE(looksLike(pixelAt(100, 100), 220, 0, 0)) << pixelAt(100, 100);  // icon
    // (53, 100) is (3, 50) in the cell, inside the left rim; (146, 60) is (96, 10), inside the
    // right one.
    EXPECT_TRUE(looksLike(pixelAt(53, 100), 0, 0, 230)) << pixelAt(53, 100);    // frame
    EXPECT_TRUE(looksLike(pixelAt(146, 60), 0, 0, 230)) << pixelAt(146, 60);
    // (10, 90) in the cell is the badge's centre and lies inside the rim, so without the badge the
    // red icon would show.
    EXPECT_TRUE(looksLike(pixelAt(60, 140), 0, 200, 0)) << pixelAt(60, 140);  // career
    // The bar: suns in slots 0 and 1, stars in 2 to 4.
    for (int i = 0; i < 5; ++i) {
        // Slot i starts at x = 50 + 20 * i and y = 50 - 30 = 20; adding half of the 16 pixel
        // picture gives its centre, (98, 28) for slot 2.
        const enginetest::Pixel p = pixelAt(58 + i * 20, 28);
        if (i < 2) {
            EXPECT_TRUE(looksLike(p, 255, 128, 0)) << i << " " << p;
        } else {
            EXPECT_TRUE(looksLike(p, 255, 255, 0)) << i << " " << p;
        }
    }
    // The texture cache is shared and keyed by relative path, so a later test asking for the same
    // names could otherwise be given these pictures.
    for (const char* name : {"403", "img_item_4", "img_career3"})
        engine::TextureCache::getInstance()->removeTextureForKey("itemicon/" + std::string(name) +
                                                                 ".webp");
}

}  // namespace
