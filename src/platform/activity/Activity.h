#pragma once

#include "platform/activity/JavaBridge.h"

#include <map>

namespace activity {

/// The sentences of the activity's own dialogs. Those marked take one text in place of "%s".
enum class Phrase {
    Ok,
    Cancel,
    SignInTitle, ///< %s: the provider
    SignInMessage,
    SignIn,
    PurchaseMessage, ///< %s: the price
    Buy,
    VideoTitle,
    VideoMessage,
    Skip,
    Finish,
    AdTitle,
    AdMessage,
    NoOffers,
    Achievements,
    NoAchievements,
    Leaderboards,
    NoScores,
    Board, ///< %s: its number
    AddressTitle,
    AddressMessage, ///< %s: the address
    StorePageTitle,
    StorePageMessage, ///< %s: the application id
    Install,
    OtherGameMessage, ///< %s: the application id
};

struct Product {
    std::string id;
    std::string price;
    std::function<std::string()> title;
};

/// What the activity must know of the app that it hosts.
struct Manifest {
    /// A phrase in the player's language.
    std::function<std::string(Phrase)> phrase;
    /// In the order of the indexes that the game buys by.
    std::vector<Product> products;
};

/// The desktop's stand-in for the phone's activity: sign-in, store, ads and device facts, all local.
/// It is the running activity (`java::cppCall`) for as long as it lives.
class Activity : public java::Object {
public:
    explicit Activity(Manifest manifest);
    ~Activity() override;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    const java::Method* findMethod(std::string_view name, std::string_view signature) const override;

private:
    // Each in the source file of its name.
    void defineSignIn();
    void defineBilling();
    void defineAds();
    void defineDevice();
    void defineOutsideWorld();

    /// The signature follows from the types of `body`.
    template <class Body>
    void define(const std::string& name, Body body);

    std::string say(Phrase phrase, const std::string& argument = {}) const;
    void tell(const std::string& title, const std::string& message) const;

    Manifest manifest;
    std::map<std::string, java::Method> methods; ///< By name and signature, joined.
    std::map<int, int> bestScores;
};

} // namespace activity
