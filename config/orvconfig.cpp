/*
 * Fetches the server configuration, keeps it beside the installed channel, version and zone list,
 * and answers lookups against them. loadQarXML sends the request and onRequestQarCompleted judges
 * the answer, letting parseQarData fill the data before the atomic flags announce it; a refused
 * answer goes through failTry, which permits another try. loadLocalQarXml feeds a packaged
 * document through the same parser. The mutex guards the installation texts and request settings,
 * while the configuration has no lock and depends on the order in which the two flags change.
 * Version and store lookups are keyed by getChannelId, so loadSystemFile must run before them.
 */
#include "config/orvconfig.h"

#include <algorithm>

#include "config/configshellhooks.h"
#include "config/httpheader.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/io/httpclient.h"
#include "engine/io/httprequest.h"
#include "engine/io/httpresponse.h"
#include "engine/io/userdefault.h"
#include "platform/androidbridge.h"
#include "qar/base/stringutil.h"

namespace {

const char kMainActivity[] = "com/vandor/kesra/MainActivity";
const char kStringVoid[] = "(Ljava/lang/String;)V";
const char kSystemFile[] = "kesra_sysm/systemVersion.kesra";
const char kZoneListFile[] = "config/zonelist.xml";
const char kLocalQarFile[] = "config/qar.xml";
const char kZoneKey[] = "zone";

// A missing attribute and an empty one look the same to callers.
std::string attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Accepts null so that a getElementByName result can be passed straight in; an absent element then
// reads as empty text.
std::string elementText(const tinyxml2::XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

// Calls `read` for every child element of the element found by "var" `key` under `root`.
template <typename Read>
void forEachChildOfVar(const tinyxml2::XMLElement* root, const char* key, Read read) {
    // An absent list is not an error: `read` is not called and whatever it would fill stays as it
    // was.
    const tinyxml2::XMLElement* list = ORVConfig::getElementByVar(root, key);
    if (list == nullptr) return;
    for (const tinyxml2::XMLElement* child = list->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        read(child);
}

}  // namespace

// A function-local static is initialised once even under concurrent first calls, so either thread
// may be the first to ask.
ORVConfig* ORVConfig::instance() {
    // Never released: the object lives until the process ends.
    static ORVConfig* const one = new ORVConfig();
    return one;
}

ORVConfig::ORVConfig() = default;
ORVConfig::~ORVConfig() = default;

std::string ORVConfig::get_chargeCallBackUrl() const {
    return chargeCallBackUrl_;
}

void ORVConfig::set_chargeCallBackUrl(const std::string& address) {
    chargeCallBackUrl_ = address;
}

// The address is copied when a request is built, so a change made during a request takes effect
// with the next one.
void ORVConfig::setQarConfigUrl(const std::string& address) {
    std::lock_guard<std::mutex> lock(mutex_);
    qarConfigUrl_ = address;
}

void ORVConfig::setQarRequestTimeout(float seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    qarRequestTimeout_ = seconds;
}

// ---- Installation ------------------------------------------------------------------------

void ORVConfig::loadSystemFile() {
    std::vector<uint8_t> data;
    engine::FileUtils::getInstance()->getFileData(kSystemFile, data);
    std::string content;
    // Dropping line breaks keeps a trailing newline out of the version text. If nothing was read,
    // content stays empty and the checks below leave both values empty.
    for (uint8_t byte : data)
        if (byte != '\n' && byte != ' ' && byte != '\r') content += static_cast<char>(byte);

    std::string channel;
    std::string version;
    std::string::size_type underscore = content.find('_');
    // "debug-dev_12" gives channel "debug-dev" and version "12". "a_b_c" has a second underscore,
    // so neither value is taken.
    if (underscore != std::string::npos && content.find('_', underscore + 1) == std::string::npos) {
        channel = content.substr(0, underscore);
        version = content.substr(underscore + 1);
    }
    // An empty or short channel also compares unequal, so an unreadable file falls back to the
    // platform identifier.
    bool fromPlatform = channel.compare(0, 6, "debug-") != 0;
    {
        // The three values change under one lock, so no reader sees a new channel with an old
        // source flag. The block must close before the log call below, because getChannelId takes
        // the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        channel_ = fromPlatform ? std::string() : channel;
        channelFromPlatform_ = fromPlatform;
        systemVersion_ = version;
    }
    engine::log("ORVConfig::loadSystemFile, channel=%s, systemVersion=%s", getChannelId().c_str(),
                version.c_str());
}

std::string ORVConfig::getChannelId() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!channelFromPlatform_) return channel_;
    }
    // The lock is already released here, so a shell object that calls back into this class from
    // its hook cannot deadlock on mutex_.
    return getPlatformID();
}

