// The life of a bounty: posted, hunted, claimed, cooling down, and open again.
#pragma once

#include <functional>
#include <vector>

struct gmWantedData;

/// The seqs of the heroes who are out on that bounty.
std::vector<int> huntersOf(int seq);
int totalBattlePoint(const std::vector<int>& heroSeqs);

// These change the records and save them.

/// Gives an empty board its first two bounties.
void postFirstBounties();
/// False when the board is full or the gems do not suffice. `paid` runs after the payment, before the new
/// bounty is posted.
bool buyBountySlot(const std::function<void()>& paid = {});
/// `paid` runs after the payment, before the bounty opens again.
bool skipBountyCooldown(int seq, const std::function<void()>& paid = {});
/// Stores a hunt that `startHunt` has begun.
void saveHunt(int seq);
/// Looks at a finished hunt. A lost one's reward is cut to its consolation, so call it once before the claim;
/// a win at the most stars meets its challenge.
void settleHunt(gmWantedData& bounty);
/// What the board does between the steps of a claim.
struct ClaimSteps {
    std::function<void()> paid;     ///< after the medals
    std::function<void()> rewarded; ///< after the hunters are free and the ingredients given
    std::function<void()> cooled;   ///< once the next bounty waits, before the board is stored
};
/// Pays what the record promises, frees the hunters and posts the next bounty behind a cooling down.
void claimBounty(int seq, const ClaimSteps& steps = {});

// These change memory only.

void rollMissingBounties();
void setBountyStars(int seq, int stars);
/// Sends the heroes off. The outcome is decided now and shown when the time is up.
void startHunt(int seq, const std::vector<int>& heroSeqs);
