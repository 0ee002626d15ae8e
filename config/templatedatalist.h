// The rows of one configuration table in load order. The list owns its rows; lookups by key
// return the first row in load order with that key, through an index kept beside the rows.
// Game thread only: a lookup may rebuild the index after rows were added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qar/base/noncopyable.h"

class Table_Template;

class TemplateDataList : private Qar::Noncopyable {
public:
    TemplateDataList() = default;
    ~TemplateDataList();

    // Appends a row and takes it over; its key is read back from its getKeyword text (a
    // decimal number, or two joined by "_"). A row whose keyword is neither is kept and listed
    // but found only by getTable.
    void push(Table_Template* row);
    // Appends a row and takes it over, with its key already known as a number.
    void push(Table_Template* row, int64_t key);
    // Makes room for `rows` rows in all, so that a table of known size grows once.
    void reserve(size_t rows);
    // Moves every row of `other` behind the rows of this list; `other` is left empty.
    void append(TemplateDataList& other);
    // The rows from position `first` on were pushed in runs, the last run of the file first,
    // with `runs` their lengths in the order pushed: puts the runs back into file order, each
    // run's rows kept in theirs.
    void putRunsInOrder(size_t first, const std::vector<size_t>& runs);

    // The first row, from the front, whose getKeyword equals `key` byte for byte, or null.
    const Table_Template* getTable(const std::string& key) const;
    // The first row, from the front, whose key is `key`, or null.
    const Table_Template* find(int64_t key) const;
    // A copy of the row sequence.
    std::vector<const Table_Template*> getTalbeList() const;
    int getTableCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Table_Template*>& rows() const { return rows_; }

    // Builds the index now rather than at the next lookup.
    void buildIndex() const;

    // The number a two-part key "first_second" is indexed by.
    static int64_t pairKey(int first, int second);

private:
    // Calls `visit` with the vector that holds the keys (narrowKeys_ or wideKeys_).
    template <class Visit>
    decltype(auto) withKeys(Visit&& visit) const;
    template <class Visit>
    decltype(auto) withKeys(Visit&& visit);
    void pushKey(int64_t key);
    // Moves the keys into wideKeys_, for a key that does not fit 32 bits.
    void widen();

    std::vector<Table_Template*> rows_;
    // Beside rows_, each row's key: in 32 bits while every key of the list fits them (a table
    // keyed by one int column always does), in 64 from the first key that does not (two-part
    // keys); the other vector is then empty.
    std::vector<int32_t> narrowKeys_;
    std::vector<int64_t> wideKeys_;
    bool wide_ = false;
    std::vector<bool> keyed_;  // beside rows_: whether the row has a numeric key
    // The index, rebuilt when rows were added since: when the keyed rows came in ascending key
    // order (the usual case) the keys are searched directly, otherwise `order_` holds the
    // keyed rows' positions sorted by key, load order kept among equal keys.
    mutable std::vector<uint32_t> order_;
    mutable size_t indexedRows_ = 0;
    mutable bool keysAscending_ = true;
    size_t unkeyedRows_ = 0;
};
