// A hero's job is its weapon. Within a tier of the weapon tree, it can be changed for gems.
#pragma once

#include <functional>

#include <vector>

namespace jobRules {

/// The weapon kind of a hero who has not chosen a job yet.
constexpr int kNoviceJob = 10090022;
constexpr int kTierCount = 10;
/// The tier of a weapon that is not in the tree: past all others.
constexpr int kNoTier = 100;

/// The weapons of each tier, from the top row down.
extern const std::vector<int> weaponTreeIds[kTierCount];

int tierOf(int weaponId);
/// The text that describes a weapon's job.
int descriptionText(int weaponId);

/// Gems for changing to that weapon.
int changeCost(int weaponId);
/// Pays and saves; the weapon's level stays. `paid` runs once the new weapon is in the hero's hands. False
/// when the player is short of gems.
bool change(int heroSeq, int weaponId, const std::function<void()>& paid = {});

} // namespace jobRules