std::string ORVConfig::getSystemVersionlId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return systemVersion_;
}

std::string ORVConfig::getPlatformID() const {
    const int32_t id = ConfigShellHooks::get().platformId();
    if (id == 0) return std::string();
    // A negative identifier wraps to a large unsigned number: 5 gives "5", and -1 gives
    // "18446744073709551615".
    return std::to_string(static_cast<uint64_t>(static_cast<int64_t>(id)));
}

// ---- Server configuration ----------------------------------------------------------------

void ORVConfig::loadQarXML(const std::string& channel, const std::string& systemVersion) {
    // Both flags change before the lists are emptied, so isLoadQarOK already answers false while
    // qarConfig_ is being cleared. Calling this with a request still in flight could empty the
    // lists while the game thread fills them.
    loading_.store(true, std::memory_order_release);
    loaded_.store(false, std::memory_order_release);
    qarConfig_.clear();

    std::string base;
    float timeout;
    {
        // Copies are taken so that the mutex is not held while the request is built and sent.
        std::lock_guard<std::mutex> lock(mutex_);
        base = qarConfigUrl_;
        timeout = qarRequestTimeout_;
    }
    // Channel "5" and version "12" append "?pfid=5&sysver=12". The configured address must have no
    // query of its own, since the '?' is added unconditionally.
    std::string address = base + "?pfid=" + StringUtil::urlencode(channel) +
                          "&sysver=" + StringUtil::urlencode(systemVersion);

    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(address);
    request->setTag("qar");
    // The connect limit is only ever lowered: with 5 seconds in total, a connect limit of 30
    // becomes 5 and one of 3 stays 3. Zero or a negative value leaves both limits alone.
    if (timeout > 0) {
        request->setTimeout(timeout);
        request->setConnectTimeout(std::min(timeout, request->getConnectTimeout()));
    }
    request->setResponseCallback(
        this, static_cast<engine::SelHttpResponse>(&ORVConfig::onRequestQarCompleted));
    bool sent = engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the pointer is not used past this line.
    request->release();
    engine::log("send load qar request.url=%s", address.c_str());
    if (!sent) {
        // Nothing will answer: the try is over, and the preloader may make another.
        engine::log("[ORVConfig::loadQarXML]请求没有发出");
        loading_.store(false, std::memory_order_release);
    }
}

bool ORVConfig::isLoadingQar() const {
    return loading_.load(std::memory_order_acquire);
}

bool ORVConfig::isLoadQarOK() const {
    return loaded_.load(std::memory_order_acquire);
}

