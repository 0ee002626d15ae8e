/*
 * Tests the client configuration without a network: the installed channel and version, the
 * server-configuration document, the version check, the zone list, calls to the Android side, and
 * the handling of finished HTTP responses. Each Config owns one ORVConfig and acts as its shell
 * hooks, answering the platform identifier and recording reports. Files come from the fixture
 * folder or a temporary one that SearchPath makes visible, and documents are passed directly to
 * parseQarData. The hooks, the bridge log and the stored settings are shared by the process, so
 * tests clear the log before counting calls and keep one Config alive at a time.
 */
#include "config/orvconfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "config/configshellhooks.h"
#include "config/httpheader.h"
#include "config_test_support.h"
#include "engine/io/fileutils.h"
#include "engine/io/httprequest.h"
#include "engine/io/httpresponse.h"
#include "engine/io/userdefault.h"
#include "platform/desktop/calllog.h"
#include "platform/desktop/desktopandroidbridge.h"

namespace {

using configtest::dataPath;
using configtest::readFile;
using configtest::SearchPath;
using platform::desktop::CallLog;
using platform::desktop::CallRecord;
using platform::desktop::DesktopAndroidBridge;

// One client configuration per test, released at its end, with the shell's side of it: the
// platform identifier to answer (0 until set) and the statistics reports recorded.
struct Config : ConfigShellHooks {
    // install() sets the hooks for the whole process. A second Config alive at the same time would
    // take over the first one's calls, and its end would leave no hooks at all.
    Config() : object(new ORVConfig()) { ConfigShellHooks::install(this); }
    ~Config() override {
        // Done before the release, so that the configuration cannot call into this object while it
        // is being destroyed.
        ConfigShellHooks::install(nullptr);
        object->release();
    }
    // Lets a test write config->method() for the configuration itself and config.member for the
    // shell's side.
    ORVConfig* operator->() const { return object; }
    void setPlatformId(int32_t id) { platform = id; }

    int32_t platformId() override { return platform.load(); }
    void reportStatistics(int code, const std::string& text) override {
        reports.emplace_back(code, text);
    }

