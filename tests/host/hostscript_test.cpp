// The host's script reader: every step kind, and the lines it refuses with their place.
#include "host/hostscript.h"

#include <gtest/gtest.h>

namespace {

using host::ScriptStep;

// One script goes through the parser, then the resulting list is checked step by step in source
// order. The first two of its eleven lines, a comment and an empty one, give no step, so nine
// steps are left.
TEST(HostScript, ReadsEveryStep) {
    // The tap line is indented and ends in a carriage return before its line feed. It must still
    // read as 320 and 480, so neither the leading spaces nor the carriage return may end up in a
    // word or upset the second number.
    const char* source =
        "# start\n"
        "\n"
        "wait 30\n"
        "  tap 320 480\r\n"
        "drag 10 20.5 30 -40\n"
        "type 林 hello  world\n"
        "return\n"
        "screenshot login-1.png\n"
        "background\n"
        "foreground\n"
        "quit\n";
    std::vector<ScriptStep> steps;
    std::string error;
    // This has to be an ASSERT, as does the size check after it: the lines below index into steps,
    // and going on with a shorter list would read past its end. The streamed error shows the
    // parser's own message when the script is refused.
    ASSERT_TRUE(host::parseScript(source, "s.txt", steps, error)) << error;
    ASSERT_EQ(9u, steps.size());
    EXPECT_EQ(ScriptStep::Kind::Wait, steps[0].kind);
    EXPECT_EQ(30, steps[0].frames);
    EXPECT_EQ(3, steps[0].line);
    EXPECT_EQ(ScriptStep::Kind::Tap, steps[1].kind);
    EXPECT_FLOAT_EQ(320, steps[1].points[0]);
    EXPECT_FLOAT_EQ(480, steps[1].points[1]);
    EXPECT_EQ(ScriptStep::Kind::Drag, steps[2].kind);
    // The points lie in the order X1 Y1 X2 Y2. For "drag 10 20.5 30 -40" index 1 is 20.5 and index
    // 3 is -40, so fractions and negative coordinates both have to pass.
    EXPECT_FLOAT_EQ(20.5f, steps[2].points[1]);
    EXPECT_FLOAT_EQ(-40, steps[2].points[3]);
    EXPECT_EQ(ScriptStep::Kind::Type, steps[3].kind);
    // The text is the rest of the line after the step's word, not a list of words joined again:
    // the two spaces between hello and world must survive.
    EXPECT_EQ("林 hello  world", steps[3].text);
    EXPECT_EQ(ScriptStep::Kind::Return, steps[4].kind);
    EXPECT_EQ(ScriptStep::Kind::Screenshot, steps[5].kind);
    EXPECT_EQ("login-1.png", steps[5].text);
    EXPECT_EQ(ScriptStep::Kind::Background, steps[6].kind);
    EXPECT_EQ(ScriptStep::Kind::Foreground, steps[7].kind);
    EXPECT_EQ(ScriptStep::Kind::Quit, steps[8].kind);
}

// Table of sources that must be refused, each with the full message expected. A new step or a
// changed wording needs its row here, because the messages are compared whole, including the file
// name and line in front.
TEST(HostScript, RefusesBadLinesWithTheirPlace) {
    struct Case {
        const char* source;
        const char* error;
    };
    // Many rows sit just outside a limit: command ids 0 and 65536 around 1 to 65535, state 18
    // after 17, cell column 64 after 63, and a show id of 18446744073709551616, one more than 64
    // bits hold. The rows with a good line or a comment before the bad one expect place 2. The
    // first word picks the message for a tap: "tap 1 x" starts with a number and asks for 2
    // numbers, while "tap ui_login/mc_login 3" asks for X Y or a widget path.
    const Case cases[] = {
        {"wait\n", "s.txt:1: wait needs one whole number of frames"},
        {"wait 1.5\n", "s.txt:1: wait needs one whole number of frames"},
        {"wait -2\n", "s.txt:1: wait needs one whole number of frames"},
        {"tap 1\n", "s.txt:1: tap needs 2 numbers"},
        {"tap 1 2 3\n", "s.txt:1: tap needs 2 numbers"},
        {"tap 1 x\n", "s.txt:1: tap needs 2 numbers"},
        {"quit\ndrag 1 2 3\n", "s.txt:2: drag needs 4 numbers"},
        {"type\n", "s.txt:1: type needs a text"},
        {"screenshot ../up.png\n", "s.txt:1: screenshot needs a plain file name ending in .png"},
        {"screenshot /tmp/a.png\n", "s.txt:1: screenshot needs a plain file name ending in .png"},
        {"screenshot shot.jpg\n", "s.txt:1: screenshot needs a plain file name ending in .png"},
        {"quit now\n", "s.txt:1: quit takes nothing"},
        {"erase all\n", "s.txt:1: erase takes nothing"},
        {"# fine\njump 3\n", "s.txt:2: unknown step \"jump\""},
        {"login demo pw\n", "s.txt:1: login needs an account, a password and a zone number"},
        {"login demo pw 0\n", "s.txt:1: login needs an account, a password and a zone number"},
        {"login demo pw 7 8\n", "s.txt:1: login needs an account, a password and a zone number"},
        {"until\n", "s.txt:1: until needs screen, shown, toast, state, ingame, sent or received"},
        {"until dawn\n",
         "s.txt:1: until needs screen, shown, toast, state, ingame, sent or received"},
        {"tap\n", "s.txt:1: tap needs X Y or a widget path"},
        {"tap ui_login/mc_login 3\n", "s.txt:1: tap needs X Y or a widget path"},
        {"drag ui_list/mc_touch 0\n", "s.txt:1: drag needs X1 Y1 X2 Y2 or a widget path and DX DY"},
        {"scroll ui_list/mc_touch 0\n", "s.txt:1: scroll needs a widget path and DX DY"},
        {"scroll ui_list/mc_touch 0 1 2\n", "s.txt:1: scroll needs a widget path and DX DY"},
        {"drag ui_list/mc_touch 0 up\n",
         "s.txt:1: drag needs X1 Y1 X2 Y2 or a widget path and DX DY"},
        {"drag ui_list/mc_touch 0 300 1\n",
         "s.txt:1: drag needs X1 Y1 X2 Y2 or a widget path and DX DY"},
        {"tap cell 0-8\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"tap cell 0_\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"tap cell _8\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"tap cell 64_0\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"tap cell -1_0\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"tap cell 0_8 0_10\n", "s.txt:1: tap cell needs one cell key, column_row"},
        {"dump\n", "s.txt:1: dump needs a plain file name ending in .txt"},
        {"hide\n", "s.txt:1: hide needs one screen name"},
        {"hide ui_a ui_b\n", "s.txt:1: hide needs one screen name"},
        {"show\n", "s.txt:1: show needs one screen name and an optional unsigned id"},
        {"show ui_a ui_b\n", "s.txt:1: show needs one screen name and an optional unsigned id"},
        {"show ui_a -1\n", "s.txt:1: show needs one screen name and an optional unsigned id"},
        {"show ui_a 1 2\n", "s.txt:1: show needs one screen name and an optional unsigned id"},
        {"show ui_a 18446744073709551616\n",
         "s.txt:1: show needs one screen name and an optional unsigned id"},
        {"dump texts.png\n", "s.txt:1: dump needs a plain file name ending in .txt"},
        {"dump ../texts.txt\n", "s.txt:1: dump needs a plain file name ending in .txt"},
        {"dump a.txt b.txt\n", "s.txt:1: dump needs a plain file name ending in .txt"},
        {"until shown\n", "s.txt:1: until shown needs a screen name"},
        {"until toast\n", "s.txt:1: until toast needs a text"},
        {"until toast 网络 连接\n", "s.txt:1: until takes a limit of 0 to 3600 seconds last"},
        {"until sent\n", "s.txt:1: until sent needs a command id from 1 to 65535"},
        {"until sent 0\n", "s.txt:1: until sent needs a command id from 1 to 65535"},
        {"until sent 65536\n", "s.txt:1: until sent needs a command id from 1 to 65535"},
        {"until received 10009.5\n", "s.txt:1: until received needs a command id from 1 to 65535"},
        {"until received login\n", "s.txt:1: until received needs a command id from 1 to 65535"},
        {"until sent 10006 5 6\n", "s.txt:1: until takes a limit of 0 to 3600 seconds last"},
        {"until screen\n", "s.txt:1: until screen needs a screen name"},
        {"until state 18\n", "s.txt:1: until state needs a state number from 0 to 17"},
        {"until state x\n", "s.txt:1: until state needs a state number from 0 to 17"},
        {"until ingame 0\n", "s.txt:1: until takes a limit of 0 to 3600 seconds last"},
        {"until ingame 5s\n", "s.txt:1: until takes a limit of 0 to 3600 seconds last"},
        {"until screen ui_login 5 6\n", "s.txt:1: until takes a limit of 0 to 3600 seconds last"},
    };
    for (const Case& c : cases) {
        // The list and the message are new for each case, so nothing left by one row can make the
        // next one pass or fail.
        std::vector<ScriptStep> steps;
        std::string error;
        // EXPECT keeps the loop going after a failure, and the streamed source tells which row it
        // was, since the line number is the same for the whole table.
        EXPECT_FALSE(host::parseScript(c.source, "s.txt", steps, error)) << c.source;
        // The table holds a plain character pointer, but the other side is a std::string, so this
        // compares the characters and not addresses.
        EXPECT_EQ(c.error, error) << c.source;
        // A refusal must leave no steps behind, even where good ones came first: in "quit\ndrag 1
        // 2 3\n" the quit is valid, yet the list has to be empty. A caller can't end up running
        // the first half of a broken script.
        EXPECT_TRUE(steps.empty()) << c.source;
    }
}

// Reads the steps that log in and wait for a condition. An until line names its condition, then
// that condition's argument if it takes one, then an optional limit in seconds.
TEST(HostScript, ReadsTheLoginAndTheWaitsForTheStart) {
    const char* source =
        "until state 17\n"
        "until screen ui_login 12.5\n"
        "login demo s3cret 7\n"
        "until ingame 30\n";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseScript(source, "s.txt", steps, error)) << error;
    ASSERT_EQ(4u, steps.size());
    EXPECT_EQ(ScriptStep::Kind::Until, steps[0].kind);
    EXPECT_EQ(ScriptStep::Condition::State, steps[0].condition);
    // 17 is the highest state accepted; the table of refused lines has 18.
    EXPECT_EQ(17, steps[0].number);
    // "until state 17" gives no limit, so this 60 is the default. The only number on the line is
    // taken as the state, not as the limit.
    EXPECT_FLOAT_EQ(60, steps[0].seconds);
    EXPECT_EQ(ScriptStep::Condition::Screen, steps[1].condition);
    EXPECT_EQ("ui_login", steps[1].text);
    // A limit may have a fraction, unlike the count of a wait step, where "wait 1.5" is refused.
    EXPECT_FLOAT_EQ(12.5f, steps[1].seconds);
    EXPECT_EQ(ScriptStep::Kind::Login, steps[2].kind);
    // A login spreads over three fields: the account in text, the password in its own field and
    // the zone in number. The text and number fields are shared with other kinds, so they mean
    // something only together with the step's kind.
    EXPECT_EQ("demo", steps[2].text);
    EXPECT_EQ("s3cret", steps[2].password);
    EXPECT_EQ(7, steps[2].number);
    EXPECT_EQ(ScriptStep::Condition::InGame, steps[3].condition);
    EXPECT_FLOAT_EQ(30, steps[3].seconds);
}

// Covers steps that name a widget or a screen instead of a point, and the until conditions on
// screens, toasts and commands. Steps with a single name or path keep it in text.
TEST(HostScript, ReadsTheWidgetStepsAndTheWaitsForScreensAndCommands) {
    const char* source =
        "until shown ui_login 20\n"
        "tap ui_login/mc_login\n"
        "tap ui_list/cell[2]/btn_ok\n"
        "tap -5 7\n"
        "until sent 10006\n"
        "until received 10009 15\n"
        "dump login-texts.txt\n"
        "hide ui_mainbutton\n"
        "show ui_army_entrance\n"
        "show ui_army_rob 18446744073709551615\n"
        "until toast 网络连接不稳定，正在重新下载 30\n";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseScript(source, "s.txt", steps, error)) << error;
    ASSERT_EQ(11u, steps.size());
    EXPECT_EQ(ScriptStep::Kind::Until, steps[0].kind);
    EXPECT_EQ(ScriptStep::Condition::Shown, steps[0].condition);
    EXPECT_EQ("ui_login", steps[0].text);
    EXPECT_FLOAT_EQ(20, steps[0].seconds);
    // The same word "tap" gives two kinds. Here the argument is a path, so the step is a TapWidget
    // with the path in text and no point to read.
    EXPECT_EQ(ScriptStep::Kind::TapWidget, steps[1].kind);
    EXPECT_EQ("ui_login/mc_login", steps[1].text);
    EXPECT_EQ(2, steps[1].line);
    EXPECT_EQ(ScriptStep::Kind::TapWidget, steps[2].kind);
    // The path is stored as written, with the index still in its brackets; the parser doesn't
    // split it.
    EXPECT_EQ("ui_list/cell[2]/btn_ok", steps[2].text);
    // A first word that reads as a number keeps the tap at a point.
    EXPECT_EQ(ScriptStep::Kind::Tap, steps[3].kind);
    EXPECT_FLOAT_EQ(-5, steps[3].points[0]);
    EXPECT_FLOAT_EQ(7, steps[3].points[1]);
    EXPECT_EQ(ScriptStep::Condition::Sent, steps[4].condition);
    EXPECT_EQ(10006, steps[4].number);
    // Without a limit the command waits get the same 60 seconds as the state wait; 10006 is the
    // command id.
    EXPECT_FLOAT_EQ(60, steps[4].seconds);
    EXPECT_EQ(ScriptStep::Condition::Received, steps[5].condition);
    EXPECT_EQ(10009, steps[5].number);
    EXPECT_FLOAT_EQ(15, steps[5].seconds);
    EXPECT_EQ(ScriptStep::Kind::Dump, steps[6].kind);
    EXPECT_EQ("login-texts.txt", steps[6].text);
    EXPECT_EQ(ScriptStep::Kind::Hide, steps[7].kind);
    EXPECT_EQ("ui_mainbutton", steps[7].text);
    EXPECT_EQ(ScriptStep::Kind::Show, steps[8].kind);
    EXPECT_EQ("ui_army_entrance", steps[8].text);
    // The id after a screen name is optional. hasValue tells whether one was given, so value
    // should be read only when it is true.
    EXPECT_FALSE(steps[8].hasValue);
    EXPECT_EQ(ScriptStep::Kind::Show, steps[9].kind);
    EXPECT_EQ("ui_army_rob", steps[9].text);
    EXPECT_TRUE(steps[9].hasValue);
    // The largest unsigned 64-bit number must come through exactly. Reading it through a double or
    // a signed integer would lose it, and one more is refused in the table above.
    EXPECT_EQ(UINT64_MAX, steps[9].value);
    EXPECT_EQ(ScriptStep::Kind::Until, steps[10].kind);
    EXPECT_EQ(ScriptStep::Condition::Toast, steps[10].condition);
    // The toast text is a single word, punctuation included, and the 30 after it is the limit.
    // With a space inside, as in "until toast 网络 连接", the second part is taken for the limit and
    // the line is refused.
    EXPECT_EQ("网络连接不稳定，正在重新下载", steps[10].text);
    EXPECT_FLOAT_EQ(30, steps[10].seconds);
}

