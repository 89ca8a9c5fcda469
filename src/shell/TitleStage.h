#pragma once

#include "framework/CommonLayer.h"
#include "shell/Landscape.h"

/// What the title and the re-entry screen have in common: the road, the logo, the version, the invitation to
/// tap, and the questions about updates.
class TitleStage : public CommonLayer, public CommonPopupDelegate {
public:
    bool onBackKey() override;

    void addGameForceUpPopup();
    void addGameUpPopup();

protected:
    static constexpr int kPopupZ = 10;

    void drawBack(Landscape::Look look);
    /// The start hint is hidden at first. The developer's button, when there is one, stands in its own menu.
    void drawFront(float hintY, int cheatMenuZ);
    void addUpdatePopupIfDue();
    /// False, after telling the player, when the app is too old or there is no network.
    bool mayConnect();
    /// Whether a press of the developer's button does nothing now.
    virtual bool holdsCheatButton() const { return false; }

    Landscape* landscape = nullptr;
    Node* startHint = nullptr;

private:
    void addCheatButton(int menuZ);
};
