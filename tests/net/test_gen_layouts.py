#!/usr/bin/env python3
"""The layout generator refuses a broken data file with its file, line and fault, and writes
nothing; a sound file gives the builders and readers it lists."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "net", "gen_layouts.py")
COMMANDS = os.path.join(ROOT, "net", "commands.def")


def run(text):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "layouts.def")
        output = os.path.join(folder, "out", "layouts.h")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text)
        done = subprocess.run([sys.executable, "-B", GENERATOR, source, COMMANDS, output],
                              capture_output=True, text=True)
        written = None
        if os.path.exists(output):
            with open(output, encoding="utf-8") as generated:
                written = generated.read()
        return done.returncode, done.stderr.replace(source, "layouts.def"), written


class Refusals(unittest.TestCase):
    CASES = [
        ("request stNoSuchCmd 10012 10\n", "layouts.def:1: 'stNoSuchCmd' is not in commands.def"),
        ("request stReqSelectHero 10013 10\n",
         "layouts.def:1: 'stReqSelectHero' has id 10012 in commands.def, not 10013"),
        ("request stReqSelectHero 10012 4\n",
         "layouts.def:1: size 4 is shorter than the 6-byte header"),
        ("request stReqSelectHero 10012 10\n  6 f32 x\n", "layouts.def:2: unknown type 'f32'"),
        ("request stReqSelectHero 10012 10\n  4 u32 x\n", "layouts.def:2: offset 4 lies in the header"),
        ("request stReqSelectHero 10012 10\n  6 u32 a\n  8 u16 b\n",
         "layouts.def:3: offset 8 overlaps the field at 6"),
        ("request stReqSelectHero 10012 12\n  8 u32 a\n  6 u16 b\n",
         "layouts.def:3: offset 6 comes after the field at 8: offsets increase"),
        ("request stReqSelectHero 10012 10\n  8 u32 a\n",
         "layouts.def:2: field at 8 of 4 bytes runs past 10"),
        ("request stReqSelectHero 10012 10\n  6 u16 a\n  8 u16 a\n",
         "layouts.def:3: field 'a' appears twice"),
        ("request stReqSelectHero 10012 10\nrequest stReqSelectHero 10012 10\n",
         "layouts.def:2: request 'stReqSelectHero' appears twice"),
        ("request stReqSelectHero 10012 10\n  6 u8 = 256\n", "layouts.def:2: 256 does not fit u8"),
        ("reply stReqSelectHero 10012 10\n  6 cstr[4] name\n",
         "layouts.def:2: cstr is for requests; a reply's text is text[N]"),
        ("reply stReqSelectHero 10012 12\n  6 body32 b\n",
         "layouts.def:2: the body length at 6 must end the fixed part (12 bytes)"),
        ("request stReqSelectHero 10012 10\n  6 body32 b\n",
         "layouts.def:2: body32 is for replies"),
        ("request stReqSelectHero 10012 10\n  6 msg32 b msg::x\n  10 u16 c\n",
         "layouts.def:3: a body is the last field of its request"),
        ("  6 u32 a\n", "layouts.def:1: a field before any request or reply"),
        # Lists, runs, texts to the end, messages parsed on demand, the time stamp.
        ("request stReqSelectHero 10012 16\n  6 u16 n\n  8 u64[count] ids\n",
         "layouts.def:3: 'count' is no earlier u8, i8 or u16 field to count the list"),
        ("reply stReqSelectHero 10012 10\n  6 u32 n\n  10 u64[n] ids\n",
         "layouts.def:3: 'n' is no earlier u8, i8 or u16 field to count the list"),
        ("reply stReqSelectHero 10012 10\n  10 u64[n] ids\n",
         "layouts.def:2: 'n' is no earlier u8, i8 or u16 field to count the list"),
        ("request stReqSelectHero 10012 11\n  6 u8 = 2\n  7 u32[n] ids\n",
         "layouts.def:3: 'n' is no earlier u8, i8 or u16 field to count the list"),
        ("request stReqSelectHero 10012 8\n  6 u8 n\n  7 u64[n] ids\n",
         "layouts.def:3: the u64[n] at 7 must start where the fixed part ends (8 bytes)"),
        ("reply stReqSelectHero 10012 12\n  6 u16 n\n  8 u64[n] ids\n",
         "layouts.def:3: the u64[n] at 8 must start where the fixed part ends (12 bytes)"),
        ("request stReqSelectHero 10012 7\n  6 u8 n\n  7 u64[n] ids\n  7 u8 c\n",
         "layouts.def:4: the u64[n] is the last field of its request"),
        ("reply stReqSelectHero 10012 10\n  6 u16 n\n  10 u64[n] ids\n  10 u8 x\n",
         "layouts.def:4: the u64[n] is the last field of its reply"),
        ("request stReqSelectHero 10012 14\n  6 u32[2] a\n",
         "layouts.def:2: u32[2] is for replies; a request lists its fields"),
        ("reply stReqSelectHero 10012 10\n  6 u32[0] a\n", "layouts.def:2: a run of 0 elements"),
        ("reply stReqSelectHero 10012 12\n  6 u32[2] a\n",
         "layouts.def:2: field at 6 of 8 bytes runs past 12"),
        ("request stReqSelectHero 10012 10\n  10 text[] t\n",
         "layouts.def:2: text[] is for replies"),
        ("reply stReqSelectHero 10012 12\n  8 text[] t\n",
         "layouts.def:2: the text[] at 8 must start where the fixed part ends (12 bytes)"),
        ("reply stReqSelectHero 10012 10\n  10 text[] t\n  10 u8 x\n",
         "layouts.def:3: the text[] is the last field of its reply"),
        ("reply stReqSelectHero 10012 14\n  6 msg32 m *\n",
         "layouts.def:2: the body length at 6 must end the fixed part (14 bytes) or start right "
         "after it"),
        ("reply stReqSelectHero 10012 10\n  6 msg32 m *\n  10 u8 x\n",
         "layouts.def:3: a message parsed on demand is the last field of its reply"),
        ("request stReqSelectHero 10012 10\n  6 msg32 m *\n",
         "layouts.def:2: 'msg32 <name> <message type>' expected"),
        ("reply stReqSelectHero 10012 10\n  2 u32 stamp\n", "layouts.def:2: offset 2 lies in the header"),
        ("request stReqSelectHero 10012 10\n  6 u32 a\n  2 u32 stamp\n",
         "layouts.def:3: offset 2 lies in the header"),
        ("reply stReqSelectHero 10012 7\n  6 u8 size\n",
         "layouts.def:2: 'size' is a name of the reader's own"),
        ("reply stReqSelectHero 10012 10\n  6 u32 cmd_\n",
         "layouts.def:2: 'cmd_' is a name of the reader's own"),
    ]

    def test_each_fault_names_its_line_and_writes_nothing(self):
        for text, message in self.CASES:
            with self.subTest(message=message):
                code, err, written = run(text)
                self.assertNotEqual(code, 0)
                self.assertEqual(err.strip(), message)
                self.assertIsNone(written)


class SoundFile(unittest.TestCase):
    def test_builders_and_readers_are_written(self):
        code, err, written = run("request stReqSelectHero 10012 10\n  6 u32 hero\n"
                                 "reply stRetPveRankList 10139 10\n  6 body32 list\n")
        self.assertEqual(code, 0, err)
        self.assertIn("class stReqSelectHero : public CmdWriter", written)
        self.assertIn("set_hero(uint32_t v) { u32(6, v);", written)
        self.assertIn("struct stRetPveRankList", written)
        self.assertIn("r.body(6, Qar::CmdReader::Length32, list, list_length);", written)

    def test_lists_raw_commands_and_the_time_stamp(self):
        code, err, written = run("request stReqSelectHero 10012 9\n  2 u32 stamp\n  6 u8 = 7\n"
                                 "  7 u16 n\n  9 u64[n] ids\n"
                                 "request Answer raw 6\n  0 u8 = 2\n  2 u32 value\n"
                                 "reply stRetPveRankList 10139 15\n  6 u32[2] pair\n  14 i8 n\n"
                                 "  15 u32[n] rows\n"
                                 "reply Named raw 10\n  6 u32 result\n  10 text[] name\n")
        self.assertEqual(code, 0, err)
        self.assertIn("set_stamp(uint32_t v) { u32(2, v);", written)
        self.assertNotIn("set_n(", written)  # the list's count is written by the list's setter
        self.assertIn("list(v.size(), std::numeric_limits<uint16_t>::max(), 8);", written)
        self.assertIn("u16(7, static_cast<uint16_t>(n));", written)
        self.assertIn("u64(9 + 8 * i, static_cast<uint64_t>(v[i]))", written)
        self.assertIn("Answer() : CmdWriter(kSize) { u8(0, 2); }", written)
        self.assertIn("std::array<uint32_t, 2> pair{};", written)
        # A negative count reads no rows; the rows it counts are required whole.
        self.assertIn("const uint32_t rows_count = n > 0 ? uint32_t(n) : 0;", written)
        self.assertIn("if (!r.require(15 + 4u * rows_count)) return false;", written)
        self.assertIn("rows[i] = static_cast<uint32_t>(r.u32(15 + 4 * i));", written)
        self.assertIn("has_name = r.has(10, 1);", written)
        self.assertIn("if (has_name) name = r.textToEnd(10);", written)

    def test_rows_texts_and_messages_on_demand_are_read(self):
        code, err, written = run("reply stBatchRemoveCardCmd 10044 13\n  6 u32[1] kind\n"
                                 "  10 u8 x\n  11 u16 count\n  13 u64[count] ids\n"
                                 "reply stMessNotify 10067 10\n  10 text[] text\n"
                                 "reply stRetCompeteOnePlayer 10164 7\n  6 u8 valid\n"
                                 "  7 msg32 opponent *\n")
        self.assertEqual(code, 0, err)
        self.assertIn("std::array<uint32_t, 1> kind{};", written)
        self.assertIn("std::vector<uint64_t> ids;", written)
        self.assertIn("if (!r.require(13 + 8u * ids_count)) return false;", written)
        self.assertIn("if (has_text) text = r.textToEnd(10);", written)
        self.assertIn("bool parse_opponent(google::protobuf::MessageLite& message) const {",
                      written)

    def test_a_request_message_is_appended_by_a_checked_setter(self):
        code, err, written = run("request stCheckFightDataCmd 10185 10\n"
                                 "  6 msg32 body msg::check_fight_data_list\n")
        self.assertEqual(code, 0, err)
        self.assertIn("static constexpr uint32_t kSize = 10;", written)
        self.assertIn("bool set_body(const msg::check_fight_data_list& v) { "
                      "return message(6, 4, v); }", written)


if __name__ == "__main__":
    unittest.main()
