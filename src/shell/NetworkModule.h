#pragma once

#include "framework/Delegates.h"
#include "shell/WeakDelegate.h"

#include <string>

struct HttpResponse;

/// The first argument of NetworkDelegate::networkCallback.
namespace networkRequestType {
enum : int {
    None = -1,
    Coupon = 0, ///< Accepted: (kStateOk, reward type, value). Any other state is a refusal or a failure.
    PurchaseGranted = 1, ///< No request: the store has reported a purchase.
    PurchaseCheck = 2,   ///< Reported only when it fails; a success opens the store.
};
}

/// The client of the game's own server. Results go to the delegate, on a later tick.
class NetworkModule {
public:
    static constexpr int kStateOk = 0;
    static constexpr int kStateFailed = -1;

    static NetworkModule* getInstance();

    /// Asks whether the server is there.
    void sendServerCheck(int type);
    /// Shows the progress overlay until the answer comes.
    void sendCoupon(const std::string& account, const std::string& code);
    void requestUrlWithJSon(const std::string& url, const std::string& body);
    void reportPurchaseGranted();

    void onHttpRequestCompletedSeverTime(const HttpResponse& response);
    void onHttpRequestCompleted(const HttpResponse& response);

    WeakDelegate<NetworkDelegate> delegate;
    int requestType = networkRequestType::None;

private:
    NetworkModule() = default;
    void report(int state, int a = 0, int b = 0);

    static NetworkModule* pNetworkModule;
};
