// When the player may enter the contest: tickets, and the pause around the end of a period.
#pragma once

#include "state/Codes.h"

/// Time refills the tickets up to this many, one a period, counted from TimerId::ContestTicket.
constexpr int kMaxContestTickets = 3;
constexpr int64_t kTicketPeriodMs = 8 * kHourMs;

struct TicketRefill {
    int64_t gained;
    /// Where the count of periods goes on from. A full stock leaves it as it was.
    int64_t referenceMs;

    bool operator==(const TicketRefill&) const = default;
};

TicketRefill ticketRefill(int64_t held, int64_t referenceMs, int64_t nowMs);
/// Grants the tickets that are due, and saves.
void refillContestTickets();
int64_t contestTicketsHeld();
/// 0 when the stock is full.
int secondsToNextTicket();
/// False when there is none. Taking one from a full stock starts the wait.
bool spendContestTicket();

/// For the gap that GameUtil::getRemainTimeGap gives: half an hour either side of the reset.
bool isRankCalcGap(int64_t gapMs);

namespace GameUtil {
/// True, after telling the player, while the ranking is being calculated.
bool checkRankCalcTime();
} // namespace GameUtil
