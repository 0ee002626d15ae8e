#include "config/templatedatalist.h"

#include <algorithm>
#include <string_view>

#include "config/celltext.h"
#include "config/table_template.h"

namespace {

// A decimal number as std::to_string writes an int: an optional "-", no leading zeros.
bool readCanonicalInt(std::string_view text, int& value) {
    if (text.empty() || text.size() > 11) return false;
    value = tablecell::CellText::toInt(text);
    return std::to_string(value) == text;
}

bool keyFromKeyword(const std::string& keyword, int64_t& key) {
    int first = 0;
    if (readCanonicalInt(keyword, first)) {
        key = first;
        return true;
    }
    size_t joint = keyword.find('_');
    int second = 0;
    if (joint == std::string::npos ||
        !readCanonicalInt(std::string_view(keyword).substr(0, joint), first) ||
        !readCanonicalInt(std::string_view(keyword).substr(joint + 1), second))
        return false;
    key = TemplateDataList::pairKey(first, second);
    return true;
}

}  // namespace

TemplateDataList::~TemplateDataList() {
    for (Table_Template* row : rows_) delete row;
}

int64_t TemplateDataList::pairKey(int first, int second) {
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
    keys_.push_back(0);
    keyed_.push_back(false);
    ++unkeyedRows_;
}

void TemplateDataList::push(Table_Template* row, int64_t key) {
    rows_.push_back(row);
    keys_.push_back(key);
    keyed_.push_back(true);
}

void TemplateDataList::reserve(size_t rows) {
    rows_.reserve(rows);
    keys_.reserve(rows);
    keyed_.reserve(rows);
}

void TemplateDataList::append(TemplateDataList& other) {
    rows_.insert(rows_.end(), other.rows_.begin(), other.rows_.end());
    keys_.insert(keys_.end(), other.keys_.begin(), other.keys_.end());
    keyed_.insert(keyed_.end(), other.keyed_.begin(), other.keyed_.end());
    unkeyedRows_ += other.unkeyedRows_;
    other.rows_.clear();
    other.keys_.clear();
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
        std::reverse(keys_.begin() + from, keys_.begin() + to);
        std::reverse(keyed_.begin() + from, keyed_.begin() + to);
    };
    reverse(first, rows_.size());
    size_t from = first;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        reverse(from, from + *run);
        from += *run;
    }
    indexedRows_ = 0;  // the index is built again at the next lookup
}

const Table_Template* TemplateDataList::getTable(const std::string& key) const {
    for (const Table_Template* row : rows_)
        if (row->getKeyword() == key) return row;
    return nullptr;
}

void TemplateDataList::buildIndex() const {
    if (indexedRows_ == rows_.size()) return;
    keysAscending_ = unkeyedRows_ == 0 && std::is_sorted(keys_.begin(), keys_.end());
    order_.clear();
    if (!keysAscending_) {
        for (uint32_t at = 0; at < rows_.size(); ++at)
            if (keyed_[at]) order_.push_back(at);
        std::stable_sort(order_.begin(), order_.end(),
                         [this](uint32_t a, uint32_t b) { return keys_[a] < keys_[b]; });
        order_.shrink_to_fit();
    }
    indexedRows_ = rows_.size();
}

const Table_Template* TemplateDataList::find(int64_t key) const {
    buildIndex();
    if (keysAscending_) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
        if (at == keys_.end() || *at != key) return nullptr;
        return rows_[at - keys_.begin()];
    }
    auto at =
        std::lower_bound(order_.begin(), order_.end(), key,
                         [this](uint32_t position, int64_t k) { return keys_[position] < k; });
    if (at == order_.end() || keys_[*at] != key) return nullptr;
    return rows_[*at];
}

std::vector<const Table_Template*> TemplateDataList::getTalbeList() const {
    return std::vector<const Table_Template*>(rows_.begin(), rows_.end());
}
