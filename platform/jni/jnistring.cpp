/*
 * Turns UTF-8 into Java strings and back through code points, splitting and joining surrogate
 * pairs by hand. When the machine fails to make or open a string, both directions clear the
 * pending exception, so the caller can go on making JNI calls.
 */
#include "platform/jni/jnistring.h"

#ifdef KESRA_HAVE_JNI

#include <vector>

#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace platform {
namespace jni {

namespace {

std::vector<jchar> utf8ToUtf16(const std::string& text) {
    std::vector<jchar> units;
    // Enough for well-formed text, since no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    for (char32_t code : engine::decodeUTF8(text)) {
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here: the upper ten bits 0x3D give 0xD83D, the lower ten 0x200
            // give 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    return units;
}

}  // namespace

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> chars = utf8ToUtf16(text);
    jstring value = env->NewString(chars.data(), static_cast<jsize>(chars.size()));
    if (!value || env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::log("[JniBridge] a Java string of %zu bytes could not be made", text.size());
        return nullptr;
    }
    return value;
}

bool fromJavaString(JNIEnv* env, jstring value, std::string& text) {
    text.clear();
    if (!value) return false;
    jsize length = env->GetStringLength(value);
    const jchar* chars = env->GetStringChars(value, nullptr);
    if (!chars) {
        env->ExceptionClear();
        engine::log("[JniBridge] a Java string of %d characters could not be read",
                    static_cast<int>(length));
        return true;
    }
    text.reserve(static_cast<size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        char32_t code = chars[i];
        // The length test comes before chars[i + 1] is read, so a high surrogate in last place
        // counts as unpaired.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = engine::kReplacementCharacter;  // an unpaired surrogate
        }
        engine::appendUTF8(text, code);
    }
    // Each successful GetStringChars needs this release, or the machine keeps the characters
    // pinned or copied.
    env->ReleaseStringChars(value, chars);
    return true;
}

}  // namespace jni
}  // namespace platform

#endif
