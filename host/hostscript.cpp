/*
 * Turns a script's text into a list of checked steps, so that a bad line is reported before
 * anything runs. parseScript takes the source line by line, picks a branch by the first word and
 * reads the arguments from a stream over that line. The small helpers read one word each and move
 * that stream on, so the order of their calls is the order of the arguments, and atEnd comes last
 * to refuse leftovers. The first error empties the list and names the file and line.
 */
#include "host/hostscript.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace host {

namespace {

bool readNumber(std::istringstream& in, float& value) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    // The whole word must be used up: "12px" stops at "px" and is refused. The value is written
    // even when the result is false.
    return end && *end == '\0' && !word.empty();
}

bool isWhole(float value) {
    // The range is tested first because converting a float outside int's range is undefined; the
    // test also turns NaN away. Up to 1e7 a float still holds each whole number exactly.
    return value >= -1e7f && value <= 1e7f && value == static_cast<float>(static_cast<int>(value));
}

bool atEnd(std::istringstream& in) {
    std::string rest;
    // Reads a word to find out, so a word that is there is consumed. A stream that has already
    // failed counts as at its end.
    return !(in >> rest);
}

// A cell key as map files write it: "column_row", both whole decimal numbers below 64.
bool isCellKey(const std::string& key) {
    // Splits at the first bar. In "1_2_3" the second part is "2_3", three characters long, and the
    // key is refused.
    const size_t bar = key.find('_');
    if (bar == std::string::npos) return false;
    auto small = [](const std::string& part) {
        if (part.empty() || part.size() > 2) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        // At most two digits get here, so atoi cannot overflow. "07" passes as 7, and "64" is
        // refused.
        return std::atoi(part.c_str()) < 64;
    };
    return small(key.substr(0, bar)) && small(key.substr(bar + 1));
}

// Whether the next word reads as a number; the stream is left where it was.
bool startsWithNumber(std::istringstream& in) {
    const std::streampos at = in.tellg();
    float value = 0;
    const bool number = readNumber(in, value);
    // Reading the line's last word sets the end-of-file flag, which has to go before the position
    // is restored.
    in.clear();
    in.seekg(at);
    return number;
}

}  // namespace

