// The fixture of the screens' tests: the game's own wiring (installApplicationHooks: the
// screen framework, the overlays' layouts, the player data's and the handlers' hooks; the
// battle's and the screens' are installed before the first test, by
// support/startup_environment.cpp), a running scene with the screen manager and the overlays
// on it, the widget timers at 60 ticks a second stepped frame by frame on the test's clock,
// and the placeholder layout files of the build folder as the resource root, at 640 x 960 or
// 640 x 1136. Touches go by widget path through the engine's touch dispatcher; texts are read
// as the probe's dump; a screenshot is the frame drawn through the offscreen GL view, written
// beside the test program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/appstartup.h"
#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "engine/ui/tableviewdatasource.h"
#include "layouts/layouts_fixture.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_tableview.h"
#include "ui/globalanimationmanager.h"
#include "ui/globaltimercountermanager.h"
#include "ui/scrolldownnotifymanager.h"
#include "ui/scrollmessagemanager.h"
#include "ui/scrollnotifymanager.h"
#include "ui/scrollupnotifymanager.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiprobe.h"
#include "ui/uistartup.h"

namespace screenstest {

inline const std::string kSamples = std::string(KESRA_LAYOUT_SAMPLES) + "/";

class ScreenRig : public enginetest::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        installApplicationHooks();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        searchPaths_ = {kSamples};
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths_);
        useHeight(960);
        nak2000::NAK_TimerManager::initTimer(60);
        // The director's end() in the base fixture dropped the manager's schedule.
        nak2000::NAK_TimerManager::getInstance()->startTimer();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        attachOverlays(scene);
        // The frames run undrawn; a screenshot (or drawFrame) draws its frame. Nothing a test
        // reads but the pictures depends on the drawing, which on the software GL costs CPU
        // (and the GL driver's threads) for frames nobody looks at.
        director()->setDrawing(false);
    }

    void TearDown() override {
        UIManager::sharedDirector()->detach();
        ScrollNotifyManager::sharedDirector()->replay();
        GlobalTimerCounterManager::sharedDirector()->detach();
        GlobalAnimationManager::sharedDirector()->detach();
        ScrollDownNotifyManager::sharedDirector()->detach();
        ScrollUpNotifyManager::sharedDirector()->detach();
        ScrollMessageManager::sharedDirector()->detach();
        // The screens released four widget-timer ticks after they were removed.
        runFrames(10);
        layoutstest::dropLayoutFiles();
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->removeAllAssets();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::LabelTTF::setDefaultFontFile("");
        DrawingTest::TearDown();
    }

    // The window and design size 640 x `height` (960 or 1136); the layouts built after it
    // take the files of that height.
    void useHeight(int height) {
        height_ = height;
        useFrame(640, height, 640, static_cast<float>(height));
        layoutstest::dropLayoutFiles();
    }
    int height() const { return height_; }

    // A folder searched before the layout samples (a test's own files, the world's pack).
    void addSearchPathFirst(const std::string& folder) {
        searchPaths_.insert(searchPaths_.begin(), folder.back() == '/' ? folder : folder + "/");
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths_);
    }

    // Runs `count` frames of `dt` seconds, undrawn, each lasting at least the floor that
    // paceFrames set (the rest of it slept) when one is set.
    void runFrames(int count, float dt = enginetest::kFrame) {
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            DrawingTest::runFrames(1, dt);
            if (pace_.count() > 0) std::this_thread::sleep_until(start + pace_);
        }
    }
    void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // From now on each frame lasts at least `floor` of wall time; zero (the default) runs them
    // back to back. A test that waits for another process (the loopback peers) by counting
    // frames gets that much real time per frame, whatever the frame itself costs.
    void paceFrames(std::chrono::microseconds floor) { pace_ = floor; }

    // Shows the screen on its layer (UIManager::kComponentLayer, kAlertLayer, kModuleLayer)
    // and lets its show effect end.
    void showScreen(const std::string& name, int zOrder, UIComponentPara* block = nullptr,
                    int layer = UIManager::kComponentLayer, bool recordCurrent = false) {
        UIManager* manager = UIManager::sharedDirector();
        if (layer == UIManager::kAlertLayer)
            manager->showAlert(name, zOrder, block, nullptr);
        else if (layer == UIManager::kModuleLayer)
            manager->showModule(name, zOrder, block);
        else
            manager->show(name, zOrder, block, recordCurrent);
        runSeconds(1);
    }

    template <class Screen>
    Screen* screenOf(const std::string& name) {
        return dynamic_cast<Screen*>(UIManager::sharedDirector()->getUICompomentPtrByName(name));
    }

    // A tap on the widget at `path` (ui/uiprobe.h), then one frame; false when there is no
    // visible widget there.
    bool tap(const std::string& path) {
        const bool tapped = uiprobe::tapWidget(path);
        runFrames(1);
        return tapped;
    }
    // The list moved so that the node's middle stands in the middle of the view, then a frame
    // (the sample layouts' list areas are often smaller than a row, whose buttons then lie
    // outside the view until it is scrolled to them).
    void bringIntoView(nak2000::NAK_ScrollView* view, engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point centre =
            node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        const engine::Size viewSize = view->getViewSize();
        const engine::Point middle =
            view->convertToWorldSpace(engine::Point(viewSize.width / 2, viewSize.height / 2));
        const engine::Point offset = view->getContentOffset();
        view->setContentOffset(
            engine::Point(offset.x + middle.x - centre.x, offset.y + middle.y - centre.y), false);
        runFrames(1);
    }
    // The table scrolled so that the cell at the index stands at the top of the view (as far
    // as the content allows: the heights `source` gives its cells), then a frame; the child
    // tagged `tag` of the cell the table shows there, or null.
    engine::Node* scrolledRow(engine::TableViewDataSource* source, nak2000::NAK_TableView* table,
                              unsigned int idx, int tag) {
        float above = 0, content = 0;
        const unsigned int count = source->numberOfCellsInTableView(table);
        for (unsigned int i = 0; i < count; ++i) {
            const float h = source->tableCellSizeForIndex(table, i).height;
            if (i < idx) above += h;
            content += h;
        }
        const float offset = std::min(0.0f, table->getViewSize().height - content + above);
        table->setContentOffset(engine::Point(0, offset), false);
        runFrames(1);
        engine::TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? cell->getChildByTag(tag) : nullptr;
    }
    static engine::Node* widget(const std::string& path) { return uiprobe::findWidget(path); }
    static std::string dump(const std::string& screenName = "") {
        return uiprobe::dumpTexts(screenName);
    }
    // The text of the text widget at `path` as the dump shows it; empty when it is not shown.
    static std::string textAt(const std::string& path) {
        const std::string screen = path.substr(0, path.find('/'));
        const std::string all = dump(screen);
        const std::string key = path + "\t";
        for (size_t at = 0; at < all.size();) {
            const size_t end = all.find('\n', at);
            const std::string line = all.substr(at, end - at);
            if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return {};
    }

    // The probe's text-box line of the text at `path` (uiprobe::dumpTextBoxes) split at its
    // tabs: path, box, parent, clip, size, lines; empty when it has none.
    static std::vector<std::string> boxFields(const std::string& path) {
        const std::string boxes = uiprobe::dumpTextBoxes();
        std::vector<std::string> out;
        const size_t at = boxes.find("\n" + path + "\t");
        if (at == std::string::npos) return out;
        const std::string line = boxes.substr(at + 1, boxes.find('\n', at + 1) - at - 1);
        for (size_t from = 0;;) {
            const size_t tab = line.find('\t', from);
            out.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        return out;
    }

    // Draws one frame and writes it beside the test program as `fileName` (".png").
    void screenshot(const std::string& fileName) {
        drawFrame(scene);
        const std::string path = enginetest::programFolder() + fileName;
        ASSERT_TRUE(renderer()->saveScreenshot(path)) << path;
        std::cout << "screenshot written to " << path << std::endl;
        RecordProperty("screenshot", path);
    }

    engine::Scene* scene = nullptr;

private:
    std::vector<std::string> searchPaths_;
    int height_ = 960;
    std::chrono::microseconds pace_{0};
};

}  // namespace screenstest
