// The client's view of where it runs and which servers it talks to: the channel and system
// version of this installation ("kesra_sysm/systemVersion.kesra"), the server configuration
// fetched over HTTP at start-up, the zone list ("config/zonelist.xml") and the chosen zone
// (stored setting "zone").
//
// Threads: everything runs on the game thread except loadQarXML, isLoadingQar, isLoadQarOK,
// getChannelId, getSystemVersionlId and getPlatformID, which the preloader's download thread
// calls as well, and the set* wiring operations (any thread). The server configuration is
// handed over by the two flags: loadQarXML empties it only while no request is in flight,
// the response handler fills it on the game thread and then publishes the loaded flag
// (release) before it clears the loading flag; readers on another thread look at it only
// after seeing the loaded flag (acquire).
#pragma once

#include <tinyxml2.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "config/qarconfigdata.h"
#include "config/zonelistdata.h"
#include "engine/base/ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class ORVConfig : public engine::Ref {
public:
    // The process-wide object, made on first use and kept until the process ends.
    static ORVConfig* instance();

    // The statistics codes of the server-configuration request, each reported once per run:
    // no response, a failed or redirected request, and a body that is not a configuration.
    static constexpr int kStatNoResponse = 401;
    static constexpr int kStatRequestFailed = 402;
    static constexpr int kStatNoData = 403;

    ORVConfig();
    ~ORVConfig() override;

    virtual std::string get_chargeCallBackUrl() const;
    virtual void set_chargeCallBackUrl(const std::string& address);

    // ---- Wiring by the application shell, before the preloader starts.
    // The address of the server-configuration service, without query.
    void setQarConfigUrl(const std::string& address);
    // Seconds allowed for one server-configuration request; 0 keeps the HTTP client's own.
    void setQarRequestTimeout(float seconds);

    // ---- Installation.
    // Reads channel and system version from "kesra_sysm/systemVersion.kesra" (blanks and line
    // breaks dropped, then exactly "<channel>_<version>"; anything else leaves both empty).
    // A channel that does not begin with "debug-" is the platform identifier instead.
    void loadSystemFile();
    // The channel: the "debug-" channel of the file, else the platform identifier as it is
    // now, so it appears once the Android side has reported it. Empty before loadSystemFile.
    std::string getChannelId() const;
    std::string getSystemVersionlId() const;
    // The platform identifier, sign-extended to 64 bits, as unsigned decimal; empty when 0.
    std::string getPlatformID() const;

    // ---- Server configuration.
    // Starts the GET of the service address + "?pfid=" + channel + "&sysver=" + version (both
    // percent-encoded), after emptying the lists of the server configuration. Returns at once.
    // Call only while isLoadingQar is false. Any thread.
    void loadQarXML(const std::string& channel, const std::string& systemVersion);
    bool isLoadingQar() const;
    bool isLoadQarOK() const;
    // The response handler (game thread). Only a status-200 body of the announced size that
    // parses into a configuration counts as loaded. Anything else (no response, a failed
    // request, a redirect, another status, no data, a body that is not a configuration)
    // clears the loading flag, so the preloader may try again; a redirect's address is logged
    // and never opened.
    void onRequestQarCompleted(engine::HttpClient* sender, engine::HttpResponse* response);
    // Parses a server-configuration document into the server configuration and the three
    // address texts. False, with nothing changed, when there is no text or it does not parse
    // into a document with a root element.
    bool parseQarData(const char* text, std::size_t size);
    // The same from the packaged copy "config/qar.xml"; sets the loaded flag when it parsed.
    bool loadLocalQarXml();
    // Among the child elements of `parent`: the first named `name`; the first whose "var"
    // attribute is `key` (no attribute counts as ""). Null for a null parent or no match.
    static const tinyxml2::XMLElement* getElementByName(const tinyxml2::XMLElement* parent,
                                                        const char* name);
    static const tinyxml2::XMLElement* getElementByVar(const tinyxml2::XMLElement* parent,
                                                       const char* key);
    QarConfigData& getQarConfigData() { return qarConfig_; }
    ZoneListData& getZoneListData() { return zoneList_; }

    // The display version published for this channel; empty when none.
    std::string getShowVersionlId() const;
    // False only when the system version published for this channel is not empty and differs
    // from this installation's, byte for byte.
    bool compareVersionIsEqual() const;
    // The link of the named address channel + "_and_appdownload"; empty when there is none.
    std::string getStoreUrl() const;
    std::string getShareUrl() const { return shareUrl_; }
    std::string getActivityUrl() const { return activityUrl_; }

    // ---- Zones.
    // Rebuilds the zone list from "config/zonelist.xml" (found through the search paths); a
    // missing or malformed file gives an empty list.
    void loadZoneListXML();
    // The zone numbers an installation with that channel + "_" + system version key may see,
    // larger order first: those whose version limit equals the limit the server configuration
    // gives the key (empty when it gives none).
    std::vector<int32_t> getServerIdList(const std::string& key) const;
    // Stores the chosen zone number under "zone" (flushed) and passes the zone's id to the
    // Android side ("setSDKZoneID"; skipped when the method is missing).
    void setzone(int zone);
    int getzone() const;
    // The zone id of the zone with that zone number; 0 when not listed.
    int32_t getdisc(int zone) const;
    // The zone's name; empty when not listed.
    std::string getZoneNameByID(int zone) const;

    // ---- Pages.
    // The address of the first refresh meta tag of an HTML page; empty when there is none or
    // the tag gives no "URL=".
    static std::string getRedirectUri(const std::string& page);
    // Asks the Android side to open the address ("openURL"); nothing when the method is
    // missing.
    void openURL(const std::string& address);

private:
    // Ends the try in flight as failed and reports `code` once per run.
    void failTry(int code, const std::string& text);
    void reportOnce(int code, const std::string& text);

    std::atomic<bool> loaded_{false};
    std::atomic<bool> loading_{false};
    QarConfigData qarConfig_;  // handed between threads by loaded_ and loading_
    ZoneListData zoneList_;    // game thread

    mutable std::mutex mutex_;
    std::string channel_;               // guarded by mutex_
    bool channelFromPlatform_ = false;  // guarded by mutex_
    std::string systemVersion_;         // guarded by mutex_
    std::string qarConfigUrl_;          // guarded by mutex_
    float qarRequestTimeout_ = 0;       // guarded by mutex_

    // Game thread.
    std::string shareUrl_;
    std::string activityUrl_;
    std::string chargeCallBackUrl_;
    bool reported401_ = false;
    bool reported402_ = false;
    bool reported403_ = false;
};
