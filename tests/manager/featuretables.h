// The configuration rows the feature-manager tests read: a few quest, level, shop, daily-task
// and recharge rows, added once per process to the table manager (three header lines, then
// tab-separated rows as the base-data pack holds them). Their ids (800 to 999, 9100 to 9199)
// stay clear of the other manager tests' rows.
#pragma once

#include <string>
#include <vector>

#include "config/table_manager.h"

namespace managertest {

inline std::string tableText(const std::vector<std::vector<std::string>>& rows) {
    std::string text = "header\nheader\nheader\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\n";
    }
    return text;
}

inline void loadFeatureTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Table_Manager* tables = Table_Manager::getInstance();
    // id, name, kind, value4, screenCodes, shownValue1, text7, reward, questId
    tables->parseTXTData(
        "taskInfo.txt",
        tableText(
            {{"901", "t1", "1", "0", "1002:a|1001:b|1001:c", "0", "", "", "9101", "0", "0", "0"},
             {"902", "t2", "2", "0", "1001:x", "0", "", "", "9102", "0", "0", "0"},
             {"903", "t3", "1", "0", "", "0", "", "", "9199", "0", "0", "0"}}));
    // questId, name, kind, strength, preQuestId, value6, dailyTimes
    tables->parseTXTData("questMapConfig.txt",
                         tableText({{"9101", "q1", "1", "6", "0", "0", "5"},
                                    {"9102", "q2", "1", "6", "0", "0", "3"}}));
    // id, goodsKind, itemId, value4, currency, price, pieces, vipLimits, priceStep, priceCap
    tables->parseTXTData(
        "shopsell.txt", tableText({{"801", "1", "5001", "0", "2", "10", "1", "0:5_3:10", "5", "20"},
                                   {"802", "1", "5002", "0", "2", "10", "1", "0:0_2:5", "0", "10"},
                                   {"803", "1", "5003", "0", "2", "7", "1", "", "0", "7"}}));
    // id, type, name, icon, jump, hideState, progress, ..., info
    tables->parseTXTData("dailytask.txt", tableText({{"811", "6", "meal", "", "", "9"},
                                                     {"812", "99", "server", "", "", "2"},
                                                     {"813", "31", "store", "", "", "9"},
                                                     {"814", "8", "general", "", "", "9"},
                                                     {"815", "11", "opening", "", "", "0"},
                                                     {"816", "10", "sign", "", "", "9"},
                                                     {"817", "7", "cards", "", "", "9"}}));
    // id, kind, price, diamonds, bonusValue, monthValue, discount, icon, productId
    tables->parseTXTData("charge.txt",
                         tableText({{"821", "1", "30", "300", "0", "0", "0", "", "p300"},
                                    {"822", "2", "25", "250", "0", "0", "0", "", "month25"},
                                    {"823", "1", "6", "60", "0", "0", "0", "", "Kesra.gold_60-b"},
                                    {"824", "1", "6", "60", "0", "0", "0", "", "p60,zone_id=9"},
                                    {"825", "1", "6", "60", "0", "0", "0", "", "p60=x"},
                                    {"826", "1", "6", "60", "0", "0", "0", "", "p 60"},
                                    {"827", "1", "6", "60", "0", "0", "0", "", "p60\x01"},
                                    {"828", "1", "6", "60", "0", "0", "0", "", "p六十"}}));
}

}  // namespace managertest
