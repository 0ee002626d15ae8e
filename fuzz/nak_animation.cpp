// The widget library's animation file reader: the input is written as an animation file
// beside two small pictures and read both ways, as a frame-and-bone file and as a keyframe
// action file; every animation it yields is played through all its frames and asked for its
// points and rectangles, and the action animation runs two loops of its frames.
#include "nak2000/animation/nak_animation.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/ref.h"
#include "engine/io/fileutils.h"
#include "engine/render/texturecache.h"
#include "nak2000/animation/nak_actionanimation.h"
#include "nak2000/animation/nak_animationassets.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_compositeanimation.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"

namespace {

// A 1 x 1 opaque PNG, so that image lists naming "a.png" or "b.png" load a texture.
const unsigned char kPixel[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

bool write(const std::string& path, const void* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

const char* const kFolder = "anim";

// The folder holding the pictures and the input, made once per process.
const std::string& folder() {
    static const std::string made = [] {
        char pattern[] = "/tmp/fuzz-nak-animation-XXXXXX";
        const char* path = mkdtemp(pattern);
        if (!path) std::abort();
        const std::string root = std::string(path) + "/";
        engine::FileUtils::createDirectories(root + kFolder);
        const std::string files = root + kFolder + "/";
        if (!write(files + "a.png", kPixel, sizeof kPixel) ||
            !write(files + "b.png", kPixel, sizeof kPixel)) {
            std::abort();
        }
        engine::FileUtils::getInstance()->setSearchPaths({root});
        nak2000::NAK_TimerManager::initTimer(60);
        return files;
    }();
    return made;
}

void playFramesAndBones() {
    nak2000::NAK_AnimationAssetsMap* map =
        nak2000::NAK_AnimationAssetsMap::create(kFolder, "input.xml");
    if (!map) return;
    for (const auto& entry : map->getMapData()) {
        nak2000::NAK_AnimationAssets* assets = entry.second;
        if (!assets || assets->getName() != entry.first) __builtin_trap();
        nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
        if (!animation) continue;
        animation->setLoop(2);
        animation->modifyFlipType(1);
        animation->play();
        const int frames = animation->getTotalFrame();
        for (int i = 0; i < 2 * frames + 2 && animation->isPlaying(); ++i) {
            animation->setFrame(animation->getFrameIndex());
            animation->getTextureRect();
            animation->getBound();
        }
        if (frames > 0 && animation->isPlaying()) __builtin_trap();
        animation->getPointByName("mc_headPoint");
        animation->getFrameIndexByName("x");
        animation->setAlpha(0.5f);
        for (int i = -1; i <= frames; ++i) {
            assets->getSpriteRectAt(i);
            assets->getSpriteFrameAt(i);
            assets->getAnimNodeAt(i);
        }
    }
    nak2000::NAK_CompositeAnimation* composite = nak2000::NAK_CompositeAnimation::create(map);
    composite->playAnimation(map->getFirstAssetsName(), 1);
    composite->getContentSize();
    composite->getTextureRect();
    for (int i = 0; i < 8; ++i) nak2000::NAK_TimerManager::getInstance()->update();
}

void playActions() {
    nak2000::NAK_ActionAnimation* animation =
        nak2000::NAK_ActionAnimation::createWithAssetsUrl(kFolder, "input.xml");
    if (!animation) return;
    animation->setLoop(2);
    animation->play();
    const int frames = animation->getTotalFrame();
    for (int i = 0; i < 2 * frames + 2 && animation->isPlaying(); ++i) animation->onPlayAnimation();
    if (frames > 0 && animation->isPlaying()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Files of this size hold hundreds of thousands of frames; the reader is linear in them.
    if (size > 64 * 1024) return 0;
    if (!write(folder() + "input.xml", data, size)) std::abort();
    playFramesAndBones();
    playActions();
    nak2000::NAK_AnimationAssetsCache::sharedDirector()->getTexturePathList(kFolder, "input.xml");
    engine::AutoreleasePool::shared().drain();
    nak2000::NAK_TimerManager::removeAllTimer();
    if (!nak2000::NAK_Timer::getTimerList().empty()) __builtin_trap();
    engine::TextureCache::getInstance()->removeAllTextures();
    return 0;
}
