// The sharing kit on this machine: every call is recorded in CallLog::sharing().
#include "platform/c2dxsharesdk.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/desktop/calllog.h"

namespace cn {
namespace sharesdk {

namespace {

std::string coordinate(float value) {
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void C2DXShareSDK::open(const char* appKey, bool useServerConfig) {
    platform::desktop::CallRecord call;
    call.receiver = "cn::sharesdk::C2DXShareSDK";
    call.operation = "open";
    // A null key is recorded as empty text, since building a std::string from a null pointer is
    // undefined.
    call.arguments = {appKey ? appKey : "", useServerConfig ? "true" : "false"};
    platform::desktop::CallLog::sharing().add(std::move(call));
}

void C2DXShareSDK::showShareMenu(const std::vector<int>* platformTypes, const ShareContent& content,
                                 float x, float y, int arrowDirection, ShareResultHandler handler) {
    platform::desktop::CallRecord call;
    call.receiver = "cn::sharesdk::C2DXShareSDK";
    call.operation = "showShareMenu";
    std::string platforms;
    // Null and an empty list stay distinguishable: null gives "all", an empty list gives "", and
    // {1, 22} gives "1,22".
    if (platformTypes == nullptr) {
        platforms = "all";
    } else {
        for (int type : *platformTypes) {
            if (!platforms.empty()) platforms += ',';
            platforms += std::to_string(type);
        }
    }
    // Five fixed positions come first, so the content entries start at index 5.
    call.arguments = {platforms, coordinate(x), coordinate(y), std::to_string(arrowDirection),
                      handler ? "handler" : "no handler"};
    // The map iterates in key order, so "content=..." precedes "title=..." whatever order the
    // caller filled them in.
    for (const auto& entry : content) call.arguments.push_back(entry.first + "=" + entry.second);
    platform::desktop::CallLog::sharing().add(std::move(call));
}

}  // namespace sharesdk
}  // namespace cn
