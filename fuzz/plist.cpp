// Property lists and sprite-sheet descriptions: reads the input as a property list and walks
// every value, then hands the same bytes to the sprite-frame cache as a sheet description
// (through a file, as the game reads them), looks up every frame of it and removes them again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/io/propertylist.h"
#include "engine/render/spriteframecache.h"
#include "scratch.h"

namespace {

using engine::PropertyList;

volatile double gSink = 0;

void walk(const PropertyList& root) {
    std::vector<const PropertyList*> pending{&root};
    while (!pending.empty()) {
        const PropertyList* value = pending.back();
        pending.pop_back();
        gSink = value->asNumber(-1) + value->asBool(true) + double(value->getText().size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            if (value->isDictionary() && value->find(value->keyAt(i)) == nullptr) __builtin_trap();
            pending.push_back(&value->valueAt(i));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PropertyList root;
    if (PropertyList::parse(reinterpret_cast<const char*>(data), size, "fuzz input", root)) {
        walk(root);
    }

    const std::string path = fuzz::scratchFolder() + "sheet.plist";
    if (!fuzz::writeFile(path, data, size)) return 0;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(path)) {
        const PropertyList* frames = root.find("frames");
        if (frames != nullptr) {
            for (std::size_t i = 0; i < frames->size(); ++i) {
                engine::SpriteFrame* frame = cache->getSpriteFrameByName(frames->keyAt(i));
                if (frame != nullptr) gSink = frame->getRect().size.width;
            }
        }
    }
    cache->removeSpriteFramesFromFile(path);
    if (cache->getSpriteFrameCount() != 0) __builtin_trap();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
