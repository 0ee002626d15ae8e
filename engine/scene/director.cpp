/*
 * Runs the frame and owns the services it needs: scheduler, action manager, touch dispatcher and a
 * null renderer for when no backend is set. mainLoop is the entry point; it marks the frame as
 * running, so that a nested call does nothing and an end() from a callback waits until the frame
 * is over. The window half keeps frame size, design size and content scale, and every accepted
 * change of these goes through updateViewport, whose scale and rectangle convertToGL then uses for
 * touches.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actionmanager.h"
#include "engine/base/log.h"
#include "engine/io/httpclient.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/render/nullrenderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touchdispatcher.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive static destruction still reach their scheduler.
    static Director* instance = new Director;
    return instance;
}

Director::Director()
    : scheduler_(new Scheduler),
      actionManager_(new ActionManager),
      touchDispatcher_(new TouchDispatcher),
      nullRenderer_(new NullRenderer) {
    // Together with setRenderer this keeps renderer_ non-null, so drawScene needs no check.
    renderer_ = nullRenderer_.get();
    scheduler_->scheduleUpdate(actionManager_, static_cast<SelSchedule>(&ActionManager::update),
                               Scheduler::kPrioritySystem, false);
}

Director::~Director() {
    // Has to come first, as purge still calls both the scheduler and the action manager.
    purge();
    actionManager_->release();
    scheduler_->release();
}

// --- The frame ---

void Director::mainLoop(float dt) {
    if (!animating_ || inFrame_) return;
    inFrame_ = true;
    if (!gamePaused_) scheduler_->update(dt);
    // Responses that the HTTP client's worker completed reach their handlers here, on the
    // game thread, once per frame.
    HttpClient::dispatchPendingResponses();

    {
        // The list is copied under the lock and the hooks run outside it, so a hook may add or
        // remove hooks without deadlocking on the mutex. The shared pointers keep a callback alive
        // even if it removes itself while running.
        std::lock_guard<std::mutex> lock(hooksMutex_);
        frameHooks_ = hooks_;
    }
    for (auto& hook : frameHooks_) {
        if (!hook->removed) hook->callback();
    }
    // Between frames a removed hook (and what its callback captures) is held by nothing.
    frameHooks_.clear();

    if (drawing_) drawScene();

    // Drained after the drawing, so objects autoreleased earlier in the frame are still there to
    // be drawn.
    AutoreleasePool::shared().drain();
    ++totalFrames_;
    inFrame_ = false;
    // inFrame_ is already false here, and no scheduler callback or hook is left on the stack that
    // could still be using the scene.
    if (endPending_) purge();
}

void Director::drawScene() {
    // The frame is begun and ended even without a running scene, so the renderer still gets an
    // empty frame.
    renderer_->beginFrame();
    if (runningScene_) runningScene_->visit(renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

int Director::addFrameHook(std::function<void()> hook) {
    // Calling an empty std::function would throw in the middle of a frame, so it is turned away
    // here.
    if (!hook) {
        log("[Director::addFrameHook] refused an empty hook");
        return -1;
    }
    auto entry = std::make_shared<Hook>();
    entry->callback = std::move(hook);
    std::lock_guard<std::mutex> lock(hooksMutex_);
    // Ids count up from 1 and are not reused after a removal, so -1 cannot be mistaken for one.
    entry->id = ++nextHookId_;
    hooks_.push_back(entry);
    return entry->id;
}

void Director::removeFrameHook(int id) {
    std::lock_guard<std::mutex> lock(hooksMutex_);
    auto it = std::find_if(hooks_.begin(), hooks_.end(),
                           [id](const std::shared_ptr<Hook>& hook) { return hook->id == id; });
    // An unknown or already removed id is ignored. For a known one the flag stops the copy that a
    // running frame holds, while the erase keeps the hook out of later frames.
    if (it == hooks_.end()) return;
    (*it)->removed = true;
    hooks_.erase(it);
}

void Director::setAnimationInterval(double seconds) {
    // The finite test also catches NaN, for which seconds <= 0 is false. The interval is just
    // stored; mainLoop does not read it.
    if (!std::isfinite(seconds) || seconds <= 0) {
        log("[Director::setAnimationInterval] refused interval %g", seconds);
        return;
    }
    animationInterval_ = seconds;
}

// --- Scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("[Director::runWithScene] refused a null scene");
        return;
    }
    if (runningScene_) {
        log("[Director::runWithScene] refused scene %p: a scene runs already",
            static_cast<void*>(scene));
        return;
    }
    scene->retain();
    // Set before onEnter, so code run on entering finds the scene through getRunningScene, and a
    // nested runWithScene is refused.
    runningScene_ = scene;
    scene->onEnter();
}

void Director::end() {
    if (inFrame_) {
        endPending_ = true;
        return;
    }
    purge();
}

void Director::purge() {
    endPending_ = false;
    if (runningScene_) {
        Scene* scene = runningScene_;
        // Cleared before the callbacks, so that an end() called from onExit or cleanup finds no
        // scene and cannot release it twice.
        runningScene_ = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    // Comes after the scene's teardown, to sweep up whatever its exit and cleanup callbacks
    // scheduled. Frame hooks, window sizes and the renderer are left as they are.
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    actionManager_->removeAllActions();
    touchDispatcher_->cancelAllTouches();
    touchDispatcher_->removeAllDelegates();
    animationInterval_ = kDefaultAnimationInterval;
    animating_ = true;
    drawing_ = true;
    gamePaused_ = false;
    optimisedRendering_ = false;
}

// --- Window ---

void Director::setFrameSize(float width, float height) {
    // Written as a negated test so that NaN is refused too.
    if (!(width > 0) || !(height > 0)) {
        log("[Director::setFrameSize] refused frame size %gx%g", width, height);
        return;
    }
    frameSize_ = Size(width, height);
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        log("[Director::setDesignResolutionSize] refused design size %gx%g", width, height);
        return;
    }
    designSize_ = Size(width, height);
    hasDesignSize_ = true;
    updateViewport();
}

void Director::updateViewport() {
    // Without a design size a point is contentScaleFactor_ pixels, matching getWinSize: a frame
    // 800 wide at factor 2 is 400 points wide, drawn at scale 2.
    if (!hasDesignSize_ || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = contentScaleFactor_;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    // The smaller ratio makes both sides fit. A 960x640 design in a 1920x1080 frame has ratios 2
    // and 1.6875; at 1.6875 it covers 1620x1080, leaving bars of 150 pixels left and right.
    float scale =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    scaleX_ = scaleY_ = scale;
    float width = designSize_.width * scale;
    float height = designSize_.height * scale;
    viewport_ =
        Rect((frameSize_.width - width) / 2, (frameSize_.height - height) / 2, width, height);
}

Size Director::getWinSize() const {
    if (hasDesignSize_) return designSize_;
    return Size(frameSize_.width / contentScaleFactor_, frameSize_.height / contentScaleFactor_);
}

Size Director::getWinSizeInPixels() const {
    Size size = getWinSize();
    return Size(size.width * contentScaleFactor_, size.height * contentScaleFactor_);
}

Rect Director::getViewportRect() const {
    return viewport_;
}

Point Director::convertToGL(const Point& framePoint) const {
    // Flip y, take off the bars, then undo the scale. With the 960x640 design in a 1920x1080
    // frame, (960, 270) flips to y 810 and gives (480, 480). A point in a bar comes out beyond the
    // design area, such as a negative x.
    float flippedY = frameSize_.height - framePoint.y;
    if (scaleX_ == 0 || scaleY_ == 0) return Point(framePoint.x, flippedY);
    return Point((framePoint.x - viewport_.origin.x) / scaleX_,
                 (flippedY - viewport_.origin.y) / scaleY_);
}

void Director::setContentScaleFactor(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        log("[Director::setContentScaleFactor] refused factor %g", factor);
        return;
    }
    contentScaleFactor_ = factor;
    // The fallback scale is this factor; with a design size set, the viewport comes out unchanged.
    updateViewport();
}

// --- Services ---

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer ? renderer : nullRenderer_.get();
}

void Director::setOpenGLView(GLView* view) {
    openGLView_ = view;
    if (!view) {
        setRenderer(nullptr);
        return;
    }
    // The size is read once, on attaching; a later resize has to be reported through setFrameSize.
    setFrameSize(static_cast<float>(view->getFrameWidth()),
                 static_cast<float>(view->getFrameHeight()));
    setRenderer(view->getRenderer());
}

bool Director::deliverApplicationNotice(ApplicationNotice notice) {
    Application* application = Application::getInstance();
    if (!application) {
        log("[Director::deliverApplicationNotice] notice %d without an application object",
            static_cast<int>(notice));
        return false;
    }
    switch (notice) {
        case ApplicationNotice::LaunchFinished:
            return application->applicationDidFinishLaunching();
        case ApplicationNotice::EnteredBackground:
            application->applicationDidEnterBackground();
            break;
        case ApplicationNotice::WillEnterForeground:
            application->applicationWillEnterForeground();
            break;
        case ApplicationNotice::WillResignActive:
            application->applicationWillResignActive();
            break;
        case ApplicationNotice::DidBecomeActive:
            application->applicationDidBecomeActive();
            break;
        case ApplicationNotice::WillTerminate:
            application->applicationWillTerminate();
            break;
        case ApplicationNotice::MemoryWarning:
            application->applicationDidReceiveMemoryWarning();
            break;
    }
    return true;
}

}  // namespace engine
