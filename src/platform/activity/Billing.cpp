/*
 * Sells the manifest's products through a dialog and keeps each order in the settings until the
 * game consumes it. A confirmed purchase stores its order id, then delivers it through
 * nativeBillingReponse. The game ends ownership with consumeInapp; until then getOwnedItemsList
 * delivers the same order again, also after a restart.
 */
#include "platform/activity/Methods.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Settings.h"

namespace activity {
namespace {

constexpr const char* kOrderCountKey = "activity.orders";

/// Holds the order id from the purchase until the game consumes it.
std::string ownedKey(Text productId) {
    return "activity.owned." + productId;
}

// The settings are read at delivery, so a product consumed before a posted delivery runs is
// skipped.
void deliverIfOwned(Text productId) {
    const std::string orderId = Settings::getInstance()->getString(ownedKey(productId));
    if (!orderId.empty()) callNative(&java::Natives::nativeBillingReponse, productId, orderId, std::string());
}

void completePurchase(Text productId) {
    Settings& settings = *Settings::getInstance();
    const int64_t now = Clock::nowMs();
    const int number = settings.getInt(kOrderCountKey) + 1;
    // With 4 earlier orders at clock 1700000000000 this gives "LOCAL-1700000000000-5". The counter
    // keeps two orders of the same millisecond apart.
    const std::string orderId = "LOCAL-" + std::to_string(now) + "-" + std::to_string(number);
    settings.setInt(kOrderCountKey, number);
    // Has to come before deliverIfOwned, which reads the order id back from the settings.
    settings.setString(ownedKey(productId), orderId);
    deliverIfOwned(productId);
    callNative(&java::Natives::nativeSendBuyInappInfo, orderId, productId, now);
}

} // namespace

void Activity::defineBilling() {
    // Prices go out in manifest order, so the index sent with each is the one that buyInapp later
    // expects.
    Director::getInstance()->post([products = manifest.products] {
        int index = 0;
        for (const Product& product : products)
            callNative(&java::Natives::nativeSetPrice, product.price, product.title(), index++);
    });

    define("buyInapp", [this](int index) {
        // With 3 products, 0 to 2 are valid; -1 and 3 are answered as a cancelled purchase.
        if (index < 0 || index >= std::ssize(manifest.products))
            return postNative(&java::Natives::nativeInappCancel);
        const Product& product = manifest.products[static_cast<size_t>(index)];
        showDialog({.title = product.title(),
                    .message = say(Phrase::PurchaseMessage, product.price),
                    .buttons = {say(Phrase::Cancel), say(Phrase::Buy)},
                    .onClose = [id = product.id](int button, Text) {
                        if (button != kConfirmButton) return postNative(&java::Natives::nativeInappCancel);
                        // completePurchase calls the natives directly, so it is posted to keep the
                        // answer on a later tick.
                        Director::getInstance()->post([id] { completePurchase(id); });
                    }});
    });
    define("consumeInapp", [](Text productId) { Settings::getInstance()->remove(ownedKey(productId)); });
    define("getOwnedItemsList", [this] {
        for (const Product& product : manifest.products)
            Director::getInstance()->post([id = product.id] { deliverIfOwned(id); });
    });
    define("showInappComplete", [this](Text title, Text message) { tell(title, message); });
}

} // namespace activity
