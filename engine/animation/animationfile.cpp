/*
 * Turns the bytes of an animation file into records and refuses the file at the first thing that
 * does not fit. Cursor reads single fields within bounds and keeps the first error; Parser builds
 * records from them and checks indexes, enum values, ids and time order. The parts come in a fixed
 * order, because timelines and nodes refer to the string table by index, and keyframes refer to
 * timelines by id. AnimationFile::parse ties these together and resets the object when reading
 * fails.
 */
#include "engine/animation/animationfile.h"

#include <cmath>
#include <cstring>
#include <set>

namespace engine {

namespace {

// Has no terminating zero, so it is compared by length with memcmp.
constexpr char kMagic[4] = {'K', 'A', 'N', 'M'};

// Reads little-endian fields from the file's bytes; the first failure sticks and says where.
class Cursor {
public:
    // The bytes are not copied and must outlive the cursor.
    Cursor(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The error text doubles as the failure flag; fail() never leaves it empty, since it appends
    // the offset.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t offset() const { return offset_; }
    // Cannot wrap, because bytes() never moves the offset past the size.
    std::size_t left() const { return size_ - offset_; }

    // Returns false so that a reader can end with it in one statement. The offset is where reading
    // stands now: a bad one-byte field at byte 10 is reported at byte 11, a truncated one at its
    // first byte.
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = what + " at byte " + std::to_string(offset_);
        return false;
    }
    bool bytes(void* out, std::size_t count) {
        if (failed()) return false;
        // Compared with what is left rather than as offset + count, a sum that could overflow.
        if (count > left()) return fail("truncated file");
        std::memcpy(out, data_ + offset_, count);
        offset_ += count;
        return true;
    }
    bool u8(uint8_t& out) { return bytes(&out, 1); }
    bool u16(uint16_t& out) {
        uint8_t b[2] = {};
        if (!bytes(b, 2)) return false;
        out = static_cast<uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool u32(uint32_t& out) {
        uint8_t b[4] = {};
        if (!bytes(b, 4)) return false;
        // The casts keep the shifts unsigned; a top byte of 0x80 or more shifted by 24 would not
        // fit an int.
        out = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
              (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
    bool i32(int32_t& out) {
        uint32_t raw = 0;
        if (!u32(raw)) return false;
        // Copies the bit pattern, so 0xFFFFFFFF becomes -1.
        std::memcpy(&out, &raw, 4);
        return true;
    }
    bool f32(float& out) {
        uint32_t raw = 0;
        if (!u32(raw)) return false;
        std::memcpy(&out, &raw, 4);
        // Later checks such as time < last are false for NaN and would let it through.
        if (!std::isfinite(out)) return fail("a number that is not finite");
        return true;
    }
    // A count of elements that each take at least `smallest` bytes.
    bool count(uint32_t& out, std::size_t smallest, const char* what) {
        if (!u32(out)) return false;
        // The 64-bit product cannot wrap for the small sizes used here. Checking before the caller
        // resizes ties the memory asked for to the file's length: 100 elements of 20 bytes are
        // refused when 500 bytes are left.
        if (static_cast<uint64_t>(out) * smallest > left()) {
            return fail(std::string("a count of ") + what + " larger than the file");
        }
        return true;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
    std::string error_;
};

// Serves a single pass from front to back. run() fills strings_ and timelineIds_ before node()
// looks things up in them.
class Parser {
public:
    Parser(const uint8_t* data, std::size_t size) : in_(data, size) {}

    bool run(AnimationFile& file);
    const std::string& error() const { return in_.error(); }

private:
    bool string(std::string& out);
    bool target(CallbackTarget& out, bool allowNone);
    bool value(PropertyType type, PropertyValue& out);
    bool type(PropertyType& out);
    bool node(AnimationFile::NodeRecord& out, int depth);
    bool knownTimeline(int32_t id) const { return timelineIds_.count(id) != 0; }

    Cursor in_;
    std::vector<std::string> strings_;
    std::set<int32_t> timelineIds_;
};

bool Parser::string(std::string& out) {
    uint32_t index = 0;
    if (!in_.u32(index)) return false;
    // Strings are stored as indexes, so with three strings in the table index 3 is refused.
    if (index >= strings_.size()) return in_.fail("a string index outside the table");
    out = strings_[index];
    return true;
}

bool Parser::target(CallbackTarget& out, bool allowNone) {
    uint8_t raw = 0;
    if (!in_.u8(raw)) return false;
    // Checked before the cast, so that no value outside the enum gets in. Zero is accepted only
    // where the caller allows having no target, as for a node's member.
    if (raw > 2 || (raw == 0 && !allowNone)) return in_.fail("an unknown target");
    out = static_cast<CallbackTarget>(raw);
    return true;
}

bool Parser::type(PropertyType& out) {
    uint8_t raw = 0;
    if (!in_.u8(raw)) return false;
    if (raw >= kPropertyTypeCount) return in_.fail("an unknown property type");
    out = static_cast<PropertyType>(raw);
    return true;
}

// Each type has its own length, and exactly that many bytes must be read or the fields after it
// shift: 8 for Position, 1 for Check, 3 for Color3, 32 for Color4FVar.
bool Parser::value(PropertyType type, PropertyValue& out) {
    out = PropertyValue(type);
    uint8_t b1 = 0;
    uint8_t b2 = 0;
    uint8_t b3 = 0;
    switch (type) {
        case PropertyType::Position:
        case PropertyType::Point:
        case PropertyType::Size:
        case PropertyType::ScaleLock:
        case PropertyType::FloatVar:
            return in_.f32(out.x) && in_.f32(out.y);
        case PropertyType::Float:
        case PropertyType::Degrees:
            return in_.f32(out.x);
        case PropertyType::Integer:
        case PropertyType::IntegerLabeled: {
            int32_t number = 0;
            if (!in_.i32(number)) return false;
            out.integer = number;
            return true;
        }
        case PropertyType::Check:
            if (!in_.u8(b1)) return false;
            if (b1 > 1) return in_.fail("a flag that is neither 0 nor 1");
            out.flag = b1 == 1;
            return true;
        case PropertyType::Byte:
            return in_.u8(out.byte);
        case PropertyType::Color3:
            if (!in_.u8(b1) || !in_.u8(b2) || !in_.u8(b3)) return false;
            out.color3 = Color3B(b1, b2, b3);
            return true;
        case PropertyType::Color4FVar:
            return in_.f32(out.color.r) && in_.f32(out.color.g) && in_.f32(out.color.b) &&
                   in_.f32(out.color.a) && in_.f32(out.colorVar.r) && in_.f32(out.colorVar.g) &&
                   in_.f32(out.colorVar.b) && in_.f32(out.colorVar.a);
        case PropertyType::Flip:
            if (!in_.u8(b1) || !in_.u8(b2)) return false;
            if (b1 > 1 || b2 > 1) return in_.fail("a flag that is neither 0 nor 1");
            out.flag = b1 == 1;
            out.flag2 = b2 == 1;
            return true;
        case PropertyType::BlendFunc:
            return in_.u32(out.blend.src) && in_.u32(out.blend.dst);
        case PropertyType::Texture:
        case PropertyType::String:
        case PropertyType::Text:
        case PropertyType::FontTTF:
            return string(out.text);
        case PropertyType::SpriteFrame:
            return string(out.text) && string(out.text2);
        case PropertyType::Block:
            return string(out.text) && target(out.target, false);
        case PropertyType::BlockControl: {
            uint32_t events = 0;
            if (!string(out.text) || !target(out.target, false) || !in_.u32(events)) return false;
            out.integer = static_cast<int>(events);
            return true;
        }
    }
    // Reached by a type without a case above, so one added to the enum without a reader fails
    // instead of consuming nothing.
    return in_.fail("an unknown property type");
}

bool Parser::node(AnimationFile::NodeRecord& out, int depth) {
    // Limits the recursion and so the call stack. The root has depth 0.
    if (depth > AnimationFile::kMaxDepth) return in_.fail("nodes nested too deep");
    if (!string(out.className)) return false;
    if (!target(out.memberTarget, true)) return false;
    // The name is in the file only when there is a target; reading it regardless would take bytes
    // of the property count.
    if (out.memberTarget != CallbackTarget::None && !string(out.memberName)) return false;

    uint32_t count = 0;
    // At least 6 bytes: 4 for the name, 1 for the type and 1 for the shortest value.
    if (!in_.count(count, 6, "properties")) return false;
    out.properties.resize(count);
    for (auto& property : out.properties) {
        PropertyType kind = PropertyType::Float;
        if (!string(property.name) || !type(kind) || !value(kind, property.value)) return false;
    }

    // At least 9 bytes: name 4, type 1, timeline count 4.
    if (!in_.count(count, 9, "animated properties")) return false;
    out.animated.resize(count);
    for (auto& animated : out.animated) {
        uint32_t timelines = 0;
        if (!string(animated.name) || !type(animated.type)) return false;
        if (animated.type == PropertyType::Block || animated.type == PropertyType::BlockControl) {
            return in_.fail("a callback cannot be animated");
        }
        // At least 8 bytes: the id and the keyframe count.
        if (!in_.count(timelines, 8, "timelines of a property")) return false;
        animated.timelines.resize(timelines);
        for (auto& [id, keyframes] : animated.timelines) {
            int32_t timeline = 0;
            uint32_t frames = 0;
            if (!in_.i32(timeline)) return false;
            if (!knownTimeline(timeline)) return in_.fail("keyframes of an unknown timeline");
            id = timeline;
            // At least 10 bytes: time 4, easing 1, rate 4 and a value of 1 or more.
            if (!in_.count(frames, 10, "keyframes")) return false;
            keyframes.reserve(frames);
            float last = 0;
            for (uint32_t i = 0; i < frames; ++i) {
                float time = 0;
                uint8_t easing = 0;
                float rate = 0;
                PropertyValue frameValue;
                if (!in_.f32(time) || !in_.u8(easing) || !in_.f32(rate)) return false;
                // Equal times pass, so 0, 0.5, 0.5 is accepted and 0.5, 0.3 is not. As last begins
                // at 0, a negative first time fails too.
                if (time < last) return in_.fail("keyframes out of time order");
                if (easing >= Keyframe::kEasingCount) return in_.fail("an unknown easing");
                if (!value(animated.type, frameValue)) return false;
                keyframes.emplace_back(time, frameValue, static_cast<Keyframe::Easing>(easing),
                                       rate);
                last = time;
            }
        }
    }

    // Each child is added only as it is read: a count that the file's length allows at every
    // level of a deep tree would otherwise ask for far more memory than the file holds.
    if (!in_.count(count, 17, "children")) return false;
    // The 17 bytes are 4 for the class name, 1 for the member target and 4 for each of the three
    // counts.
    for (uint32_t i = 0; i < count; ++i) {
        out.children.emplace_back();
        // The call adds only to the child's own list, so the reference to the last element stays
        // valid until it returns.
        if (!node(out.children.back(), depth + 1)) return false;
    }
    return true;
}

bool Parser::run(AnimationFile& file) {
    char magic[4] = {};
    uint16_t version = 0;
    uint16_t reserved = 0;
    if (!in_.bytes(magic, 4)) return false;
    if (std::memcmp(magic, kMagic, 4) != 0) return in_.fail("not an animation file");
    if (!in_.u16(version) || !in_.u16(reserved)) return false;
    if (version != AnimationFile::kVersion) return in_.fail("an unknown version");
    if (reserved != 0) return in_.fail("reserved header bits set");

    uint32_t count = 0;
    // An empty string still takes the 2 bytes of its length.
    if (!in_.count(count, 2, "strings")) return false;
    strings_.resize(count);
    for (auto& text : strings_) {
        uint16_t length = 0;
        if (!in_.u16(length)) return false;
        text.resize(length);
        if (!in_.bytes(&text[0], length)) return false;
    }

    // At least 20 bytes: id, name, duration, next id and callback count, 4 each.
    if (!in_.count(count, 20, "timelines")) return false;
    file.timelines.resize(count);
    for (auto& timeline : file.timelines) {
        int32_t id = 0;
        int32_t next = 0;
        uint32_t callbacks = 0;
        if (!in_.i32(id) || !string(timeline.name) || !in_.f32(timeline.duration) ||
            !in_.i32(next)) {
            return false;
        }
        // Refusing negative ids leaves -1 free to mean no timeline in the next and auto-play
        // fields.
        if (id < 0 || !timelineIds_.insert(id).second) return in_.fail("a repeated timeline id");
        if (timeline.duration < 0) return in_.fail("a negative duration");
        timeline.id = id;
        timeline.nextId = next;
        // Each callback takes 9 bytes: time 4, name 4, target 1.
        if (!in_.count(callbacks, 9, "callbacks")) return false;
        timeline.callbacks.resize(callbacks);
        for (auto& callback : timeline.callbacks) {
            if (!in_.f32(callback.time) || !string(callback.name) ||
                !target(callback.target, false)) {
                return false;
            }
            if (callback.time < 0) return in_.fail("a callback before the timeline's start");
        }
    }
    // Done after the whole list is read, since a timeline may be followed by one that comes later
    // in the file.
    for (const auto& timeline : file.timelines) {
        if (timeline.nextId != -1 && !knownTimeline(timeline.nextId)) {
            return in_.fail("a timeline followed by an unknown one");
        }
    }
    int32_t autoPlay = 0;
    if (!in_.i32(autoPlay)) return false;
    if (autoPlay != -1 && !knownTimeline(autoPlay))
        return in_.fail("an unknown auto-play timeline");
    file.autoPlayId = autoPlay;

    if (!node(file.root, 0)) return false;
    // Bytes left over mean that the counts and the contents disagree.
    if (in_.left() != 0) return in_.fail("bytes after the node tree");
    return true;
}

}  // namespace

// The object is reset first, so nothing from an earlier parse survives. The error pointer may be
// null and is written only on failure.
bool AnimationFile::parse(const uint8_t* data, std::size_t size, std::string* error) {
    *this = AnimationFile();
    // A null pointer with size 0 goes on to the parser, which reports a truncated file at byte 0.
    if (!data && size > 0) {
        if (error) *error = "no data";
        return false;
    }
    Parser parser(data, size);
    if (parser.run(*this)) return true;
    // The parser fills this object directly, so a failure halfway leaves partial records, which
    // the reset below discards.
    if (error) *error = parser.error();
    *this = AnimationFile();
    return false;
}

}  // namespace engine
