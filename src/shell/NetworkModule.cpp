/*
 * Talks to the game server over HTTP and turns its JSON answers into calls to the delegate or the
 * store. Each public request stores its type in requestType before anything is sent, and the
 * answer is handled under the type stored last. Server checks and coupons have separate completion
 * handlers, and both take down the progress overlay before they look at the result. A granted
 * purchase takes the same way to the delegate without any request.
 */
#include "shell/NetworkModule.h"

#include "platform/engine/Config.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/Log.h"
#include "shell/Purchases.h"
#include "shell/Scenes.h"
#include "state/TextData.h"
#include "text/shell.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

namespace {

namespace gameServerEndpoints {
constexpr const char* Time = "/time";
constexpr const char* CouponUse = "/couponuse";
} // namespace gameServerEndpoints

constexpr int kHttpOk = 200;
constexpr int kAndroid = 2;
constexpr int kCheckTimeoutSeconds = 25;
constexpr int kRequestTimeoutSeconds = 30;

std::string urlOf(const char* endpoint) {
    return Config::get().getString("server_url") + endpoint;
}

/// The server's answer: a JSON object that repeats the request's path.
class Reply {
public:
    // The iterative parser does not recurse, so a deeply nested body cannot exhaust the stack.
    explicit Reply(const std::string& body) { json.Parse<rapidjson::kParseIterativeFlag>(body); }

    bool isReadable() const { return !json.HasParseError() && json.IsObject(); }

    bool namesUrl() const {
        const rapidjson::Value* url = find("url");
        return url && url->IsString();
    }

    // namesUrl() has to come first, as RapidJSON's operator[] requires that the member exists.
    bool answers(const char* endpoint) const { return namesUrl() && json["url"] == endpoint; }

    // Gives 0 for a member that is missing or not an int, and for a body that could not be read.
    int number(const char* name) const {
        const rapidjson::Value* value = find(name);
        return value && value->IsInt() ? value->GetInt() : 0;
    }

private:
    const rapidjson::Value* find(const char* name) const {
        // HasMember() may only be called on an object, which isReadable() makes sure of.
        return isReadable() && json.HasMember(name) ? &json[name] : nullptr;
    }

    rapidjson::Document json;
};

/// The server reads the JSON as it stands: it is not URL-encoded.
std::string couponBody(const std::string& account, const std::string& code) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    writer.Key("os");
    writer.Int(kAndroid);
    writer.Key("account");
    writer.String(account);
    writer.Key("no");
    writer.String(code);
    writer.EndObject();
    // For account "a1" and code "X7" the body is data={"os":2,"account":"a1","no":"X7"}.
    return std::string("data=") + buffer.GetString();
}

} // namespace

NetworkModule* NetworkModule::pNetworkModule = nullptr;

NetworkModule* NetworkModule::getInstance() {
    // Made on first use and not deleted here, so the `this` that the HTTP callbacks capture stays
    // valid until the answer.
    if (!pNetworkModule) pNetworkModule = new NetworkModule;
    return pNetworkModule;
}

void NetworkModule::sendServerCheck(int type) {
    logInfo("sendServerCheck");
    requestType = type;
    // Shows no overlay itself, although the answer removes one; a caller that wants it puts it up
    // beforehand.
    HttpClient::send({.url = urlOf(gameServerEndpoints::Time), .timeoutSeconds = kCheckTimeoutSeconds},
                     [this](const HttpResponse& response) { onHttpRequestCompletedSeverTime(response); });
}

void NetworkModule::sendCoupon(const std::string& account, const std::string& code) {
    requestType = networkRequestType::Coupon;
    GameUtil::addProgress();
    requestUrlWithJSon(urlOf(gameServerEndpoints::CouponUse), couponBody(account, code));
}

void NetworkModule::requestUrlWithJSon(const std::string& url, const std::string& body) {
    HttpClient::send({.url = url, .body = body, .timeoutSeconds = kRequestTimeoutSeconds},
                     [this](const HttpResponse& response) { onHttpRequestCompleted(response); });
}

void NetworkModule::reportPurchaseGranted() {
    requestType = networkRequestType::PurchaseGranted;
    report(kStateOk);
}

void NetworkModule::onHttpRequestCompletedSeverTime(const HttpResponse& response) {
    logInfo("onHttpRequestCompletedSeverTime");
    bool serverOk = false;
    if (response.status != kHttpOk) {
        logInfo("serverNo No");
    } else if (const Reply reply(response.body); reply.namesUrl()) {
        // Status 200 is not enough: a network's login page may answer with it too, but does not
        // repeat the path "/time".
        serverOk = reply.answers(gameServerEndpoints::Time);
        logInfo("%s", serverOk ? "serverOk" : "serverNo"); // A reply without a path is not logged.
    }
    GameUtil::destroyProgress();

    // For other types the check ends with the overlay gone. A purchase check that succeeds goes
    // straight to the store and tells the delegate nothing; a failed one reports and shows a
    // message.
    if (requestType != networkRequestType::PurchaseCheck) return;
    if (serverOk) return GameUtil::buyInappCallback();
    report(kStateFailed);
    messageBox(tr(Text::NoNetwork), "Error");
}

void NetworkModule::onHttpRequestCompleted(const HttpResponse& response) {
    GameUtil::destroyProgress();
    logInfo("onHttpRequestCompleted");
    if (response.status != kHttpOk) {
        // A failed transfer is reported for coupons only; other types end silently.
        if (requestType == networkRequestType::Coupon) report(kStateFailed);
        return;
    }

    const Reply reply(response.body);
    if (!reply.isReadable()) return report(kStateFailed);
    // A readable answer that names another path, or none, is dropped without a report.
    if (!reply.answers(gameServerEndpoints::CouponUse)) return;
    // A refusal passes its state on: 3 gives networkCallback(0, 3, 0, 0). Acceptance with type 1
    // and value 50 gives (0, 0, 1, 50).
    if (const int state = reply.number("state"); state != kStateOk) return report(state);
    report(kStateOk, reply.number("type"), reply.number("value"));
}

void NetworkModule::report(int state, int a, int b) {
    // Without a delegate the result is dropped.
    if (delegate) delegate->networkCallback(requestType, state, a, b);
}
