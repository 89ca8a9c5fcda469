/*
 * Declares the single object that stands behind both host interfaces, so that one lifetime covers
 * the state and the framework layer.
 */
#pragma once

#include "framework/FrameworkHost.h"
#include "state/StateHost.h"

/// Gives the layers below the shell what they need from it. Installed for as long as it lives.
class ShellHost final : public StateHost, public FrameworkHost {
public:
    ShellHost();
    // Clears both hosts whichever object is installed, so two instances should not overlap: the
    // end of one would unhook the other.
    ~ShellHost() override;

    std::string getLangCode() override;
    std::string getAppVersion() override;
    int getAppVersionNum() override;
    int getChineseScript() override;
    void checkNoConnectPopup() override;
    void sendTrackEvent(const std::string& event, const std::string& category, const std::string& label,
                        const std::string& value, int count) override;
    void sendTrackAnalyticsEvent(const std::string& event, const std::string& value) override;
    void replaceTitleScene() override;
    void replaceTitleTempScene() override;
    // Returns false when no scene is running.
    bool addFirebaseFailPopup(int availability) override;
    void bannerRemoved() override;
    void loginFacebook() override;
    void loginGoogle() override;
    void loginApple() override;

    void openStorePage() override;
    void exitGame() override;
    void showInterstitialAds() override;
    void showBannerView() override;
    Scene* createTitleTempScene() override;
    Node* makeVisitorFigure(int npcId, float scale) override;
};
