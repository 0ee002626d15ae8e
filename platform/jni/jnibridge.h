// The JNI backend of the Android bridge: when the library is loaded by a Java virtual machine
// (JNI_OnLoad), calls to the Android side go to the static methods of the app's Java classes
// in that machine. Without a machine (desktop runs, tests) the desktop stand-in answers.
#pragma once

#include "platform/androidbridge.h"

#ifdef KESRA_HAVE_JNI
#include <jni.h>
#endif

namespace platform {
namespace jni {

// The bridge to the Java virtual machine that loaded the library, or null when none has.
AndroidBridge* attachedBridge();

// Whether a Java virtual machine has loaded the library.
bool hasJavaVM();

#ifdef KESRA_HAVE_JNI
// Keeps the machine that loaded the library and answers the JNI version the library needs;
// the library's JNI_OnLoad (cmake/kesra_so.cpp) calls it.
jint attachJavaVM(JavaVM* vm);
#endif

}  // namespace jni
}  // namespace platform