    // Reference-counted: the destructor gives up the reference that new created and does not
    // delete the object.
    ORVConfig* object;
    // Atomic, so that it can be read on another thread than the one that calls setPlatformId().
    std::atomic<int32_t> platform{0};
    std::vector<std::pair<int, std::string>> reports;
};

// Goes straight to the parser, past the status and length checks made on a response. A fixture
// that cannot be read gives empty text, which is refused, so callers assert the result.
bool parseFile(ORVConfig* config, const std::string& name) {
    std::string text = readFile(dataPath(name));
    return config->parseQarData(text.data(), text.size());
}

// Copies the matching records in call order. The log gathers calls from the whole process, so
// clear it before the step whose calls are to be counted.
std::vector<CallRecord> bridgeCalls(const std::string& method) {
    std::vector<CallRecord> found;
    for (const CallRecord& record : CallLog::bridge().records())
        if (record.operation == method) found.push_back(record);
    return found;
}

// ---- System-version file ------------------------------------------------------------------

struct SystemFileCase {
    const char* content;  // null: no file
    int32_t platformId;
    const char* channel;
    const char* version;
};

TEST(ORVConfigSystemFile, ReadsChannelAndVersionOrFallsBackToThePlatformId) {
    // The text splits at '_' into channel and version, with blanks and line ends trimmed. A
    // "debug-" channel is used as it stands; for others the platform identifier stands in, so
    // "abc_1.0" with 1001 gives "1001" and "1.0". Identifier 0 gives an empty channel, and -5 is
    // widened to 64 bits and read as unsigned: 2^64 - 5 = 18446744073709551611. Text that does not
    // split into exactly two parts yields no version, and not even a debug channel.
    const SystemFileCase cases[] = {
        {"debug-test_1.0.0\n", 77, "debug-test", "1.0.0"},
        {" debug-x _ 2.0\r\n", 0, "debug-x", "2.0"},
        {"abc_1.0", 1001, "1001", "1.0"},
        {"abc_1.0", 0, "", "1.0"},
        {"abc_1.0", -5, "18446744073709551611", "1.0"},
        {"a_b_c", 1001, "1001", ""},
        {"debug-a_b_c", 1001, "1001", ""},
        {"", 1001, "1001", ""},
        {"noversion", 1001, "1001", ""},
        {nullptr, 1001, "1001", ""},
    };
    for (const SystemFileCase& c : cases) {
        // A new folder for each row, so that the row without a file cannot find one written by an
        // earlier row.
        testsupport::TempFolder folder;
        // A null content writes no file, while "" writes an empty one: two different situations
        // that must end the same way.
        if (c.content) {
            engine::FileUtils::createDirectories(folder.path() + "kesra_sysm");
            configtest::writeFile(folder.path() + "kesra_sysm/systemVersion.kesra", c.content);
        }
        // Declared after the folder, so it is destroyed first and the old search paths are back
        // before the folder goes.
        SearchPath path(folder.path());
        Config config;
        config.setPlatformId(c.platformId);
        config->loadSystemFile();
        const std::string shown = c.content ? c.content : "(no file)";
        EXPECT_EQ(config->getChannelId(), c.channel) << shown;
        EXPECT_EQ(config->getSystemVersionlId(), c.version) << shown;
    }
}

TEST(ORVConfigSystemFile, ChannelAppearsOnceThePlatformReportsItsId) {
    testsupport::TempFolder folder;
    engine::FileUtils::createDirectories(folder.path() + "kesra_sysm");
    configtest::writeFile(folder.path() + "kesra_sysm/systemVersion.kesra", "abc_1.0");
    SearchPath path(folder.path());
    Config config;
    config->loadSystemFile();
    // The channel is not fixed when the file is read. While the identifier is 0 the answer is
    // empty, and a later call picks up 2002 without another loadSystemFile().
    EXPECT_EQ(config->getChannelId(), "");
    config.setPlatformId(2002);
    EXPECT_EQ(config->getChannelId(), "2002");
    EXPECT_EQ(config->getPlatformID(), "2002");
}

// ---- Server-configuration document --------------------------------------------------------

TEST(ORVConfigDocument, FullDocumentFillsEveryPart) {
    Config config;
    ASSERT_TRUE(parseFile(config.object, "qar/full.xml"));
    const QarConfigData& data = config->getQarConfigData();
    // Fatal, because the entries are indexed directly below.
    ASSERT_EQ(data.servers.size(), 2u);
    EXPECT_EQ(data.servers[0].ip, "10.0.0.1");
    EXPECT_EQ(data.servers[0].port, 7001);
    EXPECT_EQ(data.servers[1].ip, "10.0.0.2");
    EXPECT_EQ(data.servers[1].port, 7002);
    EXPECT_EQ(data.reconn_interval, 5);
    EXPECT_EQ(data.reconn_maxcount, 3);
    EXPECT_EQ(data.disconn_interval, 30);
    EXPECT_EQ(data.pcard, 1);
    EXPECT_EQ(data.openactivity, 0);
    EXPECT_EQ(config->getShareUrl(), "http://share.example/s");
    EXPECT_EQ(config->getActivityUrl(), "http://activity.example/a");
    EXPECT_EQ(config->get_chargeCallBackUrl(), "http://pay.example/cb");
    ASSERT_EQ(data.versions.size(), 3u);
    EXPECT_EQ(data.versions[1].channel, "debug-test");
    EXPECT_EQ(data.versions[1].system_version, "1.0.0");
    EXPECT_EQ(data.versions[1].show_version, "1.0 测试");
    ASSERT_EQ(data.zoneLimits.size(), 2u);
    EXPECT_EQ(data.zoneLimits[0].chan_sys_ver, "1001_1.2.3");
    EXPECT_EQ(data.zoneLimits[0].v_limit, "a");
    ASSERT_EQ(data.urls.size(), 5u);
    ASSERT_NE(data.getURLDataByKey("statisticsURL"), nullptr);
    EXPECT_EQ(data.getURLDataByKey("statisticsURL")->link, "http://stat.example/post");
    // An unknown key gives a null pointer, so a caller must test the result before it reads link.
    EXPECT_EQ(data.getURLDataByKey("nothing"), nullptr);
}

// The lookup stops at the first entry with the name, which makes the order in the document decide
// the address.
TEST(ORVConfigDocument, TwoAddressesOfOneNameGiveTheFirst) {
    Config config;
    ASSERT_TRUE(parseFile(config.object, "qar/full.xml"));
    EXPECT_EQ(config->getQarConfigData().getURLDataByKey("RegisteURL")->link,
              "http://reg.example/registe");
}

TEST(ORVConfigDocument, MissingElementsLeaveTheirDefaults) {
    Config config;
    // Taken before parsing, to show that the 2 expected further down is the initial value and was
    // not read from the document.
    EXPECT_EQ(config->getQarConfigData().openactivity, 2);
    ASSERT_TRUE(parseFile(config.object, "qar/partial.xml"));
    const QarConfigData& data = config->getQarConfigData();
    EXPECT_TRUE(data.servers.empty());
    EXPECT_TRUE(data.versions.empty());
    EXPECT_TRUE(data.zoneLimits.empty());
    EXPECT_EQ(data.urls.size(), 1u);
    EXPECT_EQ(data.reconn_interval, 0);
    EXPECT_EQ(data.reconn_maxcount, 0);
    EXPECT_EQ(data.disconn_interval, 0);
    EXPECT_EQ(data.pcard, 0);         // element present without its attribute
    EXPECT_EQ(data.openactivity, 2);  // element absent: unchanged
    EXPECT_EQ(config->getShareUrl(), "");
}

TEST(ORVConfigDocument, LaterDocumentWithoutReconnZeroesItButKeepsTheSwitches) {
    Config config;
    ASSERT_TRUE(parseFile(config.object, "qar/full.xml"));
    // parseQarData() is called here without a request, so the test does the clearing that
    // otherwise comes with a new request. openactivity survives it: the later check finds the
    // first document's 0 and not the initial 2.
    config->getQarConfigData().clear();
    ASSERT_TRUE(parseFile(config.object, "qar/partial.xml"));
    const QarConfigData& data = config->getQarConfigData();
    EXPECT_EQ(data.reconn_interval, 0);
    EXPECT_EQ(data.reconn_maxcount, 0);
    EXPECT_EQ(data.openactivity, 0);  // from the first document
    // Falls from 1 to 0 because the second document has the element without its attribute; an
    // absent element would leave the value alone.
    EXPECT_EQ(data.pcard, 0);
    EXPECT_EQ(config->getShareUrl(), "");
}

// Refusal must come before any field is written. The cut-short text already names interval 5, yet
// reconn_interval has to stay 0. The page in the last row is refused because its META element is
// not closed, which XML does not allow.
TEST(ORVConfigDocument, TextThatIsNoConfigurationIsRefusedAndChangesNothing) {
    const std::string texts[] = {
        "",
        "not xml at all",
        "<qar><reconn interval=\"5\"",  // cut short
        "<html><head><META http-equiv=\"refresh\" content=\"0;URL=http://x/\"></head></html>",
    };
    for (const std::string& text : texts) {
        Config config;
        EXPECT_FALSE(config->parseQarData(text.data(), text.size())) << text;
        EXPECT_EQ(config->getQarConfigData().reconn_interval, 0) << text;
        EXPECT_EQ(config->getQarConfigData().openactivity, 2) << text;
    }
    Config config;
    // The null pointer has to be caught before the length is believed, or ten bytes would be read
    // from nowhere.
    EXPECT_FALSE(config->parseQarData(nullptr, 10));
}

TEST(ORVConfigDocument, ElementLookupsByNameAndByVar) {
    tinyxml2::XMLDocument document;
    // Two elements are named "a" so that the lookups can be told apart: by name the first is
    // found, which has no var, and by var "y" the last.
    document.Parse("<r><a/><b var=\"x\"/><c/><a var=\"y\"/></r>");
    const tinyxml2::XMLElement* root = document.RootElement();
    EXPECT_STREQ(ORVConfig::getElementByName(root, "a")->Name(), "a");
    EXPECT_EQ(ORVConfig::getElementByName(root, "a")->Attribute("var"), nullptr);
    EXPECT_STREQ(ORVConfig::getElementByVar(root, "y")->Name(), "a");
    EXPECT_STREQ(ORVConfig::getElementByVar(root, "")->Name(), "a");  // no var counts as ""
    EXPECT_EQ(ORVConfig::getElementByVar(root, "z"), nullptr);
    // A null parent gives null, so lookups can be chained down a tree with one check at the end.
    EXPECT_EQ(ORVConfig::getElementByName(nullptr, "a"), nullptr);
    EXPECT_EQ(ORVConfig::getElementByVar(nullptr, "x"), nullptr);
}

// ---- Versions -----------------------------------------------------------------------------

// A configuration whose installation is channel 1001 at `version`.
void installAs(Config& config, const std::string& version, testsupport::TempFolder& folder) {
    engine::FileUtils::createDirectories(folder.path() + "kesra_sysm");
    // "store" has no "debug-" prefix, so the channel becomes the identifier 1001 set below, while
    // the version is taken from the file.
    configtest::writeFile(folder.path() + "kesra_sysm/systemVersion.kesra", "store_" + version);
    // Needed only while loadSystemFile() reads. The search paths are restored on return, and the
    // version stays in the configuration.
    SearchPath path(folder.path());
    config.setPlatformId(1001);
    config->loadSystemFile();
}

TEST(ORVConfigVersion, CheckIsExactAgainstTheFirstEntryOfTheChannel) {
    struct Case {
        const char* local;
        // Versions must match as whole strings, not by prefix or by order: "1.2." and "1.2.30"
        // both resemble the published "1.2.3" and fail, and the higher "9.9.9" fails as well.
        bool equal;
    } cases[] = {{"1.2.3", true}, {"1.2.", false}, {"1.2.30", false}, {"9.9.9", false}};
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        Config config;
        installAs(config, c.local, folder);
        ASSERT_TRUE(parseFile(config.object, "qar/full.xml"));
        EXPECT_EQ(config->compareVersionIsEqual(), c.equal) << c.local;
        // The version to show and the store address come from the channel's entry whether or not
        // the check passes, so they are there for a client that has to update.
        EXPECT_EQ(config->getShowVersionlId(), "1.2.3 正式版");
        EXPECT_EQ(config->getStoreUrl(), "http://store.example/kesra");
    }
}

