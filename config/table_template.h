// The base of every configuration-table row class: one data line of a table becomes one row,
// which the table manager keeps and hands out by key.
#pragma once

#include <string>

class Table_Template {
public:
    virtual ~Table_Template() = default;

    // Fills the row from one data line (cells separated by tabs); the base does nothing.
    virtual void parse(std::string line);
    // The row's key as text; the base has none and returns the empty text.
    virtual std::string getKeyword() const;
};
