/*
 * Builds the statistics reports and posts them, and keeps the settings they need: the default
 * address, the configuration address and the installation id, all behind gMutex. A report goes
 * from sendStatisticsHttpPost, which looks up the configured address, to doSendStatisticsHttpPost,
 * which falls back to the default one and sends what buildStatisticsBody puts together. The last
 * functions place the download folder in the engine's search paths and log them.
 */
#include "app/statistics.h"

#include <algorithm>
#include <mutex>

#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/io/httpclient.h"
#include "engine/io/httprequest.h"
#include "manager/player/maincharacter.h"
#include "qar/base/stringutil.h"

namespace {

// The addresses and the installation id are set on the game thread and read by the posts on
// the download thread too.
std::mutex gMutex;
std::string gDefaultStatisticsUrl;  // gMutex
std::string gQarConfigUrl;          // gMutex
std::string gInstallationId;        // gMutex
// A flag of its own, so that an empty id that was set still counts as set.
bool gHaveInstallationId = false;   // gMutex

std::string installationId() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (gHaveInstallationId) return gInstallationId;
    }
    // Done after the lock is released: setStatisticsInstallationId takes gMutex itself, and
    // locking a std::mutex twice on one thread would hang.
    std::string id = getUUID();
    setStatisticsInstallationId(id);
    return id;
}

}  // namespace

std::string statisticsField(const std::string& key, const std::string& value) {
    // Only the value is encoded, so the key must already be fit for a form body: "code" and "404"
    // give "&code=404". The leading "&" lets fields be appended in any number.
    return "&" + key + "=" + StringUtil::urlencode(value);
}

std::string buildStatisticsBody(int code, const std::string& extra) {
    GlobleSession* session = GlobleSession::instance();
    std::string body = "key=statistics&value=" + std::to_string(code);
    body += statisticsField("uuid", installationId());
    body += "&os=android";
    body += statisticsField("sysver", session->getSystemVersion());
    body += statisticsField("sysmodel", session->getSystemModel());
    std::string firmware = session->getFirmwareVersion();
    if (!firmware.empty()) body += statisticsField("firmwareVersion", firmware);
    std::string channel = ORVConfig::instance()->getChannelId();
    if (!channel.empty()) {
        body += statisticsField("channelId", channel);
        body += statisticsField("platformID", channel);
    }
    std::string name = MainCharacter::getInstance()->getPlayerBaseInfo().getName();
    if (!name.empty()) body += statisticsField("pname", name);
    // Appended as it is, so the caller must build it from statisticsField or encode it in the same
    // way.
    body += extra;
    return body;
}

void doSendStatisticsHttpPost(int code, const std::string& extra, const std::string& url) {
    std::string address = url.empty() ? getDefaultStatisticsUrl() : url;
    if (address.empty()) {
        engine::log("send statistics http Post: no statistics address, code %d not sent", code);
        return;
    }
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(address);
    request->setRequestData(buildStatisticsBody(code, extra));
    engine::HttpClient::getInstance()->send(request);
    // Gives up this function's hold on the request, which must not be touched afterwards.
    request->release();
    engine::log("send statistics http Post.code=%d", code);
}

void sendStatisticsHttpPost(int code, const std::string& extra) {
    const QarURLData* link =
        ORVConfig::instance()->getQarConfigData().getURLDataByKey("statisticsURL");
    // Without a "statisticsURL" entry nothing is sent, not even to the default address. An entry
    // with an empty link does go on and uses the default.
    if (!link) return;
    doSendStatisticsHttpPost(code, extra, link->link);
}

void setStatisticsInstallationId(const std::string& id) {
    std::lock_guard<std::mutex> lock(gMutex);
    gInstallationId = id;
    gHaveInstallationId = true;
}

std::string getDefaultStatisticsUrl() {
    // The text is copied while the lock is held; a returned reference could be read while another
    // thread sets a new address.
    std::lock_guard<std::mutex> lock(gMutex);
    return gDefaultStatisticsUrl;
}

void setDefaultStatisticsUrl(const std::string& url) {
    std::lock_guard<std::mutex> lock(gMutex);
    gDefaultStatisticsUrl = url;
}

std::string getQarConfigUrl() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gQarConfigUrl;
}

void setQarConfigUrlSetting(const std::string& url) {
    {
        // Held only for the assignment, so ORVConfig is called without gMutex.
        std::lock_guard<std::mutex> lock(gMutex);
        gQarConfigUrl = url;
    }
    // The start-up handed ORVConfig the address of its time; a later setting reaches it too.
    ORVConfig::instance()->setQarConfigUrl(url);
}

std::string getResResPath() {
    // setGameResSearchPath looks for exactly this text, so a change of its form, such as the final
    // slash, would add the folder a second time.
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + "KESRA_resources/";
    engine::log("resPath = %s", path.c_str());
    return path;
}

void setGameResSearchPath() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    std::string resPath = getResResPath();
    // A new folder goes to the front, so downloaded files are found before packaged ones of the
    // same name. A folder already listed keeps its place, and repeated calls change nothing.
    if (std::find(paths.begin(), paths.end(), resPath) == paths.end()) {
        paths.insert(paths.begin(), resPath);
        files->setSearchPaths(paths);
    }
    printAllSearchPath();
}

void printAllSearchPath() {
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        engine::log("searchPath%d = %s", static_cast<int>(i), paths[i].c_str());
    }
}
