// The heroes that are picked for a match, by their seqs.
#pragma once

#include "expedition/CombatRules.h"

#include <string>
#include <vector>

namespace contest {

constexpr int kMaxPartySize = 8;

/// The passives of all members, in the order in which they first appear.
std::vector<partySkill> pooledSkills(const std::vector<int>& seqs);
int levelSum(const std::vector<int>& seqs);

// The last party stays on the device. Heroes that are gone drop out of it.
std::string getSaveHeroIndexKey(int slot);
void saveSelectHero(std::vector<int> seqs);
std::vector<int> getSaveSelectHero();

} // namespace contest
