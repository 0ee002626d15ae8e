// The atlas's contact sheets: the screenshots of a run as thumbnails at a quarter of their
// width, 12 to a row (or, for a group's sheet, at half their width, 6 to a row), each over a band
// that names it, drawn by the game's own engine into a render texture and written with its PNG
// writer. The list (written by tools/atlas.py) has one line per cell, in order, fields separated by
// tabs:
//
//   PICTURE  STATE  LABEL  NOTE
//
// PICTURE is the screenshot's path ("-" for none); STATE is "ok", "failed" (the thumbnail is
// framed in red and NOTE, the reason, is written under the label in red) or "not built" (a
// grey cell, NOTE in grey). A thumbnail is `thumbWidth` x `thumbHeight` pixels; the band below
// it is kBandHeight high. Needs the director's GL view (game thread).
#pragma once

#include <string>
#include <vector>

namespace host {

struct SheetCell {
    enum class State { Ok, Failed, NotBuilt };
    std::string picture;  // empty for none
    State state = State::Ok;
    std::string label;
    std::string note;
};

constexpr int kSheetColumns = 12;
// A group's sheet (a few screens of one kind) has larger thumbnails, fewer to a row.
constexpr int kGroupSheetColumns = 6;
constexpr int kBandHeight = 36;

// Reads the list; false with "line N: what is wrong" in `error`.
bool parseSheetList(const std::string& source, std::vector<SheetCell>& cells, std::string& error);

// Draws the cells and writes the sheet to `path`: `columns` * thumbWidth wide and one row of
// thumbHeight + kBandHeight per `columns` cells. False with a reason in `error`.
bool drawContactSheet(const std::vector<SheetCell>& cells, int thumbWidth, int thumbHeight,
                      int columns, const std::string& path, std::string& error);

}  // namespace host
