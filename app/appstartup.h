// The wiring of the lower layers' upward interfaces to the application shell: the
// connection's configuration hooks answered by ORVConfig, the player data's hooks, the feature
// command handlers (installCommandHandlers), the screen framework, the login handler's, the player
// data's and the payment code's calls into the shell, the widget library's sound hook, the layouts
// of the toasts and notice bars, the natives a stand-in of the Android side calls
// (platform/androidnativehooks.h), ORVConfig's platform identifier and statistics reports
// (config/configshellhooks.h) and its server-configuration address. Game thread, once at start-up,
// before the connection is built; calling it again changes nothing.
#pragma once

// The font file labels use when they name none (Debian's fonts-wqy-microhei).
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The passing message shown once downloads of the start have failed a few times in a row (the
// preloader goes on trying).
constexpr const char* kDownloadRetryText = "网络连接不稳定，正在重新下载";

// Also installs the preloader's hooks, the frame counter of the trace lines and the default
// font.
void installApplicationHooks();

// What the process must end at exit, in order: the worker thread's jobs and the connection's
// socket threads, the engine's HTTP client and the protobuf library. Game thread.
void shutdownApplication();
