#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The boundary between the game and its host activity, shaped like Java's native interface: the game
/// calls methods by name and signature, and the activity calls the natives that the game registered.
namespace java {

/// void, boolean ("Z"), int ("I"), long ("J") or String (as UTF-8).
using Value = std::variant<std::monostate, bool, int, int64_t, std::string>;
using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;

/// An object whose methods are found by name and signature, such as "reportScore" and "(II)V".
class Object {
public:
    virtual ~Object() = default;
    /// Null when there is no method of exactly that name and signature.
    virtual const Method* findMethod(std::string_view name, std::string_view signature) const = 0;
};

/// The running activity, or null.
Object* cppCall();
/// Calls a static method of the activity's class that returns an object. The class has one, "cppCall" of
/// signature "()Ljava/lang/Object;", which returns the running activity; any other name or signature
/// finds nothing and gives null.
Object* callStaticObjectMethod(std::string_view name, std::string_view signature);
/// Makes `activity` (not owned; may be null) the running one.
void setActivity(Object* activity);

/// What the game exports. The activity calls them on the engine thread, on a later tick than the
/// request that they answer, also while the director is paused. One left empty is skipped.
struct Natives {
    using Text = const std::string&;

    std::function<void()> nativeLoginFail;
    std::function<void(Text token)> nativeFacebookLoginSuccess;
    std::function<void(Text token)> nativeGoogleLoginSuccess;
    std::function<void(Text token)> nativeGoogleLinkSuccess;
    std::function<void(Text token)> nativeFacebookLinkSuccess;
    std::function<void(int result)> nativeCallbackVideoAds;
    std::function<void()> nativeInappCancel;
    std::function<void(Text price, Text title, int index)> nativeSetPrice;
    std::function<void()> nativeExit;
    std::function<void(Text productId, Text orderId, Text receipt)> nativeBillingReponse;
    std::function<void(Text orderId, Text productId, int64_t time)> nativeSendBuyInappInfo;
    std::function<void()> nativeResume;
    std::function<void(int amount)> nativeTapjoyAdsComplete;
};

/// The game registers its natives once, before the first frame.
void registerNatives(Natives natives);
const Natives& natives();

} // namespace java
