// The rig of the new tower's exchange and ranking tests on the fixture world
// (tests/world/world.d/tower/towerb.json: the exchange offers of keys 1, 2, 4 and 5, the gateway's
// ranking of 14 players after a podium of 2): the requests caught by a recording sender, each
// in hexadecimal beside towerb_requests.py's layouts, the toasts, the tower currency and the
// exchange counts set as the gateway's replies store them.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace towertest {

class TowerListsRig : public screenstest::WorldRig {
protected:
    // The prop bag is looked up by the base id, which a prop card's own id repeats.
    static constexpr uint64_t kCurrencyCard = 854;

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        clearExchanges();
        setCurrency(0);
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        clearExchanges();
        setCurrency(0);
        FubenManager::getInstance()->setNewFuWenRankData(msg::tower_rank_list());
        FubenManager::getInstance()->towerRankValue = 0;
        WorldRig::TearDown();
    }

    template <class Message>
    static Message fromText(const std::string& text) {
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }
    // The tower currency (prop 854) the player owns, as one card of the prop bag.
    static void setCurrency(uint32_t count) {
        MainCharacter* player = MainCharacter::getInstance();
        player->remove_prop(kCurrencyCard);
        if (count == 0) return;
        msg::iteminfo card;
        card.set_dwbaseid(854);
        card.set_qwthisid(kCurrencyCard);
        card.set_num(count);
        player->add_prop(card);
    }
    // The times each reward was exchanged, as the exchange reply stores them.
    static void setExchanged(uint32_t baseId, uint32_t times) {
        msg::pack_pvp_exchange record;
        msg::pvp_exchange* entry = record.add_data_list();
        entry->set_baseid(baseId);
        entry->set_time(times);
        MainCharacter::getInstance()->setNewFuwenExchangeInfo(record);
    }
    static void clearExchanges() {
        for (uint32_t id : {3001u, 2001u, 34001u, 34002u}) setExchanged(id, 0);
    }

    // towerb_requests.py's layouts by name.
    static std::map<std::string, std::string> layouts() {
        std::map<std::string, std::string> table;
        for (const auto& row : naktest::pythonTableIn("screens/tower", "towerb_requests.py"))
            if (row.size() == 3 && row[0] == "request") table[row[1]] = row[2];
        return table;
    }
    // The requests sent since the last call, in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(screenstest::hex(cmd));
        sender.sent.clear();
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    // The block of the shown alert, or null.
    static UIComponentPara* alertBlock(const std::string& name) {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow(name)) return nullptr;
        return screens->getUICompomentPtrByName(name)->getComponentParam();
    }

    testsupport::RecordingSender sender;
};

}  // namespace towertest
