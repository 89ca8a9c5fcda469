// Who may wear a totem, and how a hero gains a slot for one more. The actions save, but for the hero's
// raised slot count, which the hero panel saves.
#pragma once

#include "state/Records.h"

namespace totemRules {

constexpr int kMaxSlots = 20;
constexpr int kUnequipGems = 5;

/// `owner` is a hero's seq or a chef's number, as the totemTarget says. False for one who does not exist.
bool hasFreeSlot(int owner, int target);
/// Puts a free totem on a hero or chef, whichever it is made for. False when there is no free slot.
bool equip(int totemSeq, int owner);
/// Whether `equip` would take: the totem is free and its wearer has a free slot.
bool canEquip(int totemSeq, int owner);
/// The first half of `equip`: the totem goes on and is saved, and the wearer's stats are left as they were
/// until `refreshWearer`.
void putOn(int totemSeq, int owner);
void refreshWearer(int owner, int target);
/// Takes no payment.
void unequip(int totemSeq);

/// Gives up a twin, by its seq, or a statue, by its id, for one more slot, and saves what was given up. False
/// when that is not allowed.
bool sacrifice(int heroSeq, int offering);

} // namespace totemRules
