/*
 * Keeps the stock of contest tickets in step with the clock. The stock is money in UserInventory
 * and the start of the running wait is a timer in GameData, so a count is up to date only after
 * `refillContestTickets`. The pause for the ranking is separate and rests on `contestResetTime`
 * alone.
 */
#include "village/ContestTickets.h"

#include "framework/Formatting.h"
#include "platform/engine/Dialog.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/village.h"

#include <algorithm>
#include <cstdlib>

// With 0 tickets and 20 hours gone, 2 periods give 2 tickets and the reference moves on by 16
// hours, so the 4 hours left over count towards the third.
TicketRefill ticketRefill(int64_t held, int64_t referenceMs, int64_t nowMs) {
    const int64_t room = kMaxContestTickets - held;
    const int64_t periods = (nowMs - referenceMs) / kTicketPeriodMs;
    if (room <= 0 || periods <= 0) return {0, referenceMs};
    if (periods >= room) return {room, referenceMs};
    return {periods, referenceMs + periods * kTicketPeriodMs};
}

void refillContestTickets() {
    auto* data = GameData::getInstance();
    const int64_t reference = data->getTimerDueTime(TimerId::ContestTicket);
    const TicketRefill refill = ticketRefill(contestTicketsHeld(), reference, data->serverTime);
    if (refill.gained > 0) UserInventory::getInstance()->addMoney(MoneyType::ContestTicket, refill.gained);
    if (refill.referenceMs != reference) data->setTimerDueTime(TimerId::ContestTicket, refill.referenceMs);
}

int64_t contestTicketsHeld() {
    return UserInventory::getInstance()->getUserMoney(MoneyType::ContestTicket);
}

int secondsToNextTicket() {
    if (contestTicketsHeld() >= kMaxContestTickets) return 0;
    const auto* data = GameData::getInstance();
    const int64_t waitedMs = data->serverTime - data->getTimerDueTime(TimerId::ContestTicket);
    return static_cast<int>(std::clamp<int64_t>((kTicketPeriodMs - waitedMs) / kSecondMs, 0, INT32_MAX));
}

bool spendContestTicket() {
    auto* data = GameData::getInstance();
    // A full stock may have a reference long past, and without a fresh one the next refill would
    // give the ticket straight back. The check needs the stock as it was before the spending.
    if (contestTicketsHeld() == kMaxContestTickets)
        data->setTimerDueTime(TimerId::ContestTicket, data->serverTime);
    return UserInventory::getInstance()->spendMoney(MoneyType::ContestTicket, 1);
}

bool isRankCalcGap(int64_t gapMs) {
    return std::abs(gapMs) < 30 * kMinuteMs;
}

bool GameUtil::checkRankCalcTime() {
    if (!isRankCalcGap(getRemainTimeGap(GameData::getInstance()->contestResetTime))) return false;
    messageBox(tr(Text::RankingBeingCalculated), "");
    return true;
}
