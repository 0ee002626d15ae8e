#include "platform/jni/jnistring.h"

#ifdef KESRA_HAVE_JNI

#include <vector>

#include "engine/base/log.h"

namespace platform {
namespace jni {

namespace {

const char32_t kReplacement = 0xFFFD;

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t code = 0;
        size_t length = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
            minimum = 0x10000;
        } else {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < length && i + k < n; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        if (k < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // A truncated, overlong or out-of-range sequence: one replacement for the bytes read.
            out.push_back(static_cast<char16_t>(kReplacement));
            i += k;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::u16string units = utf8ToUtf16(text);
    std::vector<jchar> chars(units.begin(), units.end());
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
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;  // an unpaired surrogate
        }
        appendUtf8(text, code);
    }
    env->ReleaseStringChars(value, chars);
    return true;
}

}  // namespace jni
}  // namespace platform

#endif
