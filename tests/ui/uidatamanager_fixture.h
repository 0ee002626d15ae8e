// The fixture of the UIDataManager tests: a table manager of its own holding the rows of
// tests/ui/data/uidata/*.txt (three header lines, then tab-separated rows as the base-data
// pack holds them), and a UIDataManager of its own, so that no counts carry over between
// tests. Both become the process's instances while the fixture lives.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/table_manager.h"
#include "ui/uidatamanager.h"

namespace uidatatest {

inline const std::string kDataDir = std::string(KESRA_TEST_DATA_DIR) + "/uidata";

inline std::string readFixture(const std::string& fileName) {
    std::ifstream in(kDataDir + "/" + fileName);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The process's instance of T made fresh: an instance left by another test is dropped.
template <class T>
std::unique_ptr<T> freshInstance() {
    auto mine = std::make_unique<T>();
    if (T::getInstance() != mine.get()) {
        delete T::getInstance();
        mine = std::make_unique<T>();
    }
    return mine;
}

struct FixtureTables {
    // With `load` false the tables stay empty.
    explicit FixtureTables(bool load = true)
        : tables(freshInstance<Table_Manager>()), data(freshInstance<UIDataManager>()) {
        if (!load) return;
        for (const char* name :
             {"item.txt", "heroInfo.txt", "equipment_upgrateExp.txt", "upgrateExp.txt",
              "qualityInfo.txt", "playername.txt", "battlePreload.txt"})
            tables->parseTXTData(name, readFixture(name));
    }

    std::unique_ptr<Table_Manager> tables;
    std::unique_ptr<UIDataManager> data;
};

}  // namespace uidatatest
