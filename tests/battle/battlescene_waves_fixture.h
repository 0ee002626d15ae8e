// The battle scene on the shared field for the wave and first-battle tests: fixture quests and
// waves, a map from data/mapDatas/wave_*.mt, the screen manager on the field with recorders in
// place of the wave banner, the story dialogue and the result screen, and the scene set up and
// dropped as the scene tests do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlescene.h"
#include "battle/map/tdmapdata.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "config/table_manager.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/notificationcenter.h"
#include "engine/text/labelttf.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/timers/nak_timermanager.h"
#include "scene_fixture.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace wavetest {

using battletest::tableRow;
using battletest::tableText;

// Writes a line for each showing ("show <name> <int> <64-bit value>", or "result <win>
// <stars>" for the result screen) and each hiding ("hide <name>").
class ScreenRecorder : public UICompoment {
public:
    explicit ScreenRecorder(std::vector<std::string>* lines) : lines_(lines) {}
    void onShow() override {
        UIComponentPara* block = getComponentParam();
        if (auto* result = dynamic_cast<BattleResultComponentParam*>(block)) {
            lines_->push_back("result " + std::to_string(result->win) + " " +
                              std::to_string(result->starLevel));
            return;
        }
        lines_->push_back("show " + getUIName() + " " +
                          std::to_string(block ? block->getIntParam() : -1) + " " +
                          std::to_string(block ? block->getUInt64Param() : 0));
    }
    void onHide() override { lines_->push_back("hide " + getUIName()); }

private:
    std::vector<std::string>* lines_;
};

// A questMapConfig line: the quest, its wave ids ("_"-joined) and its wave mode.
inline std::string questRow(int id, const std::string& waves, int waveMode) {
    return tableRow(27, {{0, std::to_string(id)},
                         {1, "q"},
                         {2, "1"},
                         {11, "field"},
                         {15, waves},
                         {22, std::to_string(waveMode)}});
}

// tollgateWaveInfo: wave id, its groups, its wait, its dialogue.
inline std::string waveRow(int id, const std::string& groups, int wait, int dialog) {
    return tableRow(5, {{0, std::to_string(id)},
                        {1, "0"},
                        {2, groups},
                        {3, std::to_string(wait)},
                        {4, std::to_string(dialog)}});
}

// bornMonsterWaveInfo: group id, start cell (rows from the top), delay, monsters, interval.
inline std::string groupRow(int id, const std::string& cell, int delay, const std::string& monsters,
                            int interval) {
    return tableRow(7, {{0, std::to_string(id)},
                        {1, "g"},
                        {2, cell},
                        {3, std::to_string(delay)},
                        {4, monsters},
                        {5, std::to_string(interval)},
                        {6, "0"}});
}

class WaveSceneTest : public battletest::BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        engine::LabelTTF::setDefaultFontFile(enginetest::kCJKFont);
        // The death animations of data/wave/sceneObject/.
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.push_back(KESRA_TEST_DATA_DIR "/wave/");
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        UIManager::sharedDirector()->init(scene());
        for (const char* screen : {"ui_battle_round", "ui_battleDialog", "ui_battleResult"}) {
            const std::string className = UICompomentCreater::controllerClassOf(screen);
            ASSERT_FALSE(className.empty()) << screen;
            registered_.push_back(className);
            UICompomentCreater::registerController(
                className, [this]() -> UICompoment* { return new ScreenRecorder(&shown); });
        }
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->raceTimeLeft = 0;
        MainCharacter::getInstance()->lastBattleMark = 0;
    }
    void TearDown() override {
        dropScene();
        UIManager::sharedDirector()->detach();
        for (const std::string& name : registered_) UICompomentCreater::unregisterController(name);
        FubenManager::getInstance()->clearMemData();
        MapDataManager::sharedDirector()->clearMapData();
        BattleField::TearDown();
        engine::LabelTTF::setDefaultFontFile("");
    }

    // The quests (with a section listing them, so that each has a level record), their waves
    // and their groups.
    static void loadQuests(const std::vector<std::string>& quests, const std::string& sectionList,
                           const std::vector<std::string>& waves,
                           const std::vector<std::string>& groups) {
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseTXTData("questMapConfig.txt", tableText(quests));
        tables->parseTXTData(
            "questSectionConfig.txt",
            tableText({tableRow(
                7,
                {{0, "74"}, {1, "s"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, sectionList}})}));
        if (!waves.empty()) tables->parseTXTData("tollgateWaveInfo.txt", tableText(waves));
        if (!groups.empty()) tables->parseTXTData("bornMonsterWaveInfo.txt", tableText(groups));
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
    }
    static void loadMap(const std::string& name) {
        ASSERT_TRUE(MapDataManager::sharedDirector()->loadMapData("mapDatas/" + name));
    }

    BattleScene* setUpScene(BattleType type, int quest) {
        return battletest::holdScene(scene_, scene(), quest, type, 0, nullptr);
    }
    void dropScene() { battletest::dropScene(scene_); }

    // What the story-dialogue screen posts when a dialogue ends.
    static void postDialogEnd(int dialogId) {
        auto* data = new BattleDialogNotifyData();
        data->dialogId = dialogId;
        engine::NotificationCenter::getInstance()->postNotification("onBattleDialogEnd", data);
    }
    static std::string dialogShown(int dialogId) {
        return "show ui_battleDialog " + std::to_string(dialogId) + " 0";
    }
    bool wasShown(const std::string& line) const {
        for (const std::string& entry : shown) {
            if (entry == line) return true;
        }
        return false;
    }
    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& entry : shown) {
            if (entry.compare(0, prefix.size(), prefix) == 0) lines.push_back(entry);
        }
        return lines;
    }

    BattleScene* scene_ = nullptr;
    std::vector<std::string> shown;

private:
    std::vector<std::string> registered_;
};

}  // namespace wavetest
