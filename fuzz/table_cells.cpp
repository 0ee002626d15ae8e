// The cell formats of the configuration tables. The first byte chooses the reader; for the
// text splitters the second byte's low two bits give the length of the separator that
// follows it; the rest is the cell text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/cellpoint.h"
#include "config/cellreader.h"
#include "config/celltext.h"
#include "config/dialogstep.h"
#include "config/gridkey.h"
#include "config/racesettings.h"
#include "config/rewardentry.h"
#include "config/rewardpreview.h"
#include "config/skilleffectentry.h"
#include "config/unionrule.h"
#include "config/viplimit.h"

namespace {

using namespace tablecell;

// Writing each result to a volatile keeps the compiler from dropping calls whose values are
// otherwise unused.
volatile size_t gSink = 0;

// The pieces of a split, joined with the separator, give the text back.
void checkSplit(std::string_view text, std::string_view separator) {
    const auto pieces = CellText::split(text, separator);
    // Empty text must give no pieces at all, not one empty piece; joining could not tell these
    // apart, so the case is checked separately.
    if (text.empty()) {
        if (!pieces.empty()) __builtin_trap();
        return;
    }
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    // Empty pieces count too: "a,,b" split at "," has to give "a", "" and "b", or the joined text
    // loses a separator and the trap reports it.
    if (joined != text) __builtin_trap();
    // The integer form must yield one number per piece, so a piece that is empty or not numeric
    // still keeps its position.
    if (CellText::splitInts(text, separator).size() != pieces.size()) __builtin_trap();
}

void cells(std::string_view line) {
    CellReader reader(line);
    std::string_view cell;
    size_t count = 0;
    while (reader.next(cell)) {
        // A line of n bytes holds at most n separators and so n + 1 cells, as ",," gives three. A
        // higher count means the reader has stopped advancing, and the trap ends what would be an
        // endless loop.
        if (++count > line.size() + 1) __builtin_trap();
    }
    // The loop has used up the first reader, so the typed reads start again on a fresh one.
    CellReader fields(line);
    int number = 0;
    std::string text;
    fields.readInt(number);
    fields.readText(text);
    gSink = count + text.size() + static_cast<size_t>(number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both selector bytes must be present; this also keeps the `size - 2` below from wrapping
    // round.
    if (size < 2) return 0;
    // The length is 0 to 3, cut to the bytes that remain: with size 3 and a low-bits value of 3,
    // the separator is one byte and the text is empty.
    const size_t separatorLength = std::min<size_t>(data[1] & 3, size - 2);
    const std::string_view separator(reinterpret_cast<const char*>(data + 2), separatorLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 2 + separatorLength),
                                size - 2 - separatorLength);
    // Readers without a chosen separator take everything after the first byte, so the length byte
    // is part of their text.
    const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 13) {
        case 0:
            gSink = static_cast<size_t>(CellText::toInt(all));
            break;
        case 1:
            checkSplit(text, separator);
            break;
        case 2:
            gSink = CellText::splitEntries(text, separator, ":").size();
            break;
        case 3:
            gSink = CellText::replaceAll(text, separator, "<>").size();
            break;
        case 4:
            gSink = CellPoint::parse(text, separator).valid;
            break;
        case 5:
            cells(all);
            break;
        case 6:
            gSink = GridKey::parseList(all).size() + GridKey::parse(all).valid;
            break;
        case 7:
            gSink = VipLimit::parseList(all).size();
            break;
        case 8:
            gSink = RewardPreview::parseList(all).size();
            break;
        case 9:
            gSink = DialogStep::parseScript(all).size();
            break;
        case 10:
            gSink = UnionRule::parse(all).conditions.size();
            break;
        case 11:
            gSink = SkillEffectEntry::parseList(all).size() + RaceSettings::parse(all).valid;
            break;
        default:
            gSink = RewardEntry::parseList(all).size() + RewardEntry::parse(all).count;
            break;
    }
    return 0;
}
