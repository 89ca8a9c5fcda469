#pragma once

#include "framework/CommonPopup.h"
#include "framework/ConfirmPopup.h"

/// The settings: volumes, switches, language, the account, and the ways to mailbox and coupons.
/// `ui::open<OptionPopup>(this, this, 10)`; reports Closed.
class OptionPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    /// Watches for the outcome of a link.
    void update(float dt) override;
    /// A touch between the two knobs picks up the music's only.
    bool onTouchBegan(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int result, int type) override;

    void addLogoutConfirmPopup(ConfirmPopupType type);

private:
    void readAccount();
    bool isLinked(int accountTag) const;
    void addSoundBox();
    Slider* addVolumeSlider(int volumeKind, const char* name, float y);
    void addOptions();
    MenuItem* makeToggle(int tag);
    void addFooter();
    void accountButtonClicked(MenuItem* button);
    template <class Popup>
    void openChild();

    bool isGuest = false;
    bool googleLinked = false;
    bool facebookLinked = false;
    Handle<MenuItem> pendingLinkButton;
    Slider* musicSlider = nullptr;
    Slider* effectsSlider = nullptr;
};
