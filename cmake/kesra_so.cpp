// libkesra.so is assembled from the static libraries of every folder; this file gives the
// shared library a translation unit of its own and keeps the game's start-up in it: the
// library's entry installs every upward interface before the Java side calls anything.
#include "app/appdelegate.h"
#include "app/appstartup.h"
#include "platform/jni/jnibridge.h"
#include "screens/startup/gamestartup.h"

extern "C" const char* kesra_library_name() {
    return "kesra";
}

#ifdef KESRA_HAVE_JNI
// Called by the Java machine when it loads the library, before any native method.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    installUpwardInterfaces();
    return platform::jni::attachJavaVM(vm);
}
#endif

namespace {

void createApplication() {
    static AppDelegate application;
}

// The application object and the start-up wiring are what the engine creates and calls when
// the activity starts the game. None of the library's exports reaches them (the Android side's
// natives report platform events), so the link, which drops every section nothing reaches,
// would drop the start-up and all that only it reaches; this table roots them.
__attribute__((used, retain)) void (*const kStartUp[])() = {
    &installUpwardInterfaces, &createApplication, &shutdownApplication};

}  // namespace
