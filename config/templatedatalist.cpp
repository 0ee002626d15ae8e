/*
 * Keeps a table's rows, their keys and a has-a-key flag in parallel vectors, so that one position
 * means the same row in each. Pushing and appending leave the index alone; the next find sees that
 * the row count differs from indexedRows_ and rebuilds it. Keys stay in 32 bits until one does not
 * fit, and withKeys spares the other methods from knowing which key vector is in use. getTable
 * goes past the index and compares keyword texts.
 */
#include "config/templatedatalist.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <type_traits>

#include "config/celltext.h"
#include "config/table_template.h"

namespace {

// A decimal number as std::to_string writes an int: an optional "-", no leading zeros.
bool readCanonicalInt(std::string_view text, int& value) {
    // Eleven characters are the longest int, "-2147483648".
    if (text.empty() || text.size() > 11) return false;
    value = tablecell::CellText::toInt(text);
    // Writing the value back rejects whatever is not in canonical form: "007" reads as 7 and comes
    // back as "7", so it does not count as a number.
    return std::to_string(value) == text;
}

bool keyFromKeyword(const std::string& keyword, int64_t& key) {
    int first = 0;
    if (readCanonicalInt(keyword, first)) {
        key = first;
        return true;
    }
    // "12_5" fails as a single number and is cut at the first "_" into 12 and 5, giving 12 * 2^32
    // + 5 = 51539607557. "1_2_3" has no key, because its second part "2_3" is not a number.
    size_t joint = keyword.find('_');
    int second = 0;
    if (joint == std::string::npos ||
        !readCanonicalInt(std::string_view(keyword).substr(0, joint), first) ||
        !readCanonicalInt(std::string_view(keyword).substr(joint + 1), second))
        return false;
    key = TemplateDataList::pairKey(first, second);
    return true;
}

// Whether `key` is held as it is by a vector of `Key`.
template <class Key>
bool fits(int64_t key) {
    return key >= std::numeric_limits<Key>::min() && key <= std::numeric_limits<Key>::max();
}

}  // namespace

template <class Visit>
decltype(auto) TemplateDataList::withKeys(Visit&& visit) const {
    return wide_ ? visit(wideKeys_) : visit(narrowKeys_);
}

template <class Visit>
decltype(auto) TemplateDataList::withKeys(Visit&& visit) {
    return wide_ ? visit(wideKeys_) : visit(narrowKeys_);
}

TemplateDataList::~TemplateDataList() {
    for (Table_Template* row : rows_) delete row;
}

int64_t TemplateDataList::pairKey(int first, int second) {
    // The second part goes through uint32_t so that a negative value does not spread its sign over
    // the upper half: (1, -1) becomes 0x1FFFFFFFF.
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32 |
                                static_cast<uint32_t>(second));
}

void TemplateDataList::push(Table_Template* row) {
    int64_t key = 0;
    if (keyFromKeyword(row->getKeyword(), key)) {
        push(row, key);
        return;
    }
    rows_.push_back(row);
    // The 0 is a placeholder that keeps the key vector as long as rows_. The false flag and the
    // raised count make buildIndex use order_, which leaves this row out, so find(0) cannot return
    // it.
    pushKey(0);
    keyed_.push_back(false);
    ++unkeyedRows_;
}

void TemplateDataList::push(Table_Template* row, int64_t key) {
    rows_.push_back(row);
    pushKey(key);
    keyed_.push_back(true);
}

void TemplateDataList::pushKey(int64_t key) {
    if (!wide_ && !fits<int32_t>(key)) widen();
    if (wide_)
        wideKeys_.push_back(key);
    else
        narrowKeys_.push_back(static_cast<int32_t>(key));
}

void TemplateDataList::widen() {
    // Keeps the room an earlier reserve made, and at least one place for the key about to be
    // pushed.
    wideKeys_.reserve(std::max(narrowKeys_.capacity(), narrowKeys_.size() + 1));
    wideKeys_.assign(narrowKeys_.begin(), narrowKeys_.end());
    // Swapping with an empty vector gives the memory back, which clear would not do.
    std::vector<int32_t>().swap(narrowKeys_);
    wide_ = true;
}

void TemplateDataList::reserve(size_t rows) {
    rows_.reserve(rows);
    withKeys([rows](auto& keys) { keys.reserve(rows); });
    keyed_.reserve(rows);
}