bool isPlainFileName(const std::string& name, const std::string& suffix) {
    // The length test refuses a bare ".png" and keeps the subtraction from wrapping below zero.
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    // Together with the character test, which has no slash, this rules out "..", hidden files and
    // folder parts.
    if (name[0] == '.') return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

bool parseScript(const std::string& source, const std::string& fileName,
                 std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream lines(source);
    std::string text;
    int number = 0;
    // Returns false so that a branch can report and leave in one statement. It reads the line
    // number at the time of the call.
    auto fail = [&](const std::string& what) {
        error = fileName + ":" + std::to_string(number) + ": " + what;
        steps.clear();
        return false;
    };
    while (std::getline(lines, text)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        // getline leaves the carriage return of a CRLF file, which would otherwise end up in a
        // typed text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t first = text.find_first_not_of(" \t");
        // A '#' starts a comment only as the line's first visible character; after a step's
        // arguments it is one more word.
        if (first == std::string::npos || text[first] == '#') continue;
        std::istringstream in(text.substr(first));
        std::string word;
        in >> word;
        ScriptStep step;
        step.line = number;
        if (word == "wait") {
            float frames = 0;
            if (!readNumber(in, frames) || !atEnd(in) || frames < 0 || frames > 1e7f ||
                frames != static_cast<float>(static_cast<int>(frames))) {
                return fail("wait needs one whole number of frames");
            }
            step.kind = ScriptStep::Kind::Wait;
            step.frames = static_cast<int>(frames);
        } else if (word == "tap" && !startsWithNumber(in)) {
            // A bare "tap" comes here too, since no number follows it, and fails on this read.
            if (!(in >> step.text)) return fail("tap needs X Y or a widget path");
            step.kind = ScriptStep::Kind::TapWidget;
            std::string key;
            // "tap cell 3_12" becomes a TapCell with the text "3_12". "tap cell" with nothing
            // after it stays a tap on the widget path "cell".
            if (step.text == "cell" && in >> key) {
                if (!isCellKey(key) || !atEnd(in)) {
                    return fail("tap cell needs one cell key, column_row");
                }
                step.kind = ScriptStep::Kind::TapCell;
                step.text = key;
            } else if (!atEnd(in)) {
                return fail("tap needs X Y or a widget path");
            }
        } else if (word == "drag" && !startsWithNumber(in)) {
            // The path goes into text and the offset into the first two points; the other two stay
            // 0. Scroll uses the same layout.
            if (!(in >> step.text) || !readNumber(in, step.points[0]) ||
                !readNumber(in, step.points[1]) || !atEnd(in)) {
                return fail("drag needs X1 Y1 X2 Y2 or a widget path and DX DY");
            }
            step.kind = ScriptStep::Kind::DragWidget;
        } else if (word == "scroll") {
            if (!(in >> step.text) || !readNumber(in, step.points[0]) ||
                !readNumber(in, step.points[1]) || !atEnd(in)) {
                return fail("scroll needs a widget path and DX DY");
            }
            step.kind = ScriptStep::Kind::Scroll;
        } else if (word == "tap" || word == "drag") {
            // Reached when the first argument is a number. "drag 10 20 30 40" fills the four
            // points in that order, while a tap fills two.
            int count = word == "tap" ? 2 : 4;
            for (int i = 0; i < count; ++i) {
                if (!readNumber(in, step.points[i])) {
                    return fail(word + " needs " + std::to_string(count) + " numbers");
                }
            }
            if (!atEnd(in)) return fail(word + " needs " + std::to_string(count) + " numbers");
            step.kind = word == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::Drag;
        } else if (word == "type") {
            // The text is cut from the raw line, not read from the stream, so its inner and
            // trailing spaces survive. One separator is dropped: with two spaces after the word,
            // the second is typed.
            size_t at = text.find("type", first) + 4;
            if (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
            step.kind = ScriptStep::Kind::Type;
            step.text = text.substr(at);
            if (step.text.empty()) return fail("type needs a text");
        } else if (word == "screenshot") {
            if (!(in >> step.text) || !atEnd(in) || !isPlainPngName(step.text)) {
                return fail("screenshot needs a plain file name ending in .png");
            }
            step.kind = ScriptStep::Kind::Screenshot;
        } else if (word == "dump") {
            if (!(in >> step.text) || !atEnd(in) || !isPlainFileName(step.text, ".txt")) {
                return fail("dump needs a plain file name ending in .txt");
            }
            step.kind = ScriptStep::Kind::Dump;
        } else if (word == "hide") {
            if (!(in >> step.text) || !atEnd(in)) return fail("hide needs one screen name");
            step.kind = ScriptStep::Kind::Hide;
        } else if (word == "show") {
            const char* usage = "show needs one screen name and an optional unsigned id";
            if (!(in >> step.text)) return fail(usage);
            std::string id;
            if (in >> id) {
                // The digit test comes before strtoull, which would accept a sign and turn "-1"
                // into the largest value. That value, 18446744073709551615, has 20 digits, hence
                // the length limit.
                if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos ||
                    id.size() > 20 || !atEnd(in))
                    return fail(usage);
                // strtoull leaves errno alone on success, so an old ERANGE must be cleared first.
                // The check after it catches 20-digit numbers that are still too large.
                errno = 0;
                const unsigned long long parsed = std::strtoull(id.c_str(), nullptr, 10);
                if (errno == ERANGE) return fail(usage);
                step.hasValue = true;
                step.value = parsed;
            }
            step.kind = ScriptStep::Kind::Show;
        } else if (word == "erase") {
            if (!atEnd(in)) return fail("erase takes nothing");
            step.kind = ScriptStep::Kind::Erase;
        } else if (word == "return" || word == "background" || word == "foreground" ||
                   word == "quit") {
            if (!atEnd(in)) return fail(word + " takes nothing");
            step.kind = word == "return"       ? ScriptStep::Kind::Return
                        : word == "background" ? ScriptStep::Kind::Background
                        : word == "foreground" ? ScriptStep::Kind::Foreground
                                               : ScriptStep::Kind::Quit;
        } else if (word == "login") {
            float zone = 0;
            // The account and password are single words, so neither can hold a space.
            if (!(in >> step.text) || !(in >> step.password) || !readNumber(in, zone) ||
                !atEnd(in) || !isWhole(zone) || zone < 1) {
                return fail("login needs an account, a password and a zone number");
            }
            step.kind = ScriptStep::Kind::Login;
            step.number = static_cast<int>(zone);
        } else if (word == "until") {
            // When no condition follows, this stays empty and falls through to the message that
            // lists the choices.
            std::string what;
            in >> what;
            step.kind = ScriptStep::Kind::Until;
            if (what == "screen") {
                step.condition = ScriptStep::Condition::Screen;
                if (!(in >> step.text)) return fail("until screen needs a screen name");
            } else if (what == "shown") {
                step.condition = ScriptStep::Condition::Shown;
                if (!(in >> step.text)) return fail("until shown needs a screen name");
            } else if (what == "toast") {
                step.condition = ScriptStep::Condition::Toast;
                // One word is taken; a second would be read as the time limit below and refused
                // unless it is a number.
                if (!(in >> step.text)) return fail("until toast needs a text");
            } else if (what == "sent" || what == "received") {
                float id = 0;
                step.condition =
                    what == "sent" ? ScriptStep::Condition::Sent : ScriptStep::Condition::Received;
                if (!readNumber(in, id) || !isWhole(id) || id < 1 || id > 65535) {
                    return fail("until " + what + " needs a command id from 1 to 65535");
                }
                step.number = static_cast<int>(id);
            } else if (what == "state") {
                float state = 0;
                step.condition = ScriptStep::Condition::State;
                if (!readNumber(in, state) || !isWhole(state) || state < 0 || state > 17) {
                    return fail("until state needs a state number from 0 to 17");
                }
                step.number = static_cast<int>(state);
            } else if (what == "ingame") {
                step.condition = ScriptStep::Condition::InGame;
            } else {
                return fail("until needs screen, shown, toast, state, ingame, sent or received");
            }
            std::string limit;
            // The limit is optional for each condition, and the step's default stands without it:
            // "until ingame 90" waits up to 90 seconds.
            if (in >> limit) {
                char* end = nullptr;
                step.seconds = std::strtof(limit.c_str(), &end);
                // Written as not greater than zero so that NaN is refused along with 0 and
                // negative limits.
                if (!end || *end != '\0' || !atEnd(in) || !(step.seconds > 0) ||
                    step.seconds > 3600) {
                    return fail("until takes a limit of 0 to 3600 seconds last");
                }
            }
        } else {
            return fail("unknown step \"" + word + "\"");
        }
        // Reached only by a step whose branch accepted the whole line.
        steps.push_back(step);
    }
    return true;
}

}  // namespace host
