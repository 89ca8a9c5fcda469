/*
 * Shows one message with an OK button, where the type decides both the look and the outcome.
 * `init` builds what all types share, then `setText` and `setPopupType` add the rest. The type is
 * stored because `confirm` needs it again when OK is tapped.
 */
#include "framework/ConfirmPopup.h"

#include "framework/FrameworkHost.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "text/common.h"
#include "text/framework.h"

namespace {

enum Tag { TagClose = CommonPopup::kCloseTag, TagOk = 1 };
constexpr float kOkButtonY = -44; // it hangs below the frame

struct Dressing {
    std::optional<ui::Words> title;
    bool closable;
};

// A type that is not closable gets no button with the close tag, so the back key finds nothing to
// press and OK is the only way on. Notice and both update types fall to the default.
Dressing dressingOf(ConfirmPopupType type) {
    using enum ConfirmPopupType;
    switch (type) {
    case ReentryCause: return {std::nullopt, false};
    case FatalError: return {"ERROR", false};
    case NoConnection: return {Text::ConnectionTitle, false};
    case Info: return {Text::Info, false};
    case Banned: return {"NOTICE", false};
    case Logout:
    case LogoutAgain: return {"Logout", true};
    default: return {"NOTICE", true};
    }
}

/// Lets the notice come again after the next loss of connection.
void forgetLostConnection() {
    GameData::getInstance()->noConnectNotice = false;
    GameData::getInstance()->noConnectNoticeShown = false;
}

} // namespace

bool ConfirmPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_partyset.png");
    addMainMenu(0);
    addMenuButton("button_town_wanted_reward.png", TagOk, {frameSize().width / 2, kOkButtonY}, Text::Ok);
    setSwallowTouches(true);
    return true;
}

void ConfirmPopup::setText(const ui::Words& text) {
    const Size frame = frameSize();
    // Leaves room for the title: in a frame of 400 by 300 the text box is 380 by 250 and its
    // middle lies at 130, so it reaches from 5 to 255.
    ui::addLabel(mainPopup, text, ui::light(24).boxed(frame.width - 20, frame.height - 50),
                 ui::centerOf(mainPopup, {0, -20}));
}

void ConfirmPopup::setPopupType(ConfirmPopupType type) {
    popupType = type;
    const Dressing dressing = dressingOf(type);
    if (dressing.title) addPopupTitle(*dressing.title);
    if (dressing.closable) addCloseButton();
    if (type == ConfirmPopupType::Banned) FrameworkHost::get().showInterstitialAds();
}

void ConfirmPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagOk: return confirm();
    case TagClose: return close(PopupCallbackCode::Closed);
    }
}

void ConfirmPopup::confirm() {
    using enum ConfirmPopupType;
    // The update types return without closing, so the player comes back from the store to the same
    // dialog. For NoConnection the flags are cleared before `close` tells the delegate.
    switch (popupType) {
    case NoConnection: forgetLostConnection(); [[fallthrough]];
    case Notice:
    case ReentryCause: playSound(Sound::PopupClose); return close(PopupCallbackCode::Ok);
    case ForcedUpdate:
    case OptionalUpdate: playSound(Sound::Button); return FrameworkHost::get().openStorePage();
    case FatalError: return FrameworkHost::get().exitGame();
    case Banned: FrameworkHost::get().showInterstitialAds(); [[fallthrough]];
    case Info: return close(PopupCallbackCode::Ok);
    case Logout:
    // The value, 8 or 9, lets one delegate tell the two logout questions apart.
    case LogoutAgain: return close(PopupCallbackCode::Ok, static_cast<int>(popupType));
    }
}
