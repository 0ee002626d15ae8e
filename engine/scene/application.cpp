/*
 * Keeps the process's one registered application in a plain pointer that does not own it, and
 * gives the optional notices empty defaults.
 */
#include "engine/scene/application.h"

#include "engine/base/log.h"

namespace engine {

namespace {

Application* gApplication = nullptr;

}  // namespace

Application::Application() {
    if (gApplication) {
        log("[Application] a second application object %p is not registered",
            static_cast<void*>(this));
        return;
    }
    gApplication = this;
}

Application::~Application() {
    // Destroying an unregistered second object leaves the registered one in place.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() {
    return gApplication;
}

void Application::applicationWillResignActive() {}

void Application::applicationDidBecomeActive() {}

void Application::applicationWillTerminate() {}

void Application::applicationDidReceiveMemoryWarning() {}

}  // namespace engine
