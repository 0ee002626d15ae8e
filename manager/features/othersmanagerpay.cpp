// OthersManager's ways out of the game: the platform's pay view, the clearing of a reported
// payment's result, and the share menu.
#include <limits>
#include <string>

#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/features/othersmanager.h"
#include "manager/features/payhooks.h"
#include "manager/player/maincharacter.h"
#include "platform/androidbridge.h"

namespace {
// The charge kind of the monthly diamond card.
constexpr int kMonthCardKind = 2;

// A product id goes into the order text between "productId=" and ",charid=": only letters,
// digits, '.', '_' and '-', so that a changed table cannot add or alter the order's fields.
bool isSafeProductId(const std::string& id) {
    for (const char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}
}  // namespace

void OthersManager::do_user_charge(int chargeId, int amount) {
    const uint64_t charId = MainCharacter::getInstance()->getPlayerBaseInfo().getCharid();
    const std::string zone = std::to_string(ORVConfig::instance()->getzone());
    std::string productName;
    std::string productId;
    int price = 0;
    if (chargeId != 0) {
        const Table_charge* row = Table_Manager::getInstance()->getTable_charge(chargeId);
        if (row == nullptr) return;
        productName = row->kind == kMonthCardKind ? std::string("钻石包月")
                                                  : std::to_string(row->diamonds) + "钻";
        price = row->price;
        productId = row->productId;
        if (!isSafeProductId(productId)) {
            engine::log(
                "[OthersManager::do_user_charge]refused the charge %d: its product id "
                "holds a character other than letters, digits, '.', '_' and '-'",
                chargeId);
            return;
        }
    } else {
        price = amount;
    }
    // The pay view takes the price in fen as a 32-bit number; a typed amount must also be
    // a positive number of yuan.
    const int lowest = chargeId == 0 ? 1 : 0;
    if (price < lowest || price > std::numeric_limits<int>::max() / 100) {
        engine::log("[OthersManager::do_user_charge]refused the price %d", price);
        return;
    }
    if (chargeId == 0) productName = std::to_string(static_cast<int64_t>(price) * 10) + "钻";
    const std::string order =
        "productId=" + productId + ",charid=" + std::to_string(charId) + ",zone_id=" + zone;

    PayHooks& session = PayHooks::get();
    if (session.get_openPayViewLock()) return;
    session.set_openPayViewLock(true);
    const bool opened = platform::AndroidBridge::shared().callVoid(
        kPayClass, kPayMethod, kPaySignature, {price * 100, productName, order});
    // Without a pay view nothing will ever release the lock: take it back at once.
    if (!opened) {
        engine::log("[OthersManager::do_user_charge]no pay view on this platform");
        session.set_openPayViewLock(false);
    }
}

void OthersManager::checkPayCount() {
    MainCharacter* player = MainCharacter::getInstance();
    if (player->getPayFinishFlag() == 0 || player->getPayResult() == 0) return;
    if (++payResultTicks < kPayResultTicks) return;
    player->setPayFinishFlag(0);
    player->setPayResult(0);
    payResultTicks = 0;
}

void OthersManager::setShareSettings(const std::string& iconUrl, const std::string& siteName) {
    shareIconUrl_ = iconUrl;
    shareSiteName_ = siteName;
}

void OthersManager::showShareSDK(const char* title, const char* content) {
    const std::string titleText = title == nullptr ? "" : title;
    const std::string contentText = content == nullptr ? "" : content;
    const std::string url = ORVConfig::instance()->getShareUrl();
    cn::sharesdk::ShareContent share;
    share["content"] = contentText;
    share["image"] = shareIconUrl_;
    share["title"] = titleText;
    share["description"] = titleText;
    share["url"] = url;
    share["type"] = std::to_string(2);
    share["siteUrl"] = url;
    share["site"] = shareSiteName_;
    share["extInfo"] = url;
    cn::sharesdk::C2DXShareSDK::showShareMenu(nullptr, share, 100, 100, 4, shareResultHandler);
    engine::log("%s,%s,%s", titleText.c_str(), contentText.c_str(), url.c_str());
}

void OthersManager::shareResultHandler(int state, int, const cn::sharesdk::ShareContent&,
                                       const cn::sharesdk::ShareContent&) {
    if (state == cn::sharesdk::ShareSuccess) {
        engine::log("share successful");
    } else if (state == cn::sharesdk::ShareFail) {
        engine::log("share failed");
    } else {
        engine::log("share cancel");
    }
}
