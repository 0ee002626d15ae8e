// What the dungeon and chat managers ask of particular screen controllers: the main screen
// "ui_mainUI" (MainComponent) with its world-map section points, the dungeon list
// "ui_fuben_normal" (FubenNormalComponent) with its level cells, and the chat window
// "ui_chat" (ChatComponent). Each operation is called only after the screen framework
// (UiHooks) says the screen exists or is shown. The screens install their implementation;
// until then every operation logs its name, does nothing and answers false or null.
// Game thread only.
#pragma once

#include <string>

#include "engine/base/hookslot.h"

class FubenInfo;
class SectionInfo;
struct EnterFubenReply;

class MainScreenHooks : public HookSlot<MainScreenHooks> {
public:
    virtual ~MainScreenHooks() = default;

    // --- the main screen and its world map ---
    virtual void updateQuestSectionList();
    // MainComponent::getSectionUI exists.
    virtual bool hasSectionUI();
    // The section record carried as user data by the section container's child named
    // `pointName`; null when there is no such child or it carries none.
    virtual SectionInfo* sectionPointData(const std::string& pointName);
    // The point's `mc_discovery`, its `mc_discoverytimer` and that one's `txt_timer`.
    virtual void setSectionPoint(const std::string& pointName, bool discoveryVisible,
                                 bool timerVisible, const std::string& timerText);
    virtual void playDiscoveryAnimation(SectionInfo* section, const std::string& pointName,
                                        int mode);

    // --- the dungeon list ---
    virtual void starDig(FubenInfo* level, const EnterFubenReply& reply);
    virtual void showRaceFubenUI(int levelId, const std::string& raceText);
    // The `mc_timer` and `txt_timer` of the level's cell, when the list is visible and holds
    // the cell; nothing otherwise.
    virtual void setFubenCellTimer(int levelId, bool timerVisible, const std::string& timerText);

    // --- the chat window ---
    virtual void updateMessageUIList();
};
