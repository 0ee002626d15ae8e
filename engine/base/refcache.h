// A map from a name to a shared object that holds one reference per entry, given back by
// purge() or when the map itself goes away (a function-local static one at process end).
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class RefCache {
public:
    RefCache() = default;
    RefCache(const RefCache&) = delete;
    RefCache& operator=(const RefCache&) = delete;
    ~RefCache() { purge(); }

    // The entry under `name`, or null.
    T* find(const std::string& name) const {
        auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second;
    }

    // Keeps `object` under `name`, taking over one reference the caller holds for the cache.
    void insert(const std::string& name, T* object) { entries_[name] = object; }

    // Empties the map before releasing, so that a release that reaches back into the cache
    // sees it already empty.
    void purge() {
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto& entry : entries) entry.second->release();
    }

private:
    std::map<std::string, T*> entries_;
};

}  // namespace engine
