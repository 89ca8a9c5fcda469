// Contest tickets come back with time. TimerId::ContestTicket holds the start of the running wait.
#pragma once

#include "state/Codes.h"

namespace contest {

/// Waiting refills no further; rewards may.
constexpr int kMaxTickets = 3;
constexpr int64_t kTicketPeriodMs = 8 * kHourMs;

struct TicketStock {
    int64_t held;
    int64_t waitStartMs;

    bool operator==(const TicketStock&) const = default;
};

/// The stock with the tickets that have fallen due by then.
TicketStock refilled(TicketStock stock, int64_t nowMs);

int64_t ticketsHeld();
/// Grants and saves the tickets that have fallen due.
void refillTickets();
/// 0 when the stock is full.
int secondsToNextTicket();
/// False when there is none. Taking one from a full stock starts the wait.
bool spendTicket();

} // namespace contest
