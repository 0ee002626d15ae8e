// Random player names for the role creation, made of the two parts of the name table
// (playername): the first part of one row and the second part of another. The rows with a
// first part carry the ids 1 to A, those with a second part the ids 1 to B.
#pragma once

#include <string>

class Table_Manager;

class RandomName {
public:
    explicit RandomName(const Table_Manager& tables) : tables_(tables) {}

    // The name for two random numbers: the first part of row (first mod A) + 1 followed by
    // the second part of row (second mod B) + 1. A kind of part that no row has, or a missing
    // row, adds nothing. A and B are counted on first use, and again while either is 0 (the
    // tables may not have been loaded yet).
    std::string pick(unsigned first, unsigned second);

private:
    const Table_Manager& tables_;
    int firstParts_ = 0;   // A
    int secondParts_ = 0;  // B
};
