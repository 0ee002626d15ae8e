// The application object the engine calls: the game derives its own and creates exactly
// one per process; the director delivers the host's notices to it (launch finished,
// background and foreground, will resign active, did become active, will terminate, memory
// warning). Game thread only.
#pragma once

namespace engine {

class Application {
public:
    // The first object constructed becomes the process's application; a second one is not
    // registered (log line).
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or null.
    static Application* getInstance();

    // Answers whether the launch succeeded.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationWillResignActive();
    virtual void applicationDidBecomeActive();
    virtual void applicationWillTerminate();
    virtual void applicationDidReceiveMemoryWarning();
};

}  // namespace engine