// The checks run in a fixed order and each refusal calls failTry and returns. A new exit must do
// the same, or isLoadingQar stays true and no further request may be started.
void ORVConfig::onRequestQarCompleted(engine::HttpClient* /*sender*/,
                                      engine::HttpResponse* response) {
    if (response == nullptr) {
        engine::log("[onRequestQarCompleted] http请求返回为空");
        failTry(kStatNoResponse, "");
        return;
    }
    // The query is cut off because it carries the channel and version; only the bare address goes
    // into the report. A response without a request gives an empty address.
    const std::string base = response->getRequest()
                                 ? addressWithoutQuery(response->getRequest()->getUrl())
                                 : std::string();
    if (!response->isSuccess()) {
        engine::log("[onRequestQarCompleted] 连接错误:%s", response->getErrorText().c_str());
        // Here responseCode carries the client's error text, while the exits further down send the
        // numeric HTTP status under the same name.
        failTry(kStatRequestFailed,
                "&responseCode=" + StringUtil::urlencode(response->getErrorText()) +
                    "&qarUrl=" + StringUtil::urlencode(base));
        return;
    }
    const long status = response->getStatusCode();
    const std::string redirectFailure =
        "&responseCode=" + std::to_string(status) + "&qarUrl=" + StringUtil::urlencode(base);

    // A redirect is never followed into the browser: the address comes from an unchecked
    // answer, and start-up must not hang on it. It is a failed try the preloader can repeat.
    std::string location = getHttpHeaderLocation(response->getHeaderText());
    // Tested before the body, so a redirect with an empty body is reported as kStatRequestFailed
    // and not as kStatNoData. A Location address refuses the answer whatever its status, even 200.
    if (!location.empty()) {
        const std::string logged = addressWithoutQuery(location);
        engine::log("location=%s", logged.c_str());
        engine::log("[onRequestQarCompleted] 服务器配置被重定向到%s, 不打开, 本次请求失败",
                    logged.c_str());
        failTry(kStatRequestFailed, redirectFailure);
        return;
    }

    const std::string& body = response->getBody();
    const int announced = getHttpHeaderContentSize(response->getHeaderText());
    // The sizes must match exactly: 512 announced and 300 received is refused. A response without
    // Content-Length counts as announcing 0, so its body is refused too. The negative test comes
    // before the cast, which would turn -1 into a huge size. Since the status is examined later,
    // an empty 404 is reported as kStatNoData.
    if (body.empty() || announced < 0 || body.size() != static_cast<std::size_t>(announced)) {
        engine::log("[onRequestQarCompleted] 没有数据");
        failTry(kStatNoData, "");
        return;
    }

    if (status == 200) {
        engine::log("[onRequestQarCompleted] 请求成功");
        if (!parseQarData(body.data(), body.size())) {
            engine::log("[onRequestQarCompleted] 返回的内容不是服务器配置");
            failTry(kStatNoData, "");
            return;
        }
        // Filled first, published second: the download thread reads the configuration once
        // it sees the loaded flag, and asks again only once the loading flag is clear.
        loaded_.store(true, std::memory_order_release);
        loading_.store(false, std::memory_order_release);
        return;
    }

    // Reached when the headers gave no Location address. The page's refresh tag is searched only
    // to have an address for the log; the try fails like any other status.
    if (status == 302) {
        std::string page = getRedirectUri(body);
        engine::log("[onRequestQarCompleted] 服务器配置被重定向到%s, 不打开, 本次请求失败",
                    page.c_str());
    } else {
        engine::log("[onRequestQarCompleted] 返回状态%ld, 本次请求失败", status);
    }
    failTry(kStatRequestFailed, redirectFailure);
}

// loaded_ is still false from loadQarXML, so clearing loading_ is enough to end the try. The
// download thread may start the next request before the report below has gone out.
void ORVConfig::failTry(int code, const std::string& text) {
    loading_.store(false, std::memory_order_release);
    reportOnce(code, text);
}

void ORVConfig::reportOnce(int code, const std::string& text) {
    // Any code other than the first two shares reported403_, so a further code needs a flag of its
    // own or it would be suppressed together with kStatNoData.
    bool* reported = code == kStatNoResponse      ? &reported401_
                     : code == kStatRequestFailed ? &reported402_
                                                  : &reported403_;
    // Retries do not repeat a report: after three failed requests with the same code, only the
    // text of the first was passed on.
    if (*reported) return;
    *reported = true;
    ConfigShellHooks::get().reportStatistics(code, text);
}

