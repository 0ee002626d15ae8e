// The contents of an animation file (the game's ".ccbi" files) as a value: its timelines with
// their callbacks, the auto-play timeline, and the tree of nodes, each named by its class,
// with its properties, the member variable it binds to, its animated properties (keyframes
// per timeline) and its children. `parse` is the one checked reader of the file's bytes; the
// layout is given in docs/engine.md. Plain value; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/keyframe.h"
#include "engine/io/propertyvalue.h"

namespace engine {

class AnimationFile {
public:
    static constexpr uint16_t kVersion = 1;
    // Nodes nest at most this deep.
    static constexpr int kMaxDepth = 64;

    struct NamedValue {
        std::string name;
        PropertyValue value;
    };
    struct AnimatedProperty {
        std::string name;
        PropertyType type = PropertyType::Float;
        // Keyframes by timeline id, in time order.
        std::vector<std::pair<int, std::vector<Keyframe>>> timelines;
    };
    struct NodeRecord {
        std::string className;
        CallbackTarget memberTarget = CallbackTarget::None;
        std::string memberName;
        std::vector<NamedValue> properties;
        std::vector<AnimatedProperty> animated;
        std::vector<NodeRecord> children;
    };
    struct Callback {
        float time = 0;
        std::string name;
        CallbackTarget target = CallbackTarget::DocumentRoot;
    };
    struct Timeline {
        int id = 0;
        std::string name;
        float duration = 0;
        // The timeline that runs when this one ends, or -1.
        int nextId = -1;
        std::vector<Callback> callbacks;
    };

    // Reads a whole file. False for anything that is not a well-formed file of this version
    // (wrong magic, truncation, bytes left over, a count larger than the bytes that remain, an
    // unknown type or easing, a string index outside the table, a number that is not finite,
    // keyframes out of order, a timeline id that is repeated or unknown, nesting deeper than
    // kMaxDepth), with `error` telling what and at which byte; the value is then empty.
    bool parse(const uint8_t* data, std::size_t size, std::string* error);

    std::vector<Timeline> timelines;
    int autoPlayId = -1;
    NodeRecord root;
};

}  // namespace engine
