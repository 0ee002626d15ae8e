// The application object: the engine calls it at launch, when the app goes to the background
// or comes back, on a memory warning and at termination. At launch it fixes the design
// resolution and the frame rate, wires and creates the process-wide managers in their fixed
// order, runs the root scene and starts the analytics and sharing services. On the way to the
// background it silences sound, pauses the game and drops the game connection; on the way
// back it restores sound and queues a reconnect. Game thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/application.h"

class ClientSettings;
class UpdateNode;

namespace umeng {
class MobClickFrameDelegate;
}

namespace engine {
class Director;
}

// The design resolution chosen for a window of `width` x `height` pixels.
struct DesignResolution {
    int resolutionType;  // 1 for 640x960, 2 for 640x1136
    float width;
    float height;
};
DesignResolution chooseDesignResolution(float width, float height);

class AppDelegate : public engine::Application {
public:
    // The application keys of the analytics and sharing services (settings of the build).
    struct Keys {
        std::string analyticsKey;
        std::string sharingKey;
    };

    AppDelegate();
    explicit AppDelegate(Keys keys);
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillResignActive() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;
    void applicationDidReceiveMemoryWarning() override;

    // Steps of the launch, callable on their own (the desktop host and tests).
    // Sets the design resolution from the director's frame size and stores its kind.
    static void applyDesignResolution(engine::Director* director);
    // Wires the lower layers' upward interfaces and creates the managers in their order.
    void createManagers();
    // The connection's settings from "settings/client.cfg" among the resources; the documented
    // defaults where the file is missing (logged).
    static ClientSettings loadClientSettings();
    // Creates the analytics service's frame delegate once and schedules its step every frame,
    // not paused. The delegate stays this object's until the destructor unschedules it: the
    // scheduler does not retain its targets.
    void scheduleAnalyticsStep();
    // Background and foreground: safe to run twice in a row.
    void pauseGame();
    void resumeGame();

    UpdateNode* getUpdateNode() const { return updateNode_; }
    // The analytics step scheduled at launch; null before the launch.
    umeng::MobClickFrameDelegate* getAnalyticsDelegate() const { return analytics_; }

private:
    Keys keys_;
    UpdateNode* updateNode_ = nullptr;  // owned (retained); never added to the scene
    umeng::MobClickFrameDelegate* analytics_ = nullptr;  // owned (retained)
    bool managersCreated_ = false;
};
