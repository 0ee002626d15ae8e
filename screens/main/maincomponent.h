// The world map "ui_mainUI", the bottom screen of the main scene: a horizontally scrolling map
// whose points are the quest sections, joined by roads, over a tiled background. Points unlock
// with the player's level and the sections passed before them; a tap on a point opens its
// section's dungeons or, for the special sections, the tower, the sunshine screen, the new
// tower, the quest board or the world boss. Discovery expeditions and finished common tasks
// play as animations on their points. 5 s after its creation it asks the activity service
// whether this character may collect the migration gift (migrategift.cpp). Shown at z-order
// -100 by the way into the main scene and kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "screens/common/dragguard.h"
#include "ui/uicompoment.h"

class BigMapBGContainer;
class SectionInfo;
class UI_bigmap;
class Table_questSectionConfig;

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace nak2000 {
class NAK_Animation;
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

namespace layouts::bigmap {
template <int Place>
class Point;
}

// The discovery animations of one section: the ready one, the running one, and the mode last
// asked for (1 running, 2 ready).
struct stDiscoveryInfo {
    nak2000::NAK_Animation* ready = nullptr;    // child of the point's discovery marker
    nak2000::NAK_Animation* running = nullptr;  // child of the point's discovery marker
    int mode = 0;
};

class MainComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_mainUI";
    static constexpr int kMapWidth = 4864;
    static constexpr float kViewHeight = 1136.0f;
    // The map's global scale on the 640x960 layout kind.
    static constexpr float kSmallLayoutScale = 0.9f;
    static constexpr int kFocusTag = 1000;
    static constexpr float kMigrationCheckDelay = 5.0f;
    static constexpr float kTaskAnimationDelay = 2.0f;
    // The section kinds (column 3) with a screen of their own.
    static constexpr int kTowerKind = 8;
    static constexpr int kSunshineKind = 9;
    static constexpr int kNewTowerKind = 10;
    static constexpr int kQuestBoardKind = 11;
    static constexpr int kWorldBossKind = 12;
    // Discovery animation modes.
    static constexpr int kRunning = 1;
    static constexpr int kReady = 2;

    MainComponent() = default;
    ~MainComponent() override;
    const char* getClassName() const override { return "MainComponent"; }

    void initUI() override;
    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;

    void onTouchBeginCompoment(engine::Touch* touch, engine::Event* event) override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    void onTouchEndCompoment(engine::Touch* touch, engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);

    // --- the map points ---
    void updateQuestSectionList();
    UI_bigmap* getSectionUI() const { return sectionUI_; }
    // The map point of that name (column 8), or null.
    layouts::bigmap::Point<50>* pointByName(const std::string& name) const;
    void onTouchQuestSection(SectionInfo* section);
    void playFocusAnimation(layouts::bigmap::Point<50>* point);
    void setCompontet(const std::string& pointName, int effect);
    // The effect on the node when it is a sprite, then on every sprite child, recursively;
    // children that are not sprites and what lies below them are skipped.
    void setNodeEffect(engine::Node* node, int effect);

    // --- discovery and task animations ---
    void playDiscoveryAnimation(SectionInfo* section, nak2000::NAK_UIContainer* discovery,
                                int mode);
    void stopDiscoveryAnimation(SectionInfo* section, nak2000::NAK_UIContainer* discovery,
                                int mode);
    void addDiscoverAnimate();
    void delayPlayCommTaskAnimation();
    void playCommTaskFinishedAnimation(float elapsed = 0);
    void playTaskFinishedAnimation();
    void stopTaskFinishedAnimation();
    const std::map<int, stDiscoveryInfo>& getDiscoveryAnimations() const { return discoveries_; }
    nak2000::NAK_Animation* getTaskAnimation() const { return taskAnimation_; }

    // --- the scrollable width ---
    void setScrollViewSize(int screenWidths);
    void setSectionContentSize();
    int getMapWidth() const { return mapWidth_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }
    BigMapBGContainer* getBackground() const { return background_; }

    // --- the migration gift (migrategift.cpp) ---
    void requestIsCanGetMigrateGift(float elapsed = 0);
    void requestGetMigrateGift();
    void httpReqFinished(engine::HttpClient* sender, engine::HttpResponse* response);
    void parseIsCanGetMigrateGiftResponse(const std::string& body);
    void parseGetMigrateGiftResponse(const std::string& body);

private:
    void addSnowEffect();
    // Unlocked: the prerequisite (column 4) is none or passed, and the player's level reaches
    // column 12.
    static bool isUnlocked(const Table_questSectionConfig* row, int64_t playerLevel);
    static bool prerequisitePassed(const Table_questSectionConfig* row);
    void refreshPoint(const Table_questSectionConfig* row, SectionInfo* section, int currentId,
                      int64_t playerLevel);
    void onTouchPoint(SectionInfo* section);
    // The animation of sceneObject/<name>.xml placed on the discovery marker's gravity point
    // and added to it; null when it cannot be made or the marker has no gravity point.
    nak2000::NAK_Animation* placeOnMarker(const char* name, nak2000::NAK_UIContainer* discovery);
    // Sends one migration request ("check" or "fetch") with its tag; false when none went out.
    bool sendMigrateRequest(const std::string& command, const std::string& tag);

    DragGuard dragGuard_;
    // The touch that ends now hit a ready animation (collected there, not again by its marker).
    bool readyAnimationTouched_ = false;
    BigMapBGContainer* background_ = nullptr;        // the scroll view's content
    nak2000::NAK_ScrollView* scrollView_ = nullptr;  // child of the screen
    UI_bigmap* sectionUI_ = nullptr;                 // child of the background
    int mapWidth_ = kMapWidth;
    float viewHeight_ = kViewHeight;
    std::map<int, stDiscoveryInfo> discoveries_;
    nak2000::NAK_Animation* taskAnimation_ = nullptr;  // child of a point's discovery marker
};
