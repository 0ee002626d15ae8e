// The migration gift's requests and replies, members of the world map screen.
#include "screens/main/migrategift.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/httpclient.h"
#include "engine/io/httprequest.h"
#include "engine/io/httpresponse.h"
#include "manager/player/maincharacter.h"
#include "net/cmdhandler.h"
#include "qar/base/httptransfer.h"
#include "qar/base/md5.h"
#include "screens/common/confirmask.h"
#include "screens/main/maincomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kMigrationConfirmMode = 44;
constexpr int kReminderMayCollect = 630;
constexpr int kReminderCollected = 631;

// Whether the tag begins with the prefix, letters compared without regard to case.
bool tagStartsWith(const std::string& tag, const std::string& prefix) {
    // The length test comes first because std::equal reads as many characters from the tag as the
    // prefix holds, and a shorter tag would be read past its end.
    if (tag.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), tag.begin(), [](char a, char b) {
        // The casts matter: std::tolower is undefined for a negative char, which a byte above 127
        // becomes where char is signed.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::string getHttpSecureToken(const std::string& text) {
    const std::string& salt = CmdHandler::getInstance()->client_settings().migration_salt();
    return MD5(text + salt).toString();
}

namespace migrategift {

Values current() {
    MainCharacter* player = MainCharacter::getInstance();
    Values values;
    values.zone = ORVConfig::instance()->getzone();
    values.accountId = player->getAccid();
    values.charId = player->getPlayerBaseInfo().getCharid();
    values.name = player->getPlayerBaseInfo().name;
    return values;
}

// No separator stands between the parts: "check" with zone 3, account "ab", character 70 and name
// "Li" gives "check3ab70Li". One changed byte or a different order gives another digest, so the
// text must stay in step with what the service hashes.
std::string requestText(const std::string& command, const Values& values) {
    return command + std::to_string(values.zone) + values.accountId +
           std::to_string(values.charId) + values.name;
}

std::string escapeQueryValue(const std::string& text) {
    return Qar::HttpTransfer::escape(text);
}

// Each value is escaped by itself, so an "&" in a role name cannot split the query: "A&B" travels
// as "A%26B" while the token still covers "A&B". The activity address and the command go in
// unescaped, so a command must be a word that needs no escaping.
std::string address(const std::string& activityUrl, const std::string& command,
                    const Values& values, const std::string& token) {
    return activityUrl + "/old.php?command=" + command +
           "&serverid=" + escapeQueryValue(std::to_string(values.zone)) +
           "&openid=" + escapeQueryValue(values.accountId) +
           "&charid=" + escapeQueryValue(std::to_string(values.charId)) +
           "&name=" + escapeQueryValue(values.name) + "&token=" + escapeQueryValue(token);
}

bool codeSaysYes(const std::string& body) {
    // The false argument turns exceptions off: a malformed or empty body gives a discarded value,
    // which counts as no.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) return false;
    std::string code = "0";
    const auto found = reply.find("code");
    if (found != reply.end()) {
        // A numeric code such as 1 is refused here, since reading it as a string would throw.
        if (!found->is_string()) return false;
        code = found->get<std::string>();
    }
    // Just the first character decides, so "1" and "10" both mean yes.
    return !code.empty() && code[0] == '1';
}

}  // namespace migrategift

bool MainComponent::sendMigrateRequest(const std::string& command, const std::string& tag) {
    const std::string activityUrl = ORVConfig::instance()->getActivityUrl();
    if (activityUrl.empty()) return false;
    // One set of values feeds both the token and the address. Reading the player twice could sign
    // one state and send another.
    const migrategift::Values values = migrategift::current();
    const std::string token = getHttpSecureToken(migrategift::requestText(command, values));
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(migrategift::address(activityUrl, command, values, token));
    // The tag is how httpReqFinished tells a check reply from a fetch reply, as both requests
    // share that callback.
    request->setTag(tag);
    request->setConnectTimeout(migrategift::kConnectTimeout);
    request->setResponseCallback(
        this, static_cast<engine::SelHttpResponse>(&MainComponent::httpReqFinished));
    const bool sent = engine::HttpClient::getInstance()->send(request);
    // Gives back the reference held since new, whether or not the request went out. The request
    // must not be used after this.
    request->release();
    return sent;
}

// The elapsed time is ignored. The address is tested here for the sake of the log line;
// sendMigrateRequest tests it again, which also covers the fetch.
void MainComponent::requestIsCanGetMigrateGift(float) {
    if (ORVConfig::instance()->getActivityUrl().empty()) {
        engine::log("活动平台地址为空，无法领取迁移大礼包");
        return;
    }
    sendMigrateRequest(migrategift::kCheckCommand, migrategift::kCheckTag);
}

void MainComponent::requestGetMigrateGift() {
    sendMigrateRequest(migrategift::kFetchCommand, migrategift::kFetchTag);
}

// A failed reply ends here without a message or a retry. Neither tag is a prefix of the other, so
// the order of the two tests does not matter.
void MainComponent::httpReqFinished(engine::HttpClient*, engine::HttpResponse* response) {
    if (response == nullptr || !response->isSuccess() || response->getRequest() == nullptr) return;
    const std::string& body = response->getBody();
    const std::string& tag = response->getRequest()->getTag();
    if (tagStartsWith(tag, migrategift::kCheckTag))
        parseIsCanGetMigrateGiftResponse(body);
    else if (tagStartsWith(tag, migrategift::kFetchTag))
        parseGetMigrateGiftResponse(body);
}

// A yes only opens the question; the fetch goes out from the box's callback.
void MainComponent::parseIsCanGetMigrateGiftResponse(const std::string& body) {
    if (!migrategift::codeSaysYes(body)) return;
    ConfirmAsk(kMigrationConfirmMode)
        .text(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kReminderMayCollect))
        .show([] {
            // The screen found again by name: the box may outlive a removed map.
            auto* map = dynamic_cast<MainComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
            // Null when no screen has that name or it is of another class; the fetch is then
            // dropped.
            if (map != nullptr) map->requestGetMigrateGift();
        });
}

void MainComponent::parseGetMigrateGiftResponse(const std::string& body) {
    if (!migrategift::codeSaysYes(body)) return;
    ScrollMessageManager::sharedDirector()->showReminder(kReminderCollected);
}
