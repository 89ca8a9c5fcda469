// The life of a bounty: posted, hunted, claimed, cooling down, and open again.
#pragma once

#include <vector>

struct gmWantedData;

/// The seqs of the heroes who are out on that bounty.
std::vector<int> huntersOf(int seq);
int totalBattlePoint(const std::vector<int>& heroSeqs);

// These change the records and save them.

/// Gives an empty board its first two bounties.
void postFirstBounties();
/// False when the board is full or the gems do not suffice.
bool buyBountySlot();
bool skipBountyCooldown(int seq);
/// Stores a hunt that `startHunt` has begun.
void saveHunt(int seq);
/// Looks at a finished hunt. A lost one's reward is cut to its consolation, so call it once before the claim;
/// a win at the most stars meets its challenge.
void settleHunt(gmWantedData& bounty);
/// Pays what the record promises, frees the hunters and posts the next bounty behind a cooling down.
void claimBounty(int seq);

// These change memory only.

void rollMissingBounties();
void setBountyStars(int seq, int stars);
/// Sends the heroes off. The outcome is decided now and shown when the time is up.
void startHunt(int seq, const std::vector<int>& heroSeqs);
