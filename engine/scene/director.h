// The driver of the game thread: one per process, created on first use and kept until the
// process ends. The host calls `mainLoop` once per frame with the frame's time (60 frames
// per second by default); it runs the scheduler (which steps the actions first), then the
// per-frame hooks of other engine parts, then draws the running scene through the renderer,
// then drains the autorelease pool. It also holds the window and design sizes, the flags
// the game sets, the touch dispatcher, and passes the host's notices to the application
// object. Game thread only, except the frame hooks' registration.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class ActionManager;
class GLView;
class NullRenderer;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy {
    // The whole design area is visible, scaled by the same factor in both directions and
    // centred, with bars on the sides that do not fill the frame.
    ShowAll,
};

// How world points map to the screen: the orthographic 2D projection, design points with
// y up (the only one the engine draws with).
enum class Projection {
    TwoD,
};

enum class ApplicationNotice {
    LaunchFinished,
    EnteredBackground,
    WillEnterForeground,
    WillResignActive,
    DidBecomeActive,
    WillTerminate,
    MemoryWarning,
};

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60;

    static Director* getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- The frame ---
    // One frame of `dt` seconds: the scheduler (unless the game is paused), the frame
    // hooks, the drawing of the running scene and the autorelease pool's drain. Nothing at
    // all happens while the animation is stopped. A pending `end` is carried out at the end
    // of the frame.
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }
    // While off, `mainLoop` runs the frame without drawing it (the scheduler, the hooks and
    // the pool as ever): a host that looks at only some frames (a screenshot) draws those
    // alone, with `drawScene`. On by default and after `end`.
    void setDrawing(bool on) { drawing_ = on; }
    bool isDrawing() const { return drawing_; }
    // Draws the running scene as it stands, through the renderer (the drawing of a frame).
    void drawScene();

    // Adds a callback that runs on the game thread once in every frame after the scheduler
    // (also while the game is paused), in the order added; answers its id for removal, or
    // -1 for an empty callback. Engine parts that bring results from other threads (the
    // HTTP client's responses) deliver them here. A hook added inside a frame first runs in
    // the next; a hook removed inside a frame does not run again. Adding and removing may
    // be called from any thread; removing from another thread while the hook runs does not
    // wait for it.
    int addFrameHook(std::function<void()> hook);
    void removeFrameHook(int id);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Stops and restarts the drawing loop: while stopped, `mainLoop` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // --- Scenes ---
    // Runs the first and only scene: retains and enters it. Refused (log line) for a null
    // scene or when a scene runs already.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // Ends the director: the scene exits, is cleaned up and released, every selector,
    // action and touch delegate goes, and the flags return to their defaults. Inside a frame
    // this happens when the frame ends.
    void end();

    // --- Window ---
    // The frame (the GL view) in pixels, as the host reports it.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // The design size the game lays out in, fitted into the frame by the policy. Refused
    // (log line) for a size that is not positive.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The window size in points: the design size once set, else the frame size divided by
    // the content scale factor.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const { return getWinSize(); }
    // Where the design area lies in the frame, in pixels, and its scale in each direction.
    Rect getViewportRect() const;
    float getViewScaleX() const { return scaleX_; }
    float getViewScaleY() const { return scaleY_; }
    // A point of the frame in pixels (y down, as the host reports touches) in world
    // coordinates (design points, y up).
    Point convertToGL(const Point& framePoint) const;

    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }

    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor_; }

    // --- Flags the game sets ---
    // While set, game time stands still: `mainLoop` skips the scheduler (so selectors and
    // actions wait); hooks, drawing and the pool go on.
    void setGamePaused(bool paused) { gamePaused_ = paused; }
    bool isGamePaused() const { return gamePaused_; }
    // A hint for the drawing backend; the game switches it off while a battle exists.
    void setOptimisedRendering(bool on) { optimisedRendering_ = on; }
    bool isOptimisedRendering() const { return optimisedRendering_; }

    // --- Services ---
    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    // The backend frames are drawn through (not owned); null returns to the null backend.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }
    // Attaches the GL view (not owned): its size becomes the frame size and its renderer
    // the backend. Null detaches it and returns to the null backend.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return openGLView_; }

    // Passes a host notice to the application object; answers the launch's result for
    // LaunchFinished and true otherwise. Without an application object: false and a log
    // line.
    bool deliverApplicationNotice(ApplicationNotice notice);

private:
    Director();
    ~Director();
    void purge();
    void updateViewport();

    struct Hook {
        int id;
        std::function<void()> callback;
        std::atomic<bool> removed{false};
    };

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<NullRenderer> nullRenderer_;
    Renderer* renderer_ = nullptr;
    GLView* openGLView_ = nullptr;
    Scene* runningScene_ = nullptr;

    std::mutex hooksMutex_;
    std::vector<std::shared_ptr<Hook>> hooks_;  // guarded by hooksMutex_
    int nextHookId_ = 0;                        // guarded by hooksMutex_
    // The hooks of the running frame; a member so that its storage is reused frame after
    // frame. Game thread only.
    std::vector<std::shared_ptr<Hook>> frameHooks_;

    double animationInterval_ = kDefaultAnimationInterval;
    bool animating_ = true;
    bool drawing_ = true;
    bool gamePaused_ = false;
    bool optimisedRendering_ = false;
    bool inFrame_ = false;
    bool endPending_ = false;
    uint64_t totalFrames_ = 0;

    Size frameSize_;
    Size designSize_;
    bool hasDesignSize_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewport_;
    float contentScaleFactor_ = 1;
    Projection projection_ = Projection::TwoD;
};

}  // namespace engine
