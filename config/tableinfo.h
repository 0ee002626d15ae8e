// The registry of the configuration tables the manager knows: per table its names, the kinds
// of its columns and the maker that turns a data line into a row. The entries themselves are
// generated from config/tables.def.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/tableid.h"

class Table_Template;

struct TableInfo {
    const char* name;      // "heroInfo"
    const char* fileName;  // "heroInfo.txt", the entry name in the base-data pack
    const char* listKey;   // "Table_heroInfo", the key of the table's row list
    const char* columns;   // one letter per column: 'i' an int, 't' a text
    int keyColumns[2];     // the column(s) the key is made of, 0 for none
    // Makes a row from one data line and gives its key as the row list indexes it.
    Table_Template* (*make)(std::string_view line, int64_t& key);
    // Whether `make` writes each line to the log (so the lines must be made in file order).
    bool logsRows;

    // Every table, in the order the manager knows them (the byte order of their names).
    static const TableInfo kTables[kTableCount];

    // The table whose file name is exactly `fileName` (case and ending included), or -1.
    static int indexOfFile(std::string_view fileName);
    // The table whose row list is kept under `listKey` ("Table_vip"), or -1.
    static int indexOfListKey(std::string_view listKey);
};
