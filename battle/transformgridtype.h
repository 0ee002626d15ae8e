// The conversion of a cell key between the files' rows, counted from the top of the field, and
// the grid's rows, counted from the bottom. Any thread.
#pragma once

#include <string>

// Rewrites "column_row" as "column_(rowCount - row - 1)", keeping the column text as written.
// The same call converts back. An empty key stays empty. False, with the key unchanged, when
// the key has no "_" or its row is not a whole decimal integer.
bool transformGridType(std::string& key, int rowCount);
