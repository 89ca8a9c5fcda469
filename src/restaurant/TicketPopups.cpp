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

/// A ticket's icon and a line about it, side by side.
Node* ticketRow(int ticketId, const std::string& line) {
    Node* icon = GameUtil::getGameIcon(ticketId);
    icon->setScale(0.5f);
    return ui::makeRow({icon, ui::makeLabel(line, ui::caption(20).colored(Colors::Navy).fit(380))}, 10);
}

Node* feverTicketRow(int count) {
    return ticketRow(ObjectId::FeverTicket,
                     formatText("%s : %s", tr(ObjectId::FeverTicket), tr(Text::PieceCount, count)));
}

void addAction(InfomationPopup* dialog, bool possible, int code, int text) {
    dialog->addButton(possible ? code : PopupCallbackCode::Closed,
                      possible ? DialogButtonStyle::Confirm : DialogButtonStyle::Dimmed, text);
}

} // namespace

void GameUtil::addFeverTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    const std::string description = tr(kFeverTicketDescription);
    const size_t titleEnd = description.find('\n');
    ui::addLabel(dialog->mainPopup, description.substr(0, titleEnd), ui::caption(24).fit(460),
                 {kMiddle, 250});
    if (titleEnd != std::string::npos)
        ui::addLabel(dialog->mainPopup, description.substr(titleEnd + 1), ui::caption(20).boxed(460, 56),
                     {kMiddle, 204});
    ui::add(dialog->mainPopup,
            feverTicketRow(UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket)), {kMiddle, 144});
    const bool running = GameData::getInstance()->feverActive;
    addAction(dialog, !running, returnCode, running ? Text::FeverRunning : Text::Use);
}

void GameUtil::addFeverTicketBuyPopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    ui::addLabel(dialog->mainPopup, tr(Text::BuyQuestion, tr(Text::FeverPack)), ui::caption(22).fit(460),
                 {kMiddle, 250});
    ui::add(dialog->mainPopup, feverTicketRow(kTicketsInAPack), {kMiddle, 190});
    ui::addLabel(dialog->mainPopup, getInappPrice(InappProduct::FeverTickets), ui::text(20, Colors::Umber),
                 {kMiddle, 137});
    addAction(dialog, true, returnCode, Text::Buy);
}

void GameUtil::addCroprainTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode) {
    const auto* data = GameData::getInstance();
    const int left = std::max(0, kCropRainsPerDay - data->getUserInt(UserDataKey::CropRainCnt));
    InfomationPopup* dialog = ui::openDialog({parent, delegate, ScreenZ::TopPopup});
    ui::addLabel(dialog->mainPopup, Text::CropRainInfo, ui::caption(18).boxed(460, 84), {kMiddle, 250});
    ui::addLabel(dialog->mainPopup, tr(Text::CropRainLimit, kCropRainsPerDay), ui::caption(18).fit(460),
                 {kMiddle, 188});
    ui::add(dialog->mainPopup,
            ticketRow(kCropRainTicket, formatText("%s (%d/%d)", tr(kCropRainTicket), left, kCropRainsPerDay)),
            {kMiddle, 136});
    addAction(dialog, !data->cropRainActive && left > 0, returnCode,
              data->cropRainActive ? Text::CropRainRunning : Text::WatchVideo);
}
