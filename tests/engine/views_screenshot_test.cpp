// A table view and a particle system drawn for real: the cells in view show, a cell that
// straddles the view's edge is cut there, and the particles draw where they fly; the frame
// is written as a PNG beside the test program for a person to open.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "drawing_fixture.h"
#include "engine/particles/particlesystemquad.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"
#include "engine/ui/tableview.h"
#include "engine/ui/tableviewcell.h"
#include "engine/ui/tableviewdatasource.h"

namespace {

using engine::Color4B;
using engine::Point;
using engine::Size;
using enginetest::DrawingTest;
using enginetest::looksLike;
using enginetest::programFolder;

constexpr float kRow = 10;

// Twenty rows of 40 x 10 points, red and blue in turn, each a colour layer in its cell.
class Stripes : public engine::TableViewDataSource {
public:
    Size tableCellSizeForIndex(engine::TableView*, unsigned int) override { return Size(40, kRow); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            cell->addChild(engine::ColorLayer::create(Color4B(0, 0, 0, 255), 40, kRow), 0, 1);
        }
        auto* stripe = static_cast<engine::ColorLayer*>(cell->getChildByTag(1));
        stripe->setColor(idx % 2 == 0 ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 0, 255));
        return cell;
    }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 20; }
};

class ViewsScreenshotTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Two frame pixels a point.
        useFrame(128, 128, 64, 64);
    }
    // The frame's pixel at the centre of a design point.
    enginetest::Pixel at(float x, float y) const {
        return pixelAt(static_cast<int>(x * 2) + 1, static_cast<int>(y * 2) + 1);
    }
    Stripes stripes;
};

TEST_F(ViewsScreenshotTest, ATableViewAndAParticleSystem) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(Color4B(30, 30, 30, 255)));

    // A 40 x 40 view at (4, 4), scrolled so that row 2 shows its lower half at the top.
    engine::TableView* table = engine::TableView::create(&stripes, Size(40, 40));
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(4, 4);
    scene->addChild(table);
    table->reloadData();
    table->setContentOffset(Point(0, 40 - 20 * kRow + 25));

    // A green square 8 points wide that stays where it is born, at (54, 54).
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::createWithTotalParticles(1);
    particles->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    particles->setPosition(54, 54);
    particles->setLife(5);
    particles->setEmissionRate(1000);
    particles->setStartSize(8);
    particles->setEndSize(engine::ParticleSystem::kStartSizeEqualToEndSize);
    particles->setStartColor(engine::Color4F(0, 1, 0, 1));
    particles->setEndColor(engine::Color4F(0, 1, 0, 1));
    particles->setBlendFunc(engine::BlendFunc::kAlphaNonPremultiplied);
    scene->addChild(particles);

    drawFrame(scene);
    drawFrame(scene);
    std::string path = programFolder() + "screenshot_table_and_particles.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    std::cout << "screenshot written to " << path << std::endl;
    RecordProperty("screenshot", path);

    // The view's top 5 points show the lower half of row 2 (red), then row 3 (blue), row 4
    // (red) ... down to row 6 at its bottom.
    EXPECT_TRUE(looksLike(at(20, 42), 255, 0, 0));
    EXPECT_TRUE(looksLike(at(20, 36), 0, 0, 255));
    EXPECT_TRUE(looksLike(at(20, 26), 255, 0, 0));
    EXPECT_TRUE(looksLike(at(20, 6), 255, 0, 0));
    // The upper half of row 2 lies outside the view and is cut off; so is everything right
    // of the view.
    EXPECT_TRUE(looksLike(at(20, 46), 30, 30, 30));
    EXPECT_TRUE(looksLike(at(46, 20), 30, 30, 30));
    EXPECT_EQ(table->getShownCellCount(), 5);
    // The particle.
    EXPECT_TRUE(looksLike(at(54, 54), 0, 255, 0));
    EXPECT_TRUE(looksLike(at(51, 51), 0, 255, 0));
    EXPECT_TRUE(looksLike(at(59, 54), 30, 30, 30));
}

}  // namespace
