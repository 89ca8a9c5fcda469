// The dialogs that every feature opens, in one call each. All of them block what lies below and answer
// through `popupCallback`; each returns its popup, to which more can be added.
#pragma once

#include "framework/ConfirmPopup.h"
#include "framework/DialogueLayer.h"
#include "framework/HightlightLayer.h"
#include "framework/InfomationPopup.h"
#include "framework/OpenEventPopup.h"

namespace ui {

/// Who opens a dialog. A layer that is its own delegate writes `{this, 2}`, otherwise `{parent, delegate,
/// z}`.
struct Opener {
    Opener(Node* parent, CommonPopupDelegate* delegate, int z) : parent(parent), delegate(delegate), z(z) {}
    template <class Self>
    Opener(Self* self, int z) : Opener(self, self, z) {}

    Node* parent;
    CommonPopupDelegate* delegate;
    int z;
};

/// An InfomationPopup with nothing but its exit button.
InfomationPopup* openDialog(const Opener& opener, int infoValue = 0);
/// A message with an OK button. Reports Closed.
InfomationPopup* showMessage(const Opener& opener, const Words& message);
/// A question whose `answer` button reports (`code`, `value`); the exit button reports Closed.
InfomationPopup* ask(const Opener& opener, const Words& question, const Words& answer, int code,
                     int value = 0);

struct Price {
    MoneyType money;
    int64_t amount;
};

/// A question with its price. Reports (`code`, `value`) for Buy, which is offered only if the player can pay.
/// It takes nothing: the opener does, with `UserInventory::spendMoney`.
InfomationPopup* askToPay(const Opener& opener, const Words& question, Price price, int code, int value = 0);
/// The parts of `askToPay`, for a dialog with content of its own: "Price: 1,500" with the currency's icon,
Node* addPriceLine(InfomationPopup* dialog, Price price, const Place& place = {257, 138});
/// and Buy, or the dimmed button that says what is lacking and only closes.
MenuItem* addPayButton(InfomationPopup* dialog, Price price, int code);

ConfirmPopup* showNotice(const Opener& opener, const Words& text, ConfirmPopupType type);

/// Where a talk goes among its opener's children: above all of them.
constexpr int kTalkZ = 100;

/// Plays the lines of a talk group. Reports (TalkFinished, `returnValue`).
DialogueLayer* startTalk(const Opener& opener, int talkGroup, int returnValue = 0);
/// Lights a screen point and reports (`code`, 0) when it is tapped. The opener removes it, by its `tag`.
HightlightLayer* spotlight(const Opener& opener, Vec2 target, int tag,
                           int code = PopupCallbackCode::SpotlightTapped);
/// Presents new things one after the other. Reports Closed.
OpenEventPopup* reveal(const Opener& opener, const std::vector<int>& objectIds);

} // namespace ui
