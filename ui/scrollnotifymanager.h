// The switch over both notice bars (a battle stops them when it starts and restarts them
// when it ends) and the way the server's notice command becomes a lower-bar entry. Game
// thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Cmd {
struct stMessNotify;
}

class ScrollNotifyManager {
public:
    // Prefix and end of a notice's markup. The notice text between them is escaped and so
    // needs a text run of its own to be drawn: white, as the chat's pop-up lines.
    static constexpr const char* kNoticeHead = "<p><text color='255,255,255,0'>公告: </text>";
    static constexpr const char* kNoticeTextHead = "<text color='255,255,255,255'>";
    static constexpr const char* kNoticeTextTail = "</text>";
    static constexpr const char* kNoticeTail = "</p>";

    static ScrollNotifyManager* sharedDirector();

    // Stops both bars (the lower first).
    void stop();
    // Nothing while stopped; else play on the lower bar, then on the upper.
    void play();
    void replay();
    bool isStopped() const { return stopped_; }

    // The notice command: the kind, a 32-bit value at 6, and the text from 10 to its zero (or
    // the command's end). A command shorter than 10 bytes is refused with a log line.
    void addNotifyToQueue(const Cmd::stMessNotify* notice, uint32_t size);
    // The same from values already read: priority by kind (1 and 100: 100; 101; 102; any
    // other: 0), the text escaped into the notice markup; kind 102 also goes to the chat.
    void addNotifyToQueue(int32_t kind, const std::string& text);
    static int32_t priorityOfKind(int32_t kind);

private:
    bool stopped_ = false;
};