// The reverse of the prefix case above: here the installed "1.2" is the shorter one. A comparison
// over its length alone would accept "1.23".
TEST(ORVConfigVersion, PublishedVersionOneDigitLongerFails) {
    testsupport::TempFolder folder;
    Config config;
    installAs(config, "1.2", folder);
    std::string text =
        "<q><l var=\"version\"><v channel=\"1001\" system_version=\"1.23\"/></l></q>";
    ASSERT_TRUE(config->parseQarData(text.data(), text.size()));
    EXPECT_FALSE(config->compareVersionIsEqual());
}

// The check demands an update only when the channel has an entry with a version in it. No entry at
// all and an entry with an empty version both pass, and the two getters answer with empty text
// when there is no entry.
TEST(ORVConfigVersion, NoEntryOrAnEmptyVersionPasses) {
    testsupport::TempFolder folder;
    Config config;
    installAs(config, "1.0", folder);
    ASSERT_TRUE(parseFile(config.object, "qar/partial.xml"));
    EXPECT_TRUE(config->compareVersionIsEqual());
    EXPECT_EQ(config->getShowVersionlId(), "");
    EXPECT_EQ(config->getStoreUrl(), "");

    std::string text = "<q><l var=\"version\"><v channel=\"1001\" system_version=\"\"/></l></q>";
    config->getQarConfigData().clear();
    ASSERT_TRUE(config->parseQarData(text.data(), text.size()));
    EXPECT_TRUE(config->compareVersionIsEqual());
}