// Covers taps on battle widgets and cells, and the two steps that take a widget path with a
// distance.
TEST(HostScript, ReadsTheBattleTouchesAndTheDragFromAWidget) {
    const char* source =
        "tap battle/btn_start\n"
        "tap cell 0_8\n"
        "tap cell 63_10\n"
        "drag ui_fuben_normal/mc_touch 0 -300.5\n"
        "scroll ui_charge/mc_touch -320 88\n";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseScript(source, "s.txt", steps, error)) << error;
    ASSERT_EQ(5u, steps.size());
    // The battle's display is reached by path like a screen's widgets.
    EXPECT_EQ(ScriptStep::Kind::TapWidget, steps[0].kind);
    EXPECT_EQ("battle/btn_start", steps[0].text);
    EXPECT_EQ(ScriptStep::Kind::TapCell, steps[1].kind);
    // The cell key is checked while reading but kept as text, so "0_8" is not split into numbers
    // here. Column 63 in the next tap is the last one accepted; "64_0" is refused.
    EXPECT_EQ("0_8", steps[1].text);
    EXPECT_EQ(ScriptStep::Kind::TapCell, steps[2].kind);
    EXPECT_EQ("63_10", steps[2].text);
    // A drag from a widget's centre by a distance.
    EXPECT_EQ(ScriptStep::Kind::DragWidget, steps[3].kind);
    EXPECT_EQ("ui_fuben_normal/mc_touch", steps[3].text);
    // Only the first two points are used by this kind, as DX and DY. A Drag between two points
    // uses four, so the kind must be checked before reading them.
    EXPECT_FLOAT_EQ(0, steps[3].points[0]);
    EXPECT_FLOAT_EQ(-300.5f, steps[3].points[1]);
    // A list's content moved by a distance.
    EXPECT_EQ(ScriptStep::Kind::Scroll, steps[4].kind);
    EXPECT_EQ("ui_charge/mc_touch", steps[4].text);
    // Scroll uses the same layout as the widget drag: the path in text, DX at index 0 and DY at
    // index 1. Only the kind tells the two apart.
    EXPECT_FLOAT_EQ(-320, steps[4].points[0]);
    EXPECT_FLOAT_EQ(88, steps[4].points[1]);
}

