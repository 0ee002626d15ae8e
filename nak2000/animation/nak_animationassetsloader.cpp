/*
 * Runs a chain of one-tick timers: loadArray fills the queue of image names, each tick takes one
 * name off, loads it and arms the next timer through load, and a tick that finds the queue empty
 * ends in onLoadComplete. timerID_ names the pending timer, with 0 for none, so a restart or the
 * destructor can cancel it.
 */
#include "nak2000/animation/nak_animationassetsloader.h"

#include <tinyxml2.h>

#include "engine/base/log.h"
#include "engine/render/texturecache.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/base/nak_animationxml.h"
#include "nak2000/timers/nak_timer.h"

namespace nak2000 {

NAK_AnimationAssetsLoader::NAK_AnimationAssetsLoader(const std::string& folder) : folder_(folder) {}

NAK_AnimationAssetsLoader::~NAK_AnimationAssetsLoader() {
    NAK_Timer::removeTimerByID(timerID_);
}

void NAK_AnimationAssetsLoader::setLoadCompleteHandler(engine::Ref* target,
                                                       engine::SelCallFuncO handler) {
    target_ = target;
    handler_ = handler;
}

void NAK_AnimationAssetsLoader::loadArray(const std::vector<std::string>& files) {
    files_ = files;
    images_.clear();
    for (const std::string& file : files_) {
        tinyxml2::XMLDocument document;
        if (!readAnimationXML(folder_ + "/" + file, document)) continue;
        for (const std::string& name :
             splitImageList(textAttribute(document.FirstChildElement(), "image"))) {
            if (!name.empty()) images_.push_back(name);
        }
    }
    load();
}

void NAK_AnimationAssetsLoader::load() {
    // Cancelling the pending timer first keeps a single chain running when loadArray is called
    // again midway.
    NAK_Timer::removeTimerByID(timerID_);
    NAK_Timer* timer = NAK_Timer::createTimer(1, 1);
    timer->setOnTimerCompleteHandle(
        this, static_cast<SEL_TimerHandler>(&NAK_AnimationAssetsLoader::onTimerComplete));
    timerID_ = timer->getTimerID();
    timer->start();
}

void NAK_AnimationAssetsLoader::onTimerComplete(uint64_t timerID) {
    NAK_Timer::removeTimerByID(timerID);
    if (timerID == timerID_) timerID_ = 0;
    // Three images take four ticks: three load one each, and the fourth finds the queue empty and
    // completes.
    if (images_.empty()) {
        onLoadComplete();
        return;
    }
    // A copy, since pop_front destroys the element that front refers to.
    const std::string name = images_.front();
    images_.pop_front();
    engine::TextureCache::getInstance()->addImage(folder_ + "/" + name);
    load();
}

void NAK_AnimationAssetsLoader::onLoadComplete() {
    engine::log("NAK_AnimationAssetsCache.loadComplete.........");
    // The handler may let the loader go.
    retain();
    // Files already cached are not read again; the images of the others have been through addImage
    // by now.
    for (const std::string& file : files_) {
        NAK_AnimationAssetsCache::sharedDirector()->createAnimationAssetsMap(folder_, file);
    }
    if (target_ && handler_) (target_->*handler_)(this);
    release();
}

}  // namespace nak2000