// ---- Zones --------------------------------------------------------------------------------

TEST(ORVConfigZones, ZoneListReadsEveryZoneInFileOrder) {
    // dataPath("") is the fixture folder itself, under which the loader finds config/zonelist.xml.
    SearchPath path(dataPath(""));
    Config config;
    config->loadZoneListXML();
    const std::vector<ZoneData>& zones = config->getZoneListData().zones;
    ASSERT_EQ(zones.size(), 6u);
    EXPECT_EQ(zones[0].disc, 1);
    EXPECT_EQ(zones[0].id, 101);
    EXPECT_EQ(zones[0].order, 5u);
    EXPECT_EQ(zones[0].name, "一区");
    EXPECT_EQ(zones[0].flag, "new");
    EXPECT_EQ(zones[1].v_limit, "");
    EXPECT_EQ(zones[1].statusDisc, "维护中");
    // order is an unsigned 32-bit number, so -1 wraps to 2^32 - 1 = 4294967295 and counts as the
    // largest order when zones are sorted.
    EXPECT_EQ(zones[3].order, 4294967295u);  // "-1"
    // Takes a zone's disc and answers its id, so 3 gives 103. A disc that is not listed gives 0,
    // or an empty name from getZoneNameByID().
    EXPECT_EQ(config->getdisc(3), 103);
    EXPECT_EQ(config->getZoneNameByID(3), "三区");
    EXPECT_EQ(config->getdisc(99), 0);  // only in the list that is not "zone"
    EXPECT_EQ(config->getZoneNameByID(42), "");
}