bool ORVConfig::parseQarData(const char* text, std::size_t size) {
    if (text == nullptr || size == 0) return false;
    tinyxml2::XMLDocument document;
    document.Parse(text, size);
    const tinyxml2::XMLElement* root = document.RootElement();
    // The last point of failure. Nothing has been written to the members yet, which is what lets a
    // refused document leave the configuration unchanged.
    if (document.Error() || root == nullptr) {
        engine::log("[ORVConfig::parseQarData]不是服务器配置文档: %s", document.ErrorStr());
        return false;
    }

    // Entries are appended, so the lists should be empty on entry; loadQarXML sees to that for the
    // HTTP path. Lists are found by their "var" attribute and single values by tag name, and the
    // tag names of list entries are not checked.
    forEachChildOfVar(root, "plat_server", [this](const tinyxml2::XMLElement* child) {
        qarConfig_.servers.push_back({attribute(child, "ip"), child->IntAttribute("port", 0)});
    });
    const tinyxml2::XMLElement* reconn = getElementByName(root, "reconn");
    // Without a reconn element all three values are reset to 0, whereas pcard and openactivity
    // below keep the value they had when their element is absent.
    qarConfig_.reconn_interval = reconn ? reconn->IntAttribute("interval", 0) : 0;
    qarConfig_.reconn_maxcount = reconn ? reconn->IntAttribute("maxcount", 0) : 0;
    qarConfig_.disconn_interval = reconn ? reconn->IntAttribute("disconn_interval", 0) : 0;
    if (const tinyxml2::XMLElement* pcard = getElementByName(root, "pcard"))
        qarConfig_.pcard = pcard->IntAttribute("onoff", 0);
    if (const tinyxml2::XMLElement* activity = getElementByName(root, "openactivity"))
        qarConfig_.openactivity = activity->IntAttribute("onoff", 0);
    shareUrl_ = elementText(getElementByName(root, "shareurl"));
    activityUrl_ = elementText(getElementByName(root, "activityurl"));
    chargeCallBackUrl_ = elementText(getElementByName(root, "chargecallbackurl"));
    forEachChildOfVar(root, "version", [this](const tinyxml2::XMLElement* child) {
        qarConfig_.versions.push_back({attribute(child, "channel"),
                                       attribute(child, "system_version"),
                                       attribute(child, "show_version")});
    });
    forEachChildOfVar(root, "zone_limit", [this](const tinyxml2::XMLElement* child) {
        qarConfig_.zoneLimits.push_back(
            {attribute(child, "chan_sys_ver"), attribute(child, "v_limit")});
    });
    forEachChildOfVar(root, "url", [this](const tinyxml2::XMLElement* child) {
        qarConfig_.urls.push_back({attribute(child, "name"), attribute(child, "link")});
    });
    return true;
}

bool ORVConfig::loadLocalQarXml() {
    std::vector<uint8_t> data;
    if (!engine::FileUtils::getInstance()->getFileData(kLocalQarFile, data) || data.empty())
        return false;
    if (!parseQarData(reinterpret_cast<const char*>(data.data()), data.size())) return false;
    // Same order as in the response handler: loaded_ is set before loading_ is cleared, so a
    // thread that sees loading end also sees the result. When the file is missing or refused, both
    // flags stay untouched.
    loaded_.store(true, std::memory_order_release);
    loading_.store(false, std::memory_order_release);
    return true;
}

