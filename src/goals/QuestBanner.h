#pragma once

#include "framework/CommonPopup.h"

/// The strip across the restaurant that shows the current quest and pays for it. It takes no touch but those
/// on its two buttons. Reports QuestClaimed, QuestInfo and QuestChainFinished of GameLayerPopupCode.
class QuestBanner : public CommonPopup, public SpinesDelegate {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    void menuButtonClicked(MenuItem* item) override;
    void animationEnd(const char* name) override;

    /// Shows the current quest.
    void setContents();
    /// Brings the progress up to date; the restaurant calls it every second.
    void check();
    static int getProgressCnt(int questId);

private:
    static void initProgressCnt(int questId);
    void addButtons(float y);
    void setComplete();
    void claim();
    void startNextQuest();

    Menu* menu = nullptr; ///< Not the main menu, or the back key would press the claim button.
    MenuItem* claimButton = nullptr;
    Label* rewardLabel = nullptr;
    Node* content = nullptr; ///< The check box, the check and the quest; hidden while the effect plays.
    Label* questLabel = nullptr;
    Sprite* checkIcon = nullptr;
    int questId = 0;
};
