/*
 * Feeds client settings through loadFile, loadText and set, then reads them back through the
 * getters to check which source wins and what is refused. A later source replaces just the keys it
 * names, so the layering test loads the shipped file before the host's. The defaults built into a
 * fresh object must agree with the shipped file, and a refused value must leave the current one in
 * place. The refusal test also captures standard output, because a value must not appear there
 * even when its key does.
 */
#include "net/clientsettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Key = std::array<uint8_t, 8>;

const std::string kShipped = std::string(KESRA_SOURCE_DIR) + "/assets/" + ClientSettings::kFileName;

// Writes the table as one unbroken run of hex, eight digits per entry with the most significant
// first. Eight groups of 64 entries give 4096 digits.
std::string tableHex(const CEncrypt::SPTable& table) {
    std::string hex;
    // Eight digits plus the terminating null, which is all that %08x needs for a 32-bit value.
    char entry[9];
    for (const auto& group : table) {
        for (uint32_t value : group) {
            std::snprintf(entry, sizeof entry, "%08x", value);
            hex += entry;
        }
    }
    return hex;
}

TEST(ClientSettings, TheShippedFileHoldsTheDocumentedDefaults) {
    ClientSettings settings;
    ASSERT_TRUE(settings.loadFile(kShipped));
    EXPECT_EQ(settings.protocol_version(), 20150629u);
    EXPECT_EQ(settings.initial_key(), (Key{0x3a, 0x1f, 0x5c, 0x7e, 0x9b, 0x2d, 0x40, 0x68}));
    EXPECT_EQ(settings.session_key_filler(), (Key{0x7c, 0x2e, 0x91, 0x4a, 0xb3, 0x5d, 0x06, 0xf8}));
    EXPECT_EQ(settings.placeholder_password(), "271828");
    EXPECT_EQ(settings.des_sp_table(), CEncrypt::standardSPTable());
    EXPECT_EQ(settings.migration_salt(), "5d2f8a61c09e47b3a8f1e6d25c7b9043");

    // An object that has loaded nothing is held against the file, so a default changed in just one
    // of the two places fails here.
    ClientSettings defaults;
    EXPECT_EQ(defaults.protocol_version(), settings.protocol_version());
    EXPECT_EQ(defaults.initial_key(), settings.initial_key());
    EXPECT_EQ(defaults.session_key_filler(), settings.session_key_filler());
    EXPECT_EQ(defaults.placeholder_password(), settings.placeholder_password());
    EXPECT_EQ(defaults.migration_salt(), settings.migration_salt());
}

TEST(ClientSettings, WhatTheHostSetsWinsAndTheRestStays) {
    ClientSettings settings;
    ASSERT_TRUE(settings.loadFile(kShipped));
    const std::string path = ::testing::TempDir() + "host_client.cfg";
    {
        // The inner block destroys the stream, which flushes and closes the file before loadFile
        // opens it.
        std::ofstream host(path);
        // A comment line, an empty line, blanks around the key and the value, and a carriage
        // return at the line end must all be tolerated.
        host << "# the host's own values\n"
                "\n"
                "  initial_key   =  0011223344556677  \r\n"
                "protocol_version=42\n";
    }
    EXPECT_TRUE(settings.loadFile(path));
    EXPECT_EQ(settings.initial_key(), (Key{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
    EXPECT_EQ(settings.protocol_version(), 42u);
    // The host's file does not name this key, so the value from the shipped file has to survive
    // the second load.
    EXPECT_EQ(settings.placeholder_password(), "271828");
    EXPECT_TRUE(settings.set("placeholder_password", "314159"));
    EXPECT_EQ(settings.placeholder_password(), "314159");
    EXPECT_TRUE(settings.set("migration_salt", "0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(settings.migration_salt(), "0123456789abcdef0123456789abcdef");
    std::remove(path.c_str());
}

TEST(ClientSettings, TheTableIsReadAsBigEndianEntriesGroupByGroup) {
    CEncrypt::SPTable table{};
    for (int group = 0; group < 8; ++group) {
        for (int index = 0; index < 64; ++index) {
            // The group sits in the top byte and the index is spread over the lower three, so a
            // wrong byte or group order changes the table. Group 2, index 5 gives 0xA2050A0F.
            table[group][index] = 0x01000000u * static_cast<uint32_t>(group) +
                                  0x00010203u * static_cast<uint32_t>(index) + 0xA0000000u;
        }
    }
    ClientSettings settings;
    EXPECT_TRUE(settings.set("des_sp_table", tableHex(table)));
    EXPECT_EQ(settings.des_sp_table(), table);
    // The word "standard" stands in for the digits and brings back the built-in table over the one
    // just set.
    EXPECT_TRUE(settings.set("des_sp_table", "standard"));
    EXPECT_EQ(settings.des_sp_table(), CEncrypt::standardSPTable());
}

TEST(ClientSettings, MalformedValuesAndUnknownKeysAreRefusedAndNeverLogged) {
    // Each row breaks a rule of its key: 4294967296 is one past the largest 32-bit number, a sign
    // or trailing letters are no plain number, keys and passwords have a fixed length, and the
    // salt takes 32 lower-case hex digits.
    const struct {
        const char* key;
        const char* value;
    } faults[] = {
        {"protocol_version", "4294967296"},
        {"protocol_version", "+7"},
        {"protocol_version", "12ab"},
        {"initial_key", "0011223344556677ff"},
        {"initial_key", "00112233445566zz"},
        {"session_key_filler", "abc"},
        {"placeholder_password", "27182"},
        {"placeholder_password", "27182a"},
        {"des_sp_table", "standardx"},
        {"des_sp_table", "0123456789abcdef"},
        {"migration_salt", "0123456789ABCDEF0123456789abcdef"},
        {"migration_salt", "0123456789abcdef0123456789abcde"},
        {"initial_kee", "9988776655443322"},
    };
    ClientSettings settings;
    const ClientSettings defaults;
    ::testing::internal::CaptureStdout();
    for (const auto& fault : faults) {
        EXPECT_FALSE(settings.set(fault.key, fault.value)) << fault.key << " = " << fault.value;
    }
    // The first line has no equals sign, which makes the whole call return false without stopping
    // it at that line.
    EXPECT_FALSE(
        settings.loadText("placeholder_password 999999\ninitial_key = 1122334455667788\n", "text"));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(settings.protocol_version(), defaults.protocol_version());
    EXPECT_EQ(settings.session_key_filler(), defaults.session_key_filler());
    EXPECT_EQ(settings.placeholder_password(), defaults.placeholder_password());
    EXPECT_EQ(settings.des_sp_table(), defaults.des_sp_table());
    EXPECT_EQ(settings.migration_salt(), defaults.migration_salt());
    // The good line of the faulty text was applied.
    EXPECT_EQ(settings.initial_key(), (Key{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));

    EXPECT_NE(log.find("initial_kee"), std::string::npos);  // the key is named
    for (const auto& fault : faults) {
        EXPECT_EQ(log.find(fault.value), std::string::npos) << fault.value << " logged";
    }
    // Accepted and default values are searched for as well as refused ones, so a log line that
    // prints current settings fails too.
    for (const char* secret : {"999999", "1122334455667788", "271828", "3a2ba75ba9cc4afa",
                               "5d2f8a61c09e47b3a8f1e6d25c7b9043"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " logged";
    }
}

TEST(ClientSettings, AnUnreadableFileIsReportedAndChangesNothing) {
    ClientSettings settings;
    EXPECT_FALSE(settings.loadFile("/nonexistent/client.cfg"));
    EXPECT_EQ(settings.placeholder_password(), "271828");
}

}  // namespace
