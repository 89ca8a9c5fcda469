/*
 * Works out ticket refills from the server time and a stored start of the wait, so no timer has to
 * run in between.
 */
#include "contest/ContestTickets.h"

#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace contest {
namespace {

TicketStock currentStock() {
    return {ticketsHeld(), GameData::getInstance()->getTimerDueTime(TimerId::ContestTicket)};
}

} // namespace

TicketStock refilled(TicketStock stock, int64_t nowMs) {
    // Whole periods only. An empty stock after 17 hours gets 2 tickets and the start moves on by
    // 16, so the odd hour still counts.
    const int64_t periods = (nowMs - stock.waitStartMs) / kTicketPeriodMs;
    if (stock.held >= kMaxTickets || periods < 1) return stock;
    // A full stock has no running wait; spendTicket sets a new start.
    if (stock.held + periods >= kMaxTickets) return {kMaxTickets, stock.waitStartMs};
    return {stock.held + periods, stock.waitStartMs + periods * kTicketPeriodMs};
}

int64_t ticketsHeld() {
    return UserInventory::getInstance()->getUserMoney(MoneyType::ContestTicket);
}

void refillTickets() {
    GameData* data = GameData::getInstance();
    const TicketStock before = currentStock();
    const TicketStock after = refilled(before, data->serverTime);
    if (after.held != before.held)
        UserInventory::getInstance()->addMoney(MoneyType::ContestTicket, after.held - before.held);
    if (after.waitStartMs != before.waitStartMs)
        data->setTimerDueTime(TimerId::ContestTicket, after.waitStartMs);
}

int secondsToNextTicket() {
    const TicketStock stock = currentStock();
    if (stock.held >= kMaxTickets) return 0;
    const int64_t remainingMs = stock.waitStartMs + kTicketPeriodMs - GameData::getInstance()->serverTime;
    // A ticket already due but not yet granted gives 0, not a negative time.
    return static_cast<int>(std::clamp<int64_t>(remainingMs / kSecondMs, 0, INT32_MAX));
}

bool spendTicket() {
    GameData* data = GameData::getInstance();
    // Has to be checked before the spending. A stock below the maximum keeps its running wait, and
    // one above it is still full afterwards.
    if (ticketsHeld() == kMaxTickets) data->setTimerDueTime(TimerId::ContestTicket, data->serverTime);
    return UserInventory::getInstance()->spendMoney(MoneyType::ContestTicket, 1);
}

} // namespace contest
