#include "handler/registehttpservice.h"

#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/httpclient.h"
#include "engine/io/httprequest.h"
#include "engine/io/httpresponse.h"
#include "engine/io/userdefault.h"
#include "platform/protectedstorage.h"
#include "qar/base/stringutil.h"

namespace {

const char* const kResultTexts[RegisteHttpService::kResultCount] = {
    "注册成功",
    "注册失败",
    "账号已经存在",
    "输入的帐号不是有效的电子邮件地址",
    "输入的email地址不是有效的电子邮件地址",
    "昵称包含非法字符",
    "超级密码必须是数字",
    "真实姓名包含非法字符",
    "靠，你连性别都会填错",
    "生日格式错误",
    "固定联系电话格式错误",
    "地址包含非法字符",
    "身份证号码包含非法字符",
    "移动电话包含非法字符",
    "靠，你连移动电话类型都会填错",
    "用户不存在",
    "邮编包含非法字符",
    "手机未曾绑定过",
    "未知错误1",
    "未知错误2",
    "密码错误",
    "密码不少于6位",
    "超级密码错误",
    "令牌错误",
    "字段错误",
    "IP地址非法",
    "数据库错误",
};

// The text shown for a reply whose code is not one of the 27.
const int kGenericFailure = 1;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

RegisteHttpService::Delegate::~Delegate() = default;

const char* RegisteHttpService::resultText(int code) {
    return code >= 0 && code < kResultCount ? kResultTexts[code] : nullptr;
}

std::string RegisteHttpService::changeString(const char* text) {
    return text ? text : "";
}

RegisteHttpService::RegisteHttpService() = default;

RegisteHttpService::~RegisteHttpService() {
    forgetPassword();
}

void RegisteHttpService::sendRegisteHttp(const std::string& userName, const std::string& password) {
    userName_ = userName;
    password_ = password;
    const QarURLData* url = ORVConfig::instance()->getQarConfigData().getURLDataByKey("RegisteURL");
    if (url == nullptr) {
        engine::log("[RegisteHttpService::sendRegisteHttp]服务器配置中没有RegisteURL");
        if (awaited_ == 0) forgetPassword();
        return;
    }
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(url->link);
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    request->setRequestData("user=" + StringUtil::urlencode(userName) +
                            "&pwd=" + StringUtil::urlencode(password));
    request->setTag("registe");
    request->setResponseCallback(
        this, static_cast<engine::SelHttpResponse>(&RegisteHttpService::onHttpRequestCompleted));
    if (engine::HttpClient::getInstance()->send(request)) {
        ++awaited_;
    } else if (awaited_ == 0) {
        forgetPassword();
    }
    request->release();
}

void RegisteHttpService::onHttpRequestCompleted(engine::HttpClient* /*sender*/,
                                                engine::HttpResponse* response) {
    if (awaited_ > 0) --awaited_;
    if (response == nullptr) {
        engine::log("http请求返回为空");
    } else if (!response->isSuccess()) {
        show(response->getErrorText());
    } else if (!response->getBody().empty()) {
        const std::string& body = response->getBody();
        const std::string codeText = body.substr(0, body.find('|'));
        int code = 0;
        if (codeText.empty()) {
            if (delegate_) delegate_->showReminder(kReminderNoCode);
            engine::log("[RegisteHttpService]注册回复没有结果码, 提示%d", kReminderNoCode);
        } else if (!readCode(codeText, code)) {
            // An error page or a garbled reply must not register the account.
            engine::log("[RegisteHttpService]注册回复的结果码无法识别 (%zu 字节)", codeText.size());
            registeFail();
            show(kResultTexts[kGenericFailure]);
        } else {
            if (code == 0)
                registeSuccess();
            else
                registeFail();
            show(kResultTexts[code]);
        }
    }
    if (awaited_ == 0) forgetPassword();
}

bool RegisteHttpService::readCode(const std::string& text, int& code) {
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    if (begin == end) return false;
    long value = 0;
    for (std::string::size_type at = begin; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
        if (value >= kResultCount) return false;
    }
    code = static_cast<int>(value);
    return true;
}

void RegisteHttpService::registeSuccess() {
    if (delegate_ && !delegate_->isConnectionIdle()) return;
    if (delegate_) delegate_->setLoginAccount(userName_, password_);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString("userName", userName_);
    settings->flush();
    if (!platform::ProtectedStorage::shared().put("password", password_))
        engine::log("[RegisteHttpService::registeSuccess]密码没有存入受保护的存储");
    if (delegate_) delegate_->onRegistered();
}

void RegisteHttpService::registeFail() {}

void RegisteHttpService::show(const std::string& text) {
    if (delegate_)
        delegate_->showMessage(text);
    else
        engine::log("[RegisteHttpService]%s", text.c_str());
}

void RegisteHttpService::forgetPassword() {
    // Overwritten before it is released, so the freed memory does not keep it.
    for (char& c : password_) c = '\0';
    password_.clear();
}