void TemplateDataList::append(TemplateDataList& other) {
    // Must come before the keys are copied, since 64-bit keys would be cut in a narrow vector. The
    // opposite case needs nothing: narrow keys widen as they are inserted.
    if (other.wide_ && !wide_) widen();
    rows_.insert(rows_.end(), other.rows_.begin(), other.rows_.end());
    other.withKeys([this](const auto& keys) {
        withKeys([&keys](auto& into) { into.insert(into.end(), keys.begin(), keys.end()); });
    });
    keyed_.insert(keyed_.end(), other.keyed_.begin(), other.keyed_.end());
    unkeyedRows_ += other.unkeyedRows_;
    // The rows now belong to this list; left in `other`, they would be deleted a second time by
    // its destructor.
    other.rows_.clear();
    std::vector<int32_t>().swap(other.narrowKeys_);
    std::vector<int64_t>().swap(other.wideKeys_);
    other.wide_ = false;
    other.keyed_.clear();
    other.order_.clear();
    other.indexedRows_ = 0;
    other.unkeyedRows_ = 0;
}

void TemplateDataList::putRunsInOrder(size_t first, const std::vector<size_t>& runs) {
    if (first >= rows_.size()) return;
    // Reversing the whole puts the runs in file order, each reversed; reversing each run
    // again restores its own order.
    const auto reverse = [this](size_t from, size_t to) {
        std::reverse(rows_.begin() + from, rows_.begin() + to);
        withKeys([from, to](auto& keys) { std::reverse(keys.begin() + from, keys.begin() + to); });
        std::reverse(keyed_.begin() + from, keyed_.begin() + to);
    };
    // With runs {2, 3} the rows D E A B C first become C B A E D; the loop then turns the run of 3
    // into A B C and the run of 2 into D E. The lengths must add up to the number of rows from
    // `first` on.
    reverse(first, rows_.size());
    size_t from = first;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        reverse(from, from + *run);
        from += *run;
    }
    // Needed because reordering leaves the row count as it was, so buildIndex would otherwise take
    // an index built earlier for current.
    indexedRows_ = 0;  // the index is built again at the next lookup
}

const Table_Template* TemplateDataList::getTable(const std::string& key) const {
    for (const Table_Template* row : rows_)
        if (row->getKeyword() == key) return row;
    return nullptr;
}

void TemplateDataList::buildIndex() const {
    if (indexedRows_ == rows_.size()) return;
    // Equal neighbours still count as ascending: lower_bound stops at the first of them, which is
    // the row loaded first.
    keysAscending_ = unkeyedRows_ == 0 && withKeys([](const auto& keys) {
                         return std::is_sorted(keys.begin(), keys.end());
                     });
    order_.clear();
    if (!keysAscending_) {
        for (uint32_t at = 0; at < rows_.size(); ++at)
            if (keyed_[at]) order_.push_back(at);
        withKeys([this](const auto& keys) {
            // Stability keeps load order among equal keys: keys 5, 3, 5 give the positions 1, 0,
            // 2, and find(5) returns row 0.
            std::stable_sort(order_.begin(), order_.end(),
                             [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
        });
        order_.shrink_to_fit();
    }
    indexedRows_ = rows_.size();
}

const Table_Template* TemplateDataList::find(int64_t key) const {
    buildIndex();
    return withKeys([this, key](const auto& keys) -> const Table_Template* {
        using Key = typename std::decay_t<decltype(keys)>::value_type;
        // Without this test the cast below would cut a wide key down to another one: 4294967301
        // would become 5 and find that row.
        if (!fits<Key>(key)) return nullptr;  // no key of the list is beyond its keys' width
        const Key wanted = static_cast<Key>(key);
        if (keysAscending_) {
            auto at = std::lower_bound(keys.begin(), keys.end(), wanted);
            if (at == keys.end() || *at != wanted) return nullptr;
            return rows_[at - keys.begin()];
        }
        auto at =
            std::lower_bound(order_.begin(), order_.end(), wanted,
                             [&keys](uint32_t position, Key k) { return keys[position] < k; });
        if (at == order_.end() || keys[*at] != wanted) return nullptr;
        return rows_[*at];
    });
}

std::vector<const Table_Template*> TemplateDataList::getTalbeList() const {
    return std::vector<const Table_Template*>(rows_.begin(), rows_.end());
}
