// The sharing kit as the game calls it: opened once at launch with the application key, then
// the share menu over a content dictionary, whose outcome reaches a result handler. The
// stand-in on this machine records every call and does nothing else (the handler is never
// called). Callable from the game thread.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cn {
namespace sharesdk {

// Text entries of a share: "content", "image", "title", "description", "url", "type",
// "siteUrl", "site", "extInfo".
using ShareContent = std::map<std::string, std::string>;

// The outcome reported to a result handler.
enum ShareState { ShareBegin = 0, ShareSuccess = 1, ShareFail = 2, ShareCancel = 3 };

// Outcome, the platform shared to, the kit's details of the share and of an error.
using ShareResultHandler = void (*)(int state, int platformType, const ShareContent& shareInfo,
                                    const ShareContent& error);

class C2DXShareSDK {
public:
    // `useServerConfig` is the kit's one switch; the game passes false.
    static void open(const char* appKey, bool useServerConfig);

    // Shows the menu of share targets (`platformTypes` null: every platform) anchored at
    // (x, y) with the menu's arrow pointing in `arrowDirection`.
    static void showShareMenu(const std::vector<int>* platformTypes, const ShareContent& content,
                              float x, float y, int arrowDirection, ShareResultHandler handler);
};

}  // namespace sharesdk
}  // namespace cn
