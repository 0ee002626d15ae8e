// The shop's goods list "ui_shopbuy" (ShopBuyComponent) of 200 rows on the offscreen GL view
// at 640 x 960, from the placeholder layout files of the build folder: each iteration makes
// the screen through the screen factory, builds its layout and its 200 cards (every card is
// built: a plain scroll list, no cell reuse), fills them (names with bundles and limits
// through the reminder record, the quality frame, the item's own icon and the seal of a shipped
// set, prices with their steps, half of them discounted) and draws the first frame; then, in
// the same iteration, the same layouts alone (one UI_buy and 200 UI_shopsell_cell) are built.
// Both read the screen's layout file afresh (the screen's destructor drops it from the cache,
// and the baseline drops it too) and find the cards' file cached, as the game does: it reads
// that file at the first showing and keeps it. Each of the 200 items has an icon of its own, as a
// shop shown for the first time shows them: none is in the texture cache when the screen is made
// (the cards' loaders evict their pictures when the screen goes, the shared quality frames and
// seals with them, and the bench drops the icons again outside the timed part). A loader's pixels
// are decoded when its picture is first drawn, so the first frame decodes those of the cards in
// sight. Both sides are timed by the game thread's CPU clock (the frame's wall time on software GL
// follows the machine's load). Counters: "screen_ms" (with its first frame), "frame_ms" (that
// frame's part of it), "layouts_ms", "ratio", the screen over the layouts alone (goal: within 1.5),
// "wall_ratio" the same by the wall clock; "icons_ms", the 200 icons decoded alone (timed apart
// in each iteration), what decoding every card's icon at once would add. The tables are parsed
// once per process, so the program runs any number of repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle_bench_rows.h"
#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/glview.h"
#include "engine/render/texturecache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "flat_pictures.h"
#include "layouts/UI_buy.h"
#include "layouts/UI_shopsell_cell.h"
#include "manager/features/othersmanager.h"
#include "proto/massive.pb.h"
#include "screen_stage.h"
#include "screens/shop/shopbuycomponent.h"
#include "thread_cpu.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr int kRows = 200;
constexpr int kFirstRow = 70001;
constexpr int kFirstIcon = 9001;

std::string iconName(int row) {
    return std::to_string(kFirstIcon + row);
}

// 200 shop rows selling 200 items: both currencies, bundles of 1 and 10, a VIP limit on
// every third, price steps; a running discount on every other item. The tables are parsed on
// the first call only (a table parsed again would hold its rows twice); the discounts are set
// on every call.
void loadShopRows() {
    static bool parsed = false;
    std::string items = "header\nheader\nheader\n";
    std::string rows = "header\nheader\nheader\n";
    OthersManager* others = OthersManager::getInstance();
    others->getDiscountInfo().goods.clear();
    for (int i = 0; i < kRows; ++i) {
        const std::string id = std::to_string(kFirstRow + i);
        items += battlebench::tableRow(18, {{0, id},
                                            {1, "Goods " + id},
                                            {3, std::to_string(1 + i % 5)},
                                            {14, iconName(i)},
                                            {16, "A thing to buy"}});
        rows += battlebench::tableRow(11, {{0, id},
                                           {1, "2"},
                                           {2, id},
                                           {3, std::to_string(i % 4)},
                                           {4, i % 2 ? "2" : "1"},
                                           {5, "100"},
                                           {6, i % 3 ? "1" : "10"},
                                           {7, i % 3 == 1 ? "0:0_3:5" : ""},
                                           {8, "5"},
                                           {9, "150"}});
        if (i % 2 == 0) {
            massive::disc_goods_data entry;
            entry.set_id(static_cast<uint32_t>(kFirstRow + i));
            entry.set_discount(80);
            others->getDiscountInfo().goods[entry.id()] = entry;
        }
    }
    if (!parsed) {
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData("item.txt", items);
        tables->parseTXTData("shopsell.txt", rows);
        parsed = true;
    }
    others->discountOpen = true;
}

