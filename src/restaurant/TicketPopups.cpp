/*
 * Builds three dialogs: one to use a fever ticket, one to buy a pack of them and one to call the
 * rain by watching a video. Each opens on the top popup depth, fills its main popup with labels
 * and a ticket icon, and ends with one action button that carries the caller's code. Counts and
 * running states are read while the dialog is built, so an open dialog does not follow later
 * changes.
 */
#include "restaurant/TicketPopups.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "shell/Purchases.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/restaurant.h"

namespace {

constexpr int kCropRainTicket = 10220010;
constexpr int kFeverTicketDescription = 10221006;
constexpr int kTicketsInAPack = 5;
constexpr float kMiddle = 257;

constexpr float kIconGap = 10;
constexpr ui::Style kTicketLine = ui::caption(20).colored(Colors::Navy);

Sprite* addTicketIcon(InfomationPopup* dialog, int ticketId, Vec2 rightMiddle) {
    Sprite* icon = GameUtil::getGameIcon(ticketId);
    return ui::add(dialog->mainPopup, icon, ui::at(rightMiddle).anchor(Anchor::Right).scale(0.5f));
}

/// The line centred at `centre`, with the ticket's icon just left of it.
void addTicketLine(InfomationPopup* dialog, int ticketId, const std::string& line, Vec2 centre) {
    Label* label = ui::addLabel(dialog->mainPopup, line, kTicketLine, centre);
    addTicketIcon(dialog, ticketId, {centre.x - label->getWidth() / 2 - kIconGap, centre.y});
}

std::string feverTicketLine(int count) {
    return formatText("%s : %s", tr(ObjectId::FeverTicket), tr(Text::PieceCount, count));
}

// The look and the code change together here, but the text does not: the caller picks one that
// suits the state.
void addAction(InfomationPopup* dialog, bool possible, int code, int text) {
    dialog->addButton(possible ? code : PopupCallbackCode::Closed,
                      possible ? DialogButtonStyle::Confirm : DialogButtonStyle::Dimmed, text);
}

} // namespace

void GameUtil::addFeverTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    const std::string description = tr(kFeverTicketDescription);
    // Shows the description up to its first line break. Without a break, find gives npos and
    // substr keeps the whole text.
    ui::addLabel(dialog->mainPopup, description.substr(0, description.find('\n')), ui::caption(24).fit(460),
                 {kMiddle, 220});
    addTicketLine(dialog, ObjectId::FeverTicket,
                  feverTicketLine(UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket)),
                  {273, 144});
    // A running fever is the one thing that dims this button; the ticket count is just shown.
    const bool running = GameData::getInstance()->feverActive;
    addAction(dialog, !running, returnCode, running ? Text::FeverRunning : Text::Use);
}

void GameUtil::addFeverTicketBuyPopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    ui::addLabel(dialog->mainPopup, tr(Text::BuyQuestion, tr(Text::FeverPack)), ui::caption(22).fit(460),
                 {kMiddle, 250});
    addTicketIcon(dialog, ObjectId::FeverTicket, {80, 190});
    ui::addLabel(dialog->mainPopup, feverTicketLine(kTicketsInAPack), kTicketLine.fit(370),
                 ui::at(90, 190).anchor(Anchor::Left));
    ui::addLabel(dialog->mainPopup, getInappPrice(InappProduct::FeverTickets), ui::text(20, Colors::Umber),
                 ui::at(460, 137).anchor(Anchor::Right));
    // Nothing rules the offer out, so the button reports `returnCode` in any state. The dialog
    // itself charges nothing.
    addAction(dialog, true, returnCode, Text::Buy);
}

void GameUtil::addCroprainTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    const auto* data = GameData::getInstance();
    // Clamped at zero, so a stored count above the limit does not show as negative. One rain used
    // gives (2/3) in the line below, and four would give (0/3).
    const int left = std::max(0, kCropRainsPerDay - data->getUserInt(UserDataKey::CropRainCnt));
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    constexpr ui::Style kRainText = ui::caption(18).boxed(460, 200);
    ui::addLabel(dialog->mainPopup, Text::CropRainInfo, kRainText, {kMiddle, 250});
    ui::addLabel(dialog->mainPopup, tr(Text::CropRainLimit, kCropRainsPerDay), kRainText, {kMiddle, 188});
    addTicketLine(dialog, kCropRainTicket,
                  formatText("%s %s", tr(kCropRainTicket), formatText("(%d/%d)", left, kCropRainsPerDay)),
                  {273, 136});
    // A rain already falling and a used-up day both dim the button, but just the first changes its
    // text.
    addAction(dialog, !data->cropRainActive && left > 0, returnCode,
              data->cropRainActive ? Text::CropRainRunning : Text::WatchVideo);
}