// Joins two sources: the key, a channel and a version joined by '_', selects a limit from the
// server configuration, and the zones whose v_limit equals it are returned. The result holds disc
// numbers, not ids, with the larger order first, so both documents must be loaded before the call.
TEST(ORVConfigZones, ServerIdListFiltersByTheKeysLimitLargerOrderFirst) {
    SearchPath path(dataPath(""));
    Config config;
    config->loadZoneListXML();
    ASSERT_TRUE(parseFile(config.object, "qar/full.xml"));
    EXPECT_EQ(config->getServerIdList("1001_1.2.3"), (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(config->getServerIdList("debug-test_1.0.0"), (std::vector<int32_t>{6}));
    // No limit for the key: the zones without one; order -1 reads as the largest.
    EXPECT_EQ(config->getServerIdList("unknown_1"), (std::vector<int32_t>{4, 2, 1}));
    // Sorting works on a copy: the list keeps file order.
    EXPECT_EQ(config->getZoneListData().zones[0].disc, 1);
}

TEST(ORVConfigZones, MissingOrMalformedListGivesNoZones) {
    // Four ways to end up without zones: no file, an empty file, one cut short in the middle of a
    // zone, and a well-formed list under another var. The zone begun in the third text must not be
    // kept.
    const char* contents[] = {
        nullptr, "", "<zonelist><zones var=\"zone\"><zone disc=\"1\"",
        "<zonelist><zones var=\"other\"><zone disc=\"1\"/></zones></zonelist>"};
    for (const char* content : contents) {
        testsupport::TempFolder folder;
        engine::FileUtils::createDirectories(folder.path() + "config");
        if (content) configtest::writeFile(folder.path() + "config/zonelist.xml", content);
        SearchPath path(folder.path());
        Config config;
        config->loadZoneListXML();
        EXPECT_TRUE(config->getZoneListData().zones.empty()) << (content ? content : "(no file)");
        // With no zones the lookups still have to answer, with an empty list and with 0, since the
        // loader's failure is not reported to the caller here.
        EXPECT_TRUE(config->getServerIdList("any").empty());
        EXPECT_EQ(config->getdisc(1), 0);
    }
}

TEST(ORVConfigZones, SetzonePersistsAndTellsThePlatformTheZoneId) {
    SearchPath path(dataPath(""));
    Config config;
    config->loadZoneListXML();
    // Cleared after the loading, so the two calls counted below come from setzone() alone.
    CallLog::bridge().clear();
    // The zone is stored by its disc, but the platform is told its id: setzone(3) keeps 3 in the
    // settings and sends "103".
    config->setzone(3);
    EXPECT_EQ(config->getzone(), 3);
    // Durable: a fresh reader of the settings file sees it.
    engine::UserDefault reread(engine::UserDefault::getInstance()->filePath());
    // Read through a second object on the same file because the shared instance could answer from
    // memory. This shows that the value had reached the file when setzone() returned.
    EXPECT_EQ(reread.getInt("zone"), 3);

    config->setzone(42);  // not listed: stored all the same, id 0 for the platform
    EXPECT_EQ(config->getzone(), 42);

    std::vector<CallRecord> calls = bridgeCalls("setSDKZoneID");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].receiver, "com/vandor/kesra/MainActivity");
    // In JNI notation, one String argument and no result, which is why the id travels as the text
    // "103" and not as a number.
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"103"});
    EXPECT_EQ(calls[1].arguments, std::vector<std::string>{"0"});
}