// The pictures the cards load (quality frames, the 200 icons, the seals), flat colours, in a
// fresh folder; empty on failure. The game ships them, so none is looked for in vain.
std::string writePictures() {
    std::vector<std::string> names;
    for (int i = 0; i < kRows; ++i) names.push_back(iconName(i));
    for (int i = 1; i <= 5; ++i) names.push_back("img_miditem_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("img_itemseal_" + std::to_string(i));
    return benchpictures::writeFlat("shop-buy", names, 64, 64, 180);
}

using benchpictures::secondsSince;

std::string iconPath(int row) {
    return "itemicon/" + iconName(row) + ".webp";
}

// The icons' textures dropped, so the next showing finds none of them cached.
void dropIcons() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (int i = 0; i < kRows; ++i) textures->removeTextureForKey(iconPath(i));
}

using benchcpu::threadSeconds;

// The 200 icons decoded alone into the texture cache, as the cache decodes a file at once,
// and dropped again; the game thread's seconds the decoding took.
double decodeIcons() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const double start = threadSeconds();
    for (int i = 0; i < kRows; ++i) textures->addImage(iconPath(i));
    const double seconds = threadSeconds() - start;
    dropIcons();
    return seconds;
}

using screenbench::Times;

// The screen as the screen manager makes it on a first showing, its list built as the
// showing's rebuild builds it, drawn once; the seconds of that frame are added to `frame`.
// False when the factory or the layouts failed.
bool buildScreen(engine::Scene* scene, Times& frame) {
    UICompoment* screen = screenbench::makeScreen(ShopBuyComponent::kScreenName);
    if (screen == nullptr) return false;
    screen->onShow();
    auto* list = dynamic_cast<ShopBuyComponent*>(screen);
    if (list) list->delayUpdate(0);
    scene->addChild(screen);
    screen->release();
    screenbench::drawTimedFrame(kFrame, frame);
    const bool built = list != nullptr && list->getList().getRows().size() == kRows;
    screen->removeFromParent();
    engine::AutoreleasePool::shared().drain();
    return built;
}

void BM_ShopBuyList(benchmark::State& state) {
    std::unique_ptr<engine::GLView> view = engine::GLView::createOffscreen(kWidth, kHeight);
    if (!view) {
        state.SkipWithError("no offscreen GL ES 2.0 context");
        return;
    }
    const std::string pictures = writePictures();
    if (pictures.empty()) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    screenbench::startStage(view.get(), kWidth, kHeight, pictures);
    engine::Director* director = engine::Director::getInstance();
    loadShopRows();

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    // One of each first: the font is loaded once for the run, and the cards' layout file read
    // and kept, as at the game's first showing.
    constexpr screenbench::CellFile kCardFile = screenbench::CellFile::kKept;
    Times frame;
    if (!buildScreen(scene, frame) ||
        !screenbench::buildLayouts<UI_buy, UI_shopsell_cell>(kRows, kCardFile)) {
        state.SkipWithError("the screen or the layouts were not built from the layout files");
        return;
    }

    dropIcons();
    frame = Times();
    Times screen, layouts;
    double iconSeconds = 0;
    for (auto _ : state) {
        double cpu = threadSeconds();
        auto start = std::chrono::steady_clock::now();
        if (!buildScreen(scene, frame)) {
            state.SkipWithError("the screen did not list the 200 rows");
            break;
        }
        screen.cpu += threadSeconds() - cpu;
        screen.wall += secondsSince(start);
        dropIcons();
        iconSeconds += decodeIcons();
        cpu = threadSeconds();
        start = std::chrono::steady_clock::now();
        if (!screenbench::buildLayouts<UI_buy, UI_shopsell_cell>(kRows, kCardFile)) {
            state.SkipWithError("the layouts were not built");
            break;
        }
        layouts.cpu += threadSeconds() - cpu;
        layouts.wall += secondsSince(start);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["screen_ms"] = screen.cpu / runs * 1e3;
    state.counters["layouts_ms"] = layouts.cpu / runs * 1e3;
    state.counters["frame_ms"] = frame.cpu / runs * 1e3;
    state.counters["ratio"] = screen.cpu / layouts.cpu;
    state.counters["wall_ratio"] = screen.wall / layouts.wall;
    state.counters["icons_ms"] = iconSeconds / runs * 1e3;

    UI_shopsell_cell::disposeUIAssets();
    screenbench::endStage();
    OthersManager::getInstance()->discountOpen = false;
    OthersManager::getInstance()->getDiscountInfo().goods.clear();
    engine::FileUtils::removeDirectoryTree(pictures);
}
BENCHMARK(BM_ShopBuyList)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
