// Texts between the game (UTF-8) and Java strings (UTF-16). The JVM's own "modified UTF-8"
// differs for NUL and characters beyond the 16-bit range, and malformed input can bring the
// machine down, so the conversion goes through UTF-16 here: malformed bytes become U+FFFD (as
// engine::decodeUTF8 reads them).
#pragma once

#ifdef KESRA_HAVE_JNI

#include <jni.h>

#include <string>

namespace platform {
namespace jni {

// A new local reference to the Java string of `text`; null (with the pending exception
// cleared and logged) when the machine is out of memory.
jstring toJavaString(JNIEnv* env, const std::string& text);

// The UTF-8 text of `value`. False (and `text` emptied) for a null string.
bool fromJavaString(JNIEnv* env, jstring value, std::string& text);

}  // namespace jni
}  // namespace platform

#endif