TEST(ORVConfigZones, SetzoneWithoutThePlatformMethodStillStores) {
    Config config;
    // The bridge is shared by the process, so the methods are put back right after the call; a
    // later test would otherwise find this one missing.
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/MainActivity", "setSDKZoneID");
    config->setzone(7);
    DesktopAndroidBridge::shared().restoreDefaultMethods();
    EXPECT_EQ(config->getzone(), 7);
}

// ---- Pages and the Android side -----------------------------------------------------------

TEST(ORVConfigPages, OpenUrlAsksTheAndroidSide) {
    Config config;
    CallLog::bridge().clear();
    config->openURL("http://store.example/kesra");
    std::vector<CallRecord> calls = bridgeCalls("openURL");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].found);
    // Receiver, method name and signature are the contract with the Java side, so a change to one
    // of them has to be made in both places.
    EXPECT_EQ(calls[0].receiver, "com/vandor/kesra/MainActivity");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"http://store.example/kesra"});
}

TEST(ORVConfigPages, RedirectUriOfRefreshPages) {
    // The address is what follows URL= in the content of a META refresh element. Other META
    // elements before it are passed over, tag and attribute text must match in case, and an
    // address whose end is missing is dropped instead of being returned in part.
    struct Case {
        const char* page;
        const char* address;
    } cases[] = {
        {"<META http-equiv=\"refresh\" content=\"0;URL=http://a.example/x\">",
         "http://a.example/x"},
        {"<html><META http-equiv=\"Content-Type\" content=\"text/html\">"
         "<META http-equiv=\"refresh\" content=\"3;URL=http://b.example/\"></html>",
         "http://b.example/"},
        {"<META http-equiv=\"Content-Type\" content=\"text/html\">", ""},
        {"<meta http-equiv=\"refresh\" content=\"0;URL=http://c.example/\">", ""},  // case matters
        {"<META http-equiv=\"refresh\" content=\"5\">", ""},                        // no URL=
        {"<META http-equiv=\"refresh\" content=\"0;URL=http://d.example/", ""},     // never closed
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ORVConfig::getRedirectUri(c.page), c.address) << c.page;
    EXPECT_EQ(ORVConfig::getRedirectUri(readFile(dataPath("qar/refresh.html"))),
              "http://portal.example/login?from=qar");
}

TEST(ORVConfigPages, HeaderReaders) {
    // Blanks are removed from the location, "/a b" becoming "/ab", and the colon of a port does
    // not end it. A size is read from its leading digits, so "12abc" gives 12, but "1:2" gives 0.
    // 99999999999 does not fit an int and is held at 2147483647. An absent length also reads as 0,
    // so a caller cannot tell it from a stated 0.
    struct Case {
        const char* header;
        const char* location;
        int size;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 42\r\n\r\n", "", 42},
        {"HTTP/1.1 302 Found\r\nLocation: http://x.example:8080/a b\r\nContent-Length: 0\r\n\r\n",
         "http://x.example:8080/ab", 0},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n", "", 0},
        {"HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\n", "", 12},
        {"HTTP/1.1 200 OK\r\nContent-Length: 1:2\r\n", "", 0},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n", "", 2147483647},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getHttpHeaderLocation(c.header), c.location) << c.header;
        EXPECT_EQ(getHttpHeaderContentSize(c.header), c.size) << c.header;
    }
}

