// Loading a layout of 500 elements into built widgets — parsing the file into its entries and
// sprite frames, then building every element with its factory as a screen's layout class
// does — against parsing the same bytes with tinyxml2 alone.
//
// BM_LayoutAgainstBaseline reports time_ratio (load and build over the bare parse; goal within
// 3). The layout mixes the kinds a screen holds: pictures, colour rectangles, buttons, image
// loaders, click areas and big images of two parts, over the frames of one texture (decoded
// once, as the texture cache keeps it). Text labels are left out: their cost is the font
// engine's, which the bare parse has no counterpart for.
//
// The malloc thresholds are fixed before any benchmark runs (heap_thresholds.h): each parse
// frees its document's blocks, and with glibc's moving thresholds the parse-only row faulted
// them in again on every pass (about 62,000 page faults in a run of that row alone; now under
// 1,000).
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/base/ref.h"
#include "heap_thresholds.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_bigimage.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_colorimage.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_uiloader.h"

namespace {

using namespace nak2000;

const std::string kTextureDir = KESRA_SOURCE_DIR "/tests/nak2000/data/uis";
constexpr int kElements = 500;
const char* const kKinds[] = {"Image",    "ColorImage",    "Button",
                              "UILoader", "ControlButton", "BigImage"};

std::string layoutText() {
    std::string text = "<ui>\n  <attributes width=\"640\" height=\"960\" x=\"0\" y=\"0\">\n";
    char line[512];
    for (int i = 1; i <= kElements; ++i) {
        const char* kind = kKinds[i % 6];
        const char* frame = i % 2 ? "red.png" : "green.png";
        std::snprintf(line, sizeof line,
                      "    <%s attributeName=\"uiConfig_%d\" name=\"element_%d\" x=\"%d\" y=\"%d\" "
                      "width=\"40\" height=\"30\" scaleX=\"1\" scaleY=\"1\" alpla=\"0.8\" "
                      "assetsID=\"%s\" upStateAssetsID=\"%s\" downStateAssetsID=\"blue.png\" "
                      "color=\"4278255360\"",
                      kind, i, i, i % 600, i % 900, frame, frame);
        text += line;
        if (i % 6 == 5) {
            text +=
                ">\n      <Image name=\"part_a\" assetsID=\"red.png\" x=\"0\" y=\"0\"/>\n"
                "      <ColorImage name=\"part_b\" color=\"4278190335\" x=\"16\" y=\"0\" "
                "width=\"16\" height=\"16\"/>\n    </BigImage>\n";
        } else {
            text += "/>\n";
        }
    }
    text += "  </attributes>\n  <frames image=\"sheet_a.png\">\n";
    const char* const frames[] = {"red.png", "green.png", "blue.png", "white.png"};
    for (int f = 0; f < 4; ++f) {
        std::snprintf(line, sizeof line,
                      "    <frame name=\"%s\" textureID=\"1\" x=\"%d\" y=\"%d\" width=\"16\" "
                      "height=\"16\" offsetX=\"0\" offsetY=\"0\" originalWidth=\"16\" "
                      "originalHeight=\"16\"/>\n",
                      frames[f], (f % 2) * 16, (f / 2) * 16);
        text += line;
    }
    text += "  </frames>\n</ui>\n";
    return text;
}

const std::string& layout() {
    static const std::string text = layoutText();
    return text;
}

// The baseline: the same bytes parsed by tinyxml2, every element visited.
int parseOnly(const std::string& text) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(text.data(), text.size());
    int elements = 0;
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    for (const tinyxml2::XMLElement* section = root ? root->FirstChildElement() : nullptr; section;
         section = section->NextSiblingElement()) {
        for (const tinyxml2::XMLElement* e = section->FirstChildElement(); e;
             e = e->NextSiblingElement()) {
            ++elements;
        }
    }
    return elements;
}

// The parsed layout built into widgets under one container; answers the widgets built.
int loadAndBuild(const std::string& text) {
    NAK_UIAssets* assets = NAK_UIAssetsCache::sharedDirector()->parseUIAssets(
        text.data(), text.size(), kTextureDir, "bench.xml");
    if (!assets) return 0;
    auto* screen = new NAK_UIObject;
    screen->init();
    screen->initUIAssets(assets);
    char key[32];
    for (int i = 1; i <= kElements; ++i) {
        std::snprintf(key, sizeof key, "uiConfig_%d", i);
        switch (i % 6) {
            case 0:
                screen->addChild(screen->createImage(key));
                break;
            case 1:
                screen->addChild(screen->createColorImage(key));
                break;
            case 2:
                screen->addChild(screen->createButton(key));
                break;
            case 3:
                screen->addChild(screen->createUILoader(key));
                break;
            case 4:
                screen->addChild(screen->createControlButton(key));
                break;
            default:
                screen->addChild(screen->createBigImage(key));
                break;
        }
    }
    const int built = screen->getChildrenCount();
    screen->release();
    engine::AutoreleasePool::shared().drain();
    return built;
}

void BM_TinyXml2ParseOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseOnly(layout()));
    state.counters["layout_KB"] = layout().size() / 1e3;
}
BENCHMARK(BM_TinyXml2ParseOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadAndBuildLayout(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadAndBuild(layout()));
}
BENCHMARK(BM_LoadAndBuildLayout)->Unit(benchmark::kMicrosecond);

void BM_LayoutAgainstBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    loadAndBuild(layout());  // the texture is decoded once, before timing
    Clock::duration buildTime{}, baselineTime{};
    int built = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(parseOnly(layout()));
        baselineTime += Clock::now() - start;
        start = Clock::now();
        built = loadAndBuild(layout());
        buildTime += Clock::now() - start;
    }
    if (built != kElements) state.SkipWithError("not every element was built");
    state.counters["elements"] = built;
    state.counters["time_ratio"] =
        std::chrono::duration<double>(buildTime) / std::chrono::duration<double>(baselineTime);
}
BENCHMARK(BM_LayoutAgainstBaseline)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
