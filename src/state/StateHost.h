#pragma once

#include <string>

/// Ends a session: goes offline and forgets everything in memory, so that another can begin in this process.
/// Saves nothing and signs nobody out.
void shutdownGameState();

/// What the game state needs from the app around it. The shell implements it; left alone, it does nothing.
class StateHost {
public:
    virtual ~StateHost() = default;

    /// The installed host, or one that does nothing.
    static StateHost& get();
    /// Not owned. Null goes back to the host that does nothing.
    static void install(StateHost* host);

    // The device.
    virtual std::string getLangCode() { return "en"; }
    virtual std::string getAppVersion() { return {}; }
    virtual int getAppVersionNum() { return 0; }
    /// The activity's answer: 0 for the simplified script, 1 for the traditional one.
    virtual int getChineseScript() { return 0; }
    /// Raises GameData::noConnectNotice when there is no network.
    virtual void checkNoConnectPopup() {}

    // Analytics.
    virtual void sendTrackEvent(const std::string& /*event*/, const std::string& /*category*/,
                                const std::string& /*label*/, const std::string& /*value*/, int /*count*/) {}
    /// An event that is sent once for each installation.
    virtual void sendTrackAnalyticsEvent(const std::string& /*event*/, const std::string& /*value*/) {}

    // Scenes.
    /// Replaces the running scene by a new title scene, without a transition.
    virtual void replaceTitleScene() {}
    /// Sends the running scene, if there is one, to the re-entry scene at its next tick.
    virtual void replaceTitleTempScene() {}
    /// Shows that the online services are unavailable. False when no scene is running.
    virtual bool addFirebaseFailPopup(int /*availability*/) { return false; }
    /// A mail or a coupon has removed the banner ads: refresh the banner view and tell the game scene.
    virtual void bannerRemoved() {}

    // A fresh sign-in, whose token goes to UserDatabase::reAuth.
    virtual void loginFacebook() {}
    virtual void loginGoogle() {}
    virtual void loginApple() {}
};