TEST(ORVConfigPages, HeaderLocationLogsTheStatusAndAddressButNoCookie) {
    // The cookie and the token header carry recognisable values, so a log that copied the whole
    // header would be caught by the searches below.
    const std::string header =
        "HTTP/1.1 302 Found\r\nSet-Cookie: session=s3cr3t-cookie-value; Path=/\r\n"
        "Location: http://x.example/next\r\nX-Token: t0ken-value\r\n\r\n";
    // Capturing must be started and collected in pairs around each call, as GoogleTest allows one
    // stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(getHttpHeaderLocation(header), "http://x.example/next");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("HTTP/1.1 302 Found"), std::string::npos) << log;
    EXPECT_NE(log.find("http://x.example/next"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cr3t-cookie-value"), std::string::npos) << log;
    EXPECT_EQ(log.find("Set-Cookie"), std::string::npos) << log;
    EXPECT_EQ(log.find("t0ken-value"), std::string::npos) << log;

    // The address is logged without its query and fragment, but answered whole.
    struct Case {
        const char* location;
        const char* logged;
    } cases[] = {
        {"http://x.example:8080/next?token=t0ken-in-query&b=2", "http://x.example:8080/next"},
        {"http://x.example/next#access_token=t0ken-in-fragment", "http://x.example/next"},
        {"/relative?t0ken-alone", "/relative"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(getHttpHeaderLocation(std::string("HTTP/1.1 302 Found\r\nLocation: ") +
                                        c.location + "\r\n\r\n"),
                  c.location);
        log = testing::internal::GetCapturedStderr();
        // The newline belongs to the search: the shortened address is a prefix of the full one, so
        // without it a log with the whole address would match as well.
        EXPECT_NE(log.find(std::string("Location: ") + c.logged + "\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("t0ken"), std::string::npos) << log;
    }

    testing::internal::CaptureStderr();
    // With no Location the answer is empty, but the status line is still logged, and the cookie is
    // still left out.
    EXPECT_EQ(getHttpHeaderLocation("HTTP/1.1 200 OK\r\nSet-Cookie: id=abc123xyz\r\n\r\n"), "");
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("HTTP/1.1 200 OK"), std::string::npos) << log;
    EXPECT_EQ(log.find("abc123xyz"), std::string::npos) << log;
}

// ---- Response handling --------------------------------------------------------------------

// A response to a server-configuration request, as the HTTP client would deliver it.
engine::HttpResponse* response(bool success, long status, const std::string& header,
                               const std::string& body, const std::string& error = "") {
    engine::HttpRequest* request = new engine::HttpRequest();
    // Carries a query so that the expected reports can show it being left out.
    request->setUrl("http://qar.example/config?pfid=1001&sysver=1.0");
    engine::HttpResponse* made = new engine::HttpResponse(request);
    // Gives up the creator's reference; from here on the response has to keep the request alive.
    // The response returned belongs to the caller, who releases it.
    request->release();
    made->setSuccess(success);
    made->setStatusCode(status);
    made->headerText() = header;
    made->body() = body;
    made->setErrorText(error);
    return made;
}

// The length is passed separately from the body, so a case can make the two disagree. The extra
// text must bring its own line ends, since it is inserted as it is.
std::string sized(long status, std::size_t size, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + extra +
           "Content-Length: " + std::to_string(size) + "\r\n\r\n";
}

// Code 401 means no response object, 402 a failed transfer, a redirect or another unwanted status,
// and 403 a body that cannot be used. The text of a 402 holds the transfer error or the status,
// then the address without its query; the others have no text. A body must match the stated
// length: one byte short fails, and so does a full document with no length given.
TEST(ORVConfigResponse, EachOutcomeAndItsReport) {
    const std::string document = readFile(dataPath("qar/full.xml"));
    const std::string page = readFile(dataPath("qar/refresh.html"));
    struct Case {
        const char* what;
        // Held by the case from its creation and released at the end of the loop body.
        engine::HttpResponse* response;
        bool loaded;
        int report;  // 0: none
        std::string text;
    };
    std::vector<Case> cases = {
        {"none", nullptr, false, 401, ""},
        {"failed", response(false, 0, "", "", "Timeout was reached"), false, 402,
         "&responseCode=Timeout+was+reached&qarUrl=http%3A%2F%2Fqar.example%2Fconfig"},
        {"location",
         response(true, 302, sized(302, 0, "Location: http://evil.example/?t0ken=1\r\n"), ""),
         false, 402, "&responseCode=302&qarUrl=http%3A%2F%2Fqar.example%2Fconfig"},
        {"refresh page", response(true, 302, sized(302, page.size()), page), false, 402,
         "&responseCode=302&qarUrl=http%3A%2F%2Fqar.example%2Fconfig"},
        {"other status", response(true, 500, sized(500, 5), "oops!"), false, 402,
         "&responseCode=500&qarUrl=http%3A%2F%2Fqar.example%2Fconfig"},
        {"short body", response(true, 200, sized(200, document.size() + 1), document), false, 403,
         ""},
        {"no length", response(true, 200, "HTTP/1.1 200 OK\r\n\r\n", document), false, 403, ""},
        {"empty body", response(true, 200, sized(200, 0), ""), false, 403, ""},
        {"not xml", response(true, 200, sized(200, 9), "<b>nope</"), false, 403, ""},
        {"document", response(true, 200, sized(200, document.size()), document), true, 0, ""},
    };
    for (Case& c : cases) {
        // A fresh Config for each case, because a code is reported once per configuration: with a
        // shared one the second 402 would leave no report.
        Config config;
        CallLog::bridge().clear();
        testing::internal::CaptureStderr();
        // Called directly, as the HTTP client would on delivery, so the case needs no server and
        // no frames.
        config->onRequestQarCompleted(nullptr, c.response);
        std::string log = testing::internal::GetCapturedStderr();
        // A redirect's address is logged without its query.
        EXPECT_EQ(log.find("t0ken"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(config->isLoadQarOK(), c.loaded) << c.what;
        // The flag must be clear after every outcome, failure included, as the frame loop of the
        // HTTP tests waits for exactly that.
        EXPECT_FALSE(config->isLoadingQar()) << c.what;
        if (c.report) {
            ASSERT_EQ(config.reports.size(), 1u) << c.what;
            EXPECT_EQ(config.reports[0].first, c.report) << c.what;
            EXPECT_EQ(config.reports[0].second, c.text) << c.what;
        } else {
            EXPECT_TRUE(config.reports.empty()) << c.what;
        }
        // No address from an answer is ever opened on its own.
        EXPECT_TRUE(bridgeCalls("openURL").empty()) << c.what;
        if (c.response) c.response->release();
    }
}

TEST(ORVConfigResponse, EachCodeIsReportedOncePerRun) {
    Config config;
    // Three rounds make six failures that alternate between 403 and 401. Two reports, in order of
    // first occurrence, show that a code is remembered even when another one came in between.
    for (int i = 0; i < 3; ++i) {
        engine::HttpResponse* empty = response(true, 200, sized(200, 0), "");
        config->onRequestQarCompleted(nullptr, empty);
        // Drops the test's own reference; the handler must not have released the response itself.
        empty->release();
        config->onRequestQarCompleted(nullptr, nullptr);
    }
    ASSERT_EQ(config.reports.size(), 2u);
    EXPECT_EQ(config.reports[0].first, 403);
    EXPECT_EQ(config.reports[1].first, 401);
}

}  // namespace