// Erase stands alone on its line; "erase all" is refused above. The script puts it between a tap
// and a type, so the line number 2 shows it keeps its own place.
TEST(HostScript, ReadsTheErase) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        host::parseScript("tap ui_chat/txt_input\nerase\ntype Zed\n", "s.txt", steps, error))
        << error;
    ASSERT_EQ(3u, steps.size());
    EXPECT_EQ(ScriptStep::Kind::Erase, steps[1].kind);
    EXPECT_EQ(2, steps[1].line);
    EXPECT_EQ(ScriptStep::Kind::Type, steps[2].kind);
}

// The ending is passed in by the caller. A name needs something before that ending, so ".txt"
// alone fails, and a slash is refused so that the name can't lead into another directory.
TEST(HostScript, PlainFileNames) {
    EXPECT_TRUE(host::isPlainFileName("texts.txt", ".txt"));
    EXPECT_FALSE(host::isPlainFileName("texts.png", ".txt"));
    EXPECT_FALSE(host::isPlainFileName(".txt", ".txt"));
    EXPECT_FALSE(host::isPlainFileName("a/b.txt", ".txt"));
}

// The same kind of check with the ending fixed to .png.
TEST(HostScript, PlainPngNames) {
    EXPECT_TRUE(host::isPlainPngName("a.png"));
    // Capitals, digits, an underscore and a hyphen are allowed before the ending.
    EXPECT_TRUE(host::isPlainPngName("Shot_2-b.png"));
    EXPECT_FALSE(host::isPlainPngName(".png"));
    // A leading dot is refused even when more characters follow it, and further down so are a
    // space inside the name and an ending in capitals.
    EXPECT_FALSE(host::isPlainPngName(".hidden.png"));
    EXPECT_FALSE(host::isPlainPngName("dir/a.png"));
    EXPECT_FALSE(host::isPlainPngName("a png.png"));
    EXPECT_FALSE(host::isPlainPngName("a.PNG"));
}

}  // namespace