const tinyxml2::XMLElement* ORVConfig::getElementByName(const tinyxml2::XMLElement* parent,
                                                        const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// Looks at direct children only, in document order, so the first of several equal keys wins and
// nested elements are not found.
const tinyxml2::XMLElement* ORVConfig::getElementByVar(const tinyxml2::XMLElement* parent,
                                                       const char* key) {
    if (parent == nullptr || key == nullptr) return nullptr;
    for (const tinyxml2::XMLElement* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        if (attribute(child, "var") == key) return child;
    return nullptr;
}

std::string ORVConfig::getShowVersionlId() const {
    const std::string channel = getChannelId();
    // The first entry for the channel decides, even when its display version is empty.
    for (const QarVersionData& version : qarConfig_.versions)
        if (version.channel == channel) return version.show_version;
    return std::string();
}

bool ORVConfig::compareVersionIsEqual() const {
    const std::string channel = getChannelId();
    for (const QarVersionData& version : qarConfig_.versions) {
        if (version.channel != channel) continue;
        // With "12" published, an installed "12" gives true and "12.0" gives false. No entry for
        // the channel, as before any configuration is loaded, also gives true, so a missing
        // configuration does not count as a mismatch.
        return version.system_version.empty() || version.system_version == getSystemVersionlId();
    }
    return true;
}

std::string ORVConfig::getStoreUrl() const {
    // Channel "5" looks up "5_and_appdownload".
    const QarURLData* url = qarConfig_.getURLDataByKey(getChannelId() + "_and" + "_appdownload");
    return url ? url->link : std::string();
}

// ---- Zones -------------------------------------------------------------------------------

void ORVConfig::loadZoneListXML() {
    // Cleared before reading, so each early return leaves an empty list and not the zones of an
    // earlier load.
    zoneList_.clear();
    std::vector<uint8_t> data;
    if (!engine::FileUtils::getInstance()->getFileData(kZoneListFile, data) || data.empty()) return;
    tinyxml2::XMLDocument document;
    document.Parse(reinterpret_cast<const char*>(data.data()), data.size());
    if (document.Error()) {
        engine::log("[ORVConfig::loadZoneListXML]%s 无法解析: %s", kZoneListFile,
                    document.ErrorStr());
        return;
    }
    // A document without a root element passes null here, which getElementByVar answers with no
    // match. Missing numeric attributes become 0.
    forEachChildOfVar(document.RootElement(), "zone", [this](const tinyxml2::XMLElement* child) {
        ZoneData zone;
        zone.v_limit = attribute(child, "v_limit");
        zone.order = child->UnsignedAttribute("order", 0);
        zone.disc = child->IntAttribute("disc", 0);
        zone.id = child->IntAttribute("id", 0);
        zone.name = attribute(child, "name");
        zone.flag = attribute(child, "flag");
        zone.statusDisc = attribute(child, "statusDisc");
        zoneList_.zones.push_back(zone);
    });
}

std::vector<int32_t> ORVConfig::getServerIdList(const std::string& key) const {
    std::string limit;
    for (const QarZoneLimitData& entry : qarConfig_.zoneLimits) {
        // The first entry for the key wins. A key without an entry leaves limit empty, which then
        // selects exactly the zones that have no version limit.
        if (entry.chan_sys_ver == key) {
            limit = entry.v_limit;
            break;
        }
    }
    std::vector<ZoneData> sorted = zoneList_.zones;
    // Sorting works on a copy, so zoneList_ keeps its file order, and zones that compare equal
    // stay in that order.
    std::stable_sort(sorted.begin(), sorted.end(), server_list_sort);
    std::vector<int32_t> visible;
    for (const ZoneData& zone : sorted)
        if (zone.v_limit == limit) visible.push_back(zone.disc);
    return visible;
}

void ORVConfig::setzone(int zone) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setInt(kZoneKey, zone);
    // The choice is flushed before the Android call, so it is stored whatever that call does. The
    // zone list should be loaded by then: for an unlisted zone getdisc gives 0 and "0" is passed
    // on.
    settings->flush();
    engine::log("[ORVConfig::setzone]zone=%d", zone);
    platform::AndroidBridge::shared().callVoid(kMainActivity, "setSDKZoneID", kStringVoid,
                                               {std::to_string(getdisc(zone))});
}

int ORVConfig::getzone() const {
    // Reads 0 when no zone has been stored.
    int zone = engine::UserDefault::getInstance()->getInt(kZoneKey, 0);
    engine::log("[ORVConfig::getzone]zone=%d", zone);
    return zone;
}

int32_t ORVConfig::getdisc(int zone) const {
    const ZoneData* data = zoneList_.getZoneDataByID(zone);
    // The result is the id field, a different number from the disc values that getServerIdList
    // returns; the two must not be interchanged.
    return data ? data->id : 0;
}

std::string ORVConfig::getZoneNameByID(int zone) const {
    const ZoneData* data = zoneList_.getZoneDataByID(zone);
    return data ? data->name : std::string();
}

// ---- Pages -------------------------------------------------------------------------------

std::string ORVConfig::getRedirectUri(const std::string& page) {
    // Matching is case-sensitive, so a tag written in lower case is not found.
    static const std::string kTagStart = "<META http-equiv";
    static const std::string kTagEnd = "\">";
    std::string::size_type from = 0;
    while (true) {
        std::string::size_type start = page.find(kTagStart, from);
        if (start == std::string::npos) return std::string();
        std::string::size_type end = page.find(kTagEnd, start);
        if (end == std::string::npos) return std::string();
        const std::string tag = page.substr(start, end + kTagEnd.size() - start);
        // Moving one past this tag's start makes the next search find a later tag, so the loop
        // ends.
        from = start + 1;
        std::string::size_type quote = tag.find('"');
        // The first quote must open the value "refresh"; other http-equiv tags are skipped. A
        // refresh tag without "URL=" ends the search with an empty result, and later tags are not
        // tried.
        if (quote == std::string::npos || tag.compare(quote + 1, 7, "refresh") != 0) continue;
        std::string::size_type url = tag.find("URL=");
        if (url == std::string::npos) return std::string();
        url += 4;
        // The tag text ends with the terminator, so this search succeeds. For content="0;URL=x/y"
        // as the last attribute the result is x/y.
        std::string::size_type close = tag.find(kTagEnd, url);
        return tag.substr(url, close - url);
    }
}

void ORVConfig::openURL(const std::string& address) {
    platform::AndroidBridge::shared().callVoid(kMainActivity, "openURL", kStringVoid, {address});
}
