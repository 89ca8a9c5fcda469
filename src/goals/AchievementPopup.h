#pragma once

#include "framework/CommonPopup.h"
#include "framework/Delegates.h"

#include <array>

/// The achievements, a tab for each AchievementType. Reports kClaimed after every claim, and Closed.
class AchievementPopup : public CommonPopup, public CommonPopupDelegate {
public:
    static constexpr int kClaimed = 304;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int, int) override {}

private:
    static constexpr int kTabCount = 4;

    static bool checkChallengeOpen();
    void setScroll(int tab);
    /// A row is tagged with its achievement's id.
    static void setPanel(Node* row);
    void setState(int tabTag);
    void checkNewmark();

    void openChallenges();
    void setTouchPanel(Node* row, Vec2 point);
    void getAllContinueReward();
    void showClaim();

    TabStrip tabs;
    std::array<ScrollLayer*, kTabCount> lists{};
    MenuItem* claimAllButton = nullptr;
};
