/*
 * Loads a quest's map, sizes the grid singletons from it and plays a short progress bar. The map
 * and grid are finished within preLoad itself, so the bar counts frames and measures no loading.
 * The first notification lets the scene be built while the bar still covers it, and the last frame
 * of the bar posts the second. A failed map load schedules no frames, so the bar stays empty and
 * the second notification is not sent.
 */
#include "battle/flow/battlepreload.h"

#include <algorithm>

#include "battle/map/grid.h"
#include "battle/map/tdmapdata.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_battlePreload.h"
#include "manager/cards/heromanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/uidatamanager.h"

using nak2000::NAK_AnimationAssetsCache;

BattlePreload* BattlePreload::create() {
    auto* preload = new BattlePreload();
    preload->init();
    preload->autorelease();
    return preload;
}

BattlePreload::~BattlePreload() {
    UI_battlePreload::disposeUIAssets();
    NAK_AnimationAssetsCache::sharedDirector()->removeAssets(figureFile_);
}

bool BattlePreload::preLoad(int questId) {
    questId_ = questId;
    stepTotal_ = kStepTotal;
    stepCount_ = 0;
    initPreloadBattleUI();
    if (!loadMapData()) {
        engine::log("[BattlePreload] quest %d has no map; the battle does not start", questId);
        // The callback ends the battle that owns this node, so nothing of the node is used after
        // it.
        if (calls_.preloadFailed) calls_.preloadFailed(questId);
        return false;
    }
    initGridData();
    scheduleUpdate();
    engine::NotificationCenter::getInstance()->postNotification("onBattlePreloadEnd");
    return true;
}

bool BattlePreload::loadMapData() {
    const Table_questMapConfig* row =
        Table_Manager::getInstance()->getTable_questMapConfig(questId_);
    if (row == nullptr) {
        engine::log("[BattlePreload.loadMapData] quest %d has no questMapConfig row", questId_);
        return false;
    }
    if (row->map.empty()) {
        engine::log("[BattlePreload.loadMapData] quest %d names no map", questId_);
        return false;
    }
    return MapDataManager::sharedDirector()->loadMapData("mapDatas/" + row->map + ".mt");
}

void BattlePreload::initGridData() {
    const TDMapData* map = MapDataManager::sharedDirector()->getCurrentMapData();
    if (map == nullptr) return;
    GridManager* grids = GridManager::sharedDirector();
    const float height = engine::Director::getInstance()->getWinSize().height;
    // The grid is shifted by 0.8 of the height beyond 960, cut to a whole number. A window 1136
    // high gives 176 * 0.8 = 140.8, so 140; one of 960 gives 0, and a lower one gives a negative
    // offset.
    grids->setGridOffestY(static_cast<int>((height - 960.0f) * 0.8f));
    grids->init(map->getMapGridColNum(), map->getMapGridRowNum());
    Grid::setGridWidth(map->getMapGridWidth());
    Grid::setGridHeight(map->getMapGridHeight());
}

void BattlePreload::initPreloadBattleUI() {
    // A second preLoad on the same node keeps the screen, the hero and the tip it already has.
    if (layout_ != nullptr) return;
    layout_ = UI_battlePreload::create();
    addChild(layout_);

    nak2000::NAK_AnimationAssets* assets =
        NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kFigureFolder, figureFile_,
                                                                       kFigureAnimation);
    figure_ = nak2000::NAK_Animation::createWithAssets(assets);
    if (figure_ == nullptr) {
        engine::log("[BattlePreload] no figure \"%s\" in %s/%s", kFigureAnimation, kFigureFolder,
                    figureFile_.c_str());
    } else {
        layout_->addChild(figure_);
        if (engine::Node* background = layout_->getMc_bg()) {
            const engine::Point at = background->getPosition();
            figure_->setPosition(engine::Point(at.x, at.y + kFigureRise));
        }
        figure_->play();
    }
    if (engine::Node* bar = layout_->getMc_bar()) bar->setScaleX(0);
    barWidth_ = kBarWidth;
    // Taken after the figure has been placed, because updatePreloadPross measures each step from
    // this x. Without a figure it is 0 and the bar runs alone.
    figureStartX_ = figure_ ? figure_->getPosition().x : 0;

    UIDataManager* data = UIDataManager::getInstance();
    const int heroId = data->getPreBattleRandomHero();
    const std::string tip = data->getPreBattleRandomTip();
    if (const Table_heroInfo* hero =
            heromanager::getInstance()->getdata(static_cast<uint32_t>(heroId)))
        data->fillHeroContainer(layout_, nullptr, hero, kHeroImageSize, true);
    if (nak2000::NAK_Label* info = layout_->getTxt_info()) info->setString(tip);
}

void BattlePreload::updatePreloadPross(int count, int total) {
    if (layout_ == nullptr) return;
    // The count is capped at the total, so the bar cannot grow past its full width, and a total of
    // 0 gives an empty bar instead of a division by zero. At 25 of 50 the fraction is 0.5, and the
    // figure stands 0.5 * 480 = 240 to the right of its start.
    const float fraction =
        total == 0 ? 0.0f : static_cast<float>(std::min(count, total)) / static_cast<float>(total);
    if (engine::Node* bar = layout_->getMc_bar()) bar->setScaleX(fraction);
    if (figure_ != nullptr) {
        const float x = static_cast<float>(static_cast<int>(figureStartX_ + fraction * barWidth_));
        figure_->setPosition(engine::Point(x, figure_->getPosition().y));
    }
}

void BattlePreload::update(float) {
    stepCount_ += 1;
    updatePreloadPross(stepCount_, stepTotal_);
    // The equality is met once, as the count starts at 0 and rises by one a frame.
    if (stepCount_ == stepTotal_) {
        // Unscheduled before the post, because the battle module answers by removing this node and
        // dropping its pointer to it. Nothing of the node may be used after the post.
        unscheduleUpdate();
        engine::NotificationCenter::getInstance()->postNotification("onBattlePreloadUIRemoved");
    }
}
