/*
 * Shows the announcement layout and lays a native Android web view over the middle of the frame.
 * The native view is created along with the layout, placed and given its page address at each
 * showing, hidden with the screen and destroyed with the object. The calls to it go out by method
 * name and bring nothing back, so no state of the web view is kept here. The close button also
 * starts a one-shot timer that may open the daily sign-in after the screen is hidden.
 */
#include "screens/main/noticecomponentandroid.h"

#include <strings.h>

#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "layouts/UI_announcement2.h"
#include "manager/features/othersmanager.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "platform/androidbridge.h"
#include "screens/common/oncetimer.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kAddressKeySuffix = "_AnnounceURL";
constexpr const char* kDailySignIn = "ui_dailysignin";
constexpr int kDailySignInZOrder = 299;

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::char_traits<char>::length(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

}  // namespace

NoticeComponentAndroid::~NoticeComponentAndroid() {
    // The timer calls back into this object, so it must be stopped before the object goes.
    oncetimer::stop(hideTimerId_);
    UI_announcement2::disposeUIAssets();
    destoryWebView();
}

void NoticeComponentAndroid::onCreationComplete() {
    layout_ = UI_announcement2::create();
    // The layout may be null; the web view is created all the same, and onShow tests the layout
    // again.
    if (layout_) addChild(layout_);
    createWebView();
}

// The signature "()V" fits only methods without parameters that return nothing; onShow passes its
// own signature for that reason.
void NoticeComponentAndroid::callActivity(const char* method) {
    // A method the Android side lacks is skipped without a word.
    platform::AndroidBridge::shared().callVoid(kActivityClass, method, "()V");
}

void NoticeComponentAndroid::createWebView() {
    callActivity("createAndroidWebView");
}

void NoticeComponentAndroid::destoryWebView() {
    // The method is looked up by this exact text, so its spelling has to change together with the
    // Java side.
    callActivity("destoryAndroidWebView");
}

bool NoticeComponentAndroid::isWebAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

// The key is the channel id with the suffix: channel "ab" looks up "ab_AnnounceURL". Without a
// usable link the result is empty, and onShow still shows the view with that empty address.
std::string NoticeComponentAndroid::pageAddress() {
    ORVConfig* config = ORVConfig::instance();
    const QarURLData* link =
        config->getQarConfigData().getURLDataByKey(config->getChannelId() + kAddressKeySuffix);
    if (!link || link->link.empty()) return {};
    if (!isWebAddress(link->link)) {
        // The web view would run whatever the scheme names (a script, a local file, an app).
        engine::log(
            "[NoticeComponentAndroid] the announcement address is not http or https; "
            "the page is left empty");
        return {};
    }
    return link->link;
}

// Both sides use the horizontal scale, which keeps the area's proportions, and the result is
// centred on the frame wherever the area lies in the layout. An area of 600x800 at scale 1.5 in a
// 1080x1920 frame gives 900x1200 at (90, 360). Fractions are cut off, and an area larger than the
// frame gives a negative origin.
NoticeComponentAndroid::ViewRect NoticeComponentAndroid::webViewRect(float areaWidth,
                                                                     float areaHeight, float scaleX,
                                                                     float frameWidth,
                                                                     float frameHeight) {
    const float width = scaleX * areaWidth;
    const float height = scaleX * areaHeight;
    ViewRect rect;
    rect.x = int((frameWidth - width) / 2);
    rect.y = int((frameHeight - height) / 2);
    rect.width = int(width);
    rect.height = int(height);
    return rect;
}

void NoticeComponentAndroid::onShow() {
    engine::Size area;
    if (layout_ && layout_->getMc_touch()) area = layout_->getMc_touch()->getContentSize();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    const ViewRect rect =
        webViewRect(area.width, area.height, director->getViewScaleX(), frame.width, frame.height);
    // The order and types of the arguments must match kShowSignature.
    platform::AndroidBridge::shared().callVoid(
        kActivityClass, "showAndroidWebView", kShowSignature,
        {rect.x, rect.y, rect.width, rect.height, pageAddress()});
}

void NoticeComponentAndroid::onHide() {
    callActivity("hideAndroidWebView");
}

// The id kept in hideTimerId_ lets the handler and the destructor stop this timer.
void NoticeComponentAndroid::hideDelayToDo() {
    oncetimer::restart(
        hideTimerId_, this, kHideDelayTicks,
        static_cast<nak2000::SEL_TimerHandler>(&NoticeComponentAndroid::onHideDelayTimer));
}

void NoticeComponentAndroid::onHideDelayTimer(uint64_t timerId) {
    if (timerId == hideTimerId_) oncetimer::stop(hideTimerId_);
    OthersManager* others = OthersManager::getInstance();
    // The flags are read when the timer fires, not at the tap, so a change during the delay still
    // counts.
    if (others->dailySignGet && others->dailySigned == 0)
        UIManager::sharedDirector()->show(kDailySignIn, kDailySignInZOrder, nullptr, true);
}

void NoticeComponentAndroid::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        // Only this button's branch starts the delay; hiding the screen by itself does not lead to
        // the daily sign-in.
        hideDelayToDo();
    } else if (name == "btn_back") {
        callActivity("goBackAndroidWebView");
    }
}
