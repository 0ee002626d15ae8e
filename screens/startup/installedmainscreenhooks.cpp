// What the dungeon manager asks of the main scene and the dungeon screens.
#include "layouts/UI_bigmap.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/dungeon/fubennormalcomponent.h"
#include "screens/main/maincomponent.h"
#include "screens/social/chatcomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// The world map screen when it is built.
MainComponent* worldMap() {
    // Null also when the name is held by another type; the callers below check before use.
    return dynamic_cast<MainComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(MainComponent::kScreenName));
}

// The dungeon list when it is built.
FubenNormalComponent* dungeonList() {
    return dynamic_cast<FubenNormalComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(FubenNormalComponent::kScreenName));
}

// Reaches the world map and dungeon list through the two helpers above, and the chat through its
// own find. Nothing is cached, so each call sees the screens as they are at that moment. Queries
// answer false or null without a map, and updates do nothing.
class InstalledMainScreenHooks : public MainScreenHooks {
public:
    // --- the main screen and its world map ---
    void updateMessageUIList() override {
        if (ChatComponent* chat = ChatComponent::find()) chat->updateMessageUIList();
    }
    void updateQuestSectionList() override {
        if (MainComponent* map = worldMap()) map->updateQuestSectionList();
    }
    // False covers two cases: no world map, and a map that has no section UI yet.
    bool hasSectionUI() override {
        MainComponent* map = worldMap();
        return map != nullptr && map->getSectionUI() != nullptr;
    }
    // Null can mean no map, no point of that name, or a point without data. The static_cast is
    // unchecked, so map points must carry a SectionInfo as their UI data.
    SectionInfo* sectionPointData(const std::string& pointName) override {
        MainComponent* map = worldMap();
        auto* point = map != nullptr ? map->pointByName(pointName) : nullptr;
        return point != nullptr ? static_cast<SectionInfo*>(point->getUIData()) : nullptr;
    }
    // Works from the outside in: point, discovery marker, timer, text. A missing part ends the
    // update there but keeps what was already set; a marker without a timer still gets its
    // visibility, and the text is ignored.
    void setSectionPoint(const std::string& pointName, bool discoveryVisible, bool timerVisible,
                         const std::string& timerText) override {
        MainComponent* map = worldMap();
        auto* point = map != nullptr ? map->pointByName(pointName) : nullptr;
        if (point == nullptr || point->getMc_discovery() == nullptr) return;
        point->getMc_discovery()->setVisible(discoveryVisible);
        auto* timer = point->getMc_discovery()->getMc_discoverytimer();
        // The timer is a child of the marker, so it is reached only after the marker is known to
        // exist.
        if (timer == nullptr) return;
        timer->setVisible(timerVisible);
        if (timer->getTxt_timer() != nullptr) timer->getTxt_timer()->setString(timerText);
    }
    void playDiscoveryAnimation(SectionInfo* section, const std::string& pointName,
                                int mode) override {
        MainComponent* map = worldMap();
        auto* point = map != nullptr ? map->pointByName(pointName) : nullptr;
        // A point is found only through a map, so this test also proves that map is not null for
        // the call below.
        if (point == nullptr) return;
        map->playDiscoveryAnimation(section, point->getMc_discovery(), mode);
    }

    // --- the dungeon list ---
    void starDig(FubenInfo* level, const EnterFubenReply& reply) override {
        // The list receives the address of the caller's reply, which is valid only as long as the
        // caller keeps that reply.
        if (FubenNormalComponent* list = dungeonList()) list->starDig(level, &reply);
    }
    void showRaceFubenUI(int levelId, const std::string& raceText) override {
        if (FubenNormalComponent* list = dungeonList()) list->showRaceFubenUI(levelId, raceText);
    }
    // Visibility and text travel together, so a caller hiding the timer still has to supply a
    // string.
    void setFubenCellTimer(int levelId, bool timerVisible, const std::string& timerText) override {
        if (FubenNormalComponent* list = dungeonList())
            list->setFubenCellTimer(levelId, timerVisible, timerText);
    }
};

}  // namespace

MainScreenHooks& installedMainScreenHooks() {
    // Created at the first request and kept to the end of the program, as the installed pointer
    // requires.
    static InstalledMainScreenHooks calls;
    return calls;
}
