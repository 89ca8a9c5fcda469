// What an expedition finds. A `draw` is a random number in [0, 1).
#pragma once

#include "state/Records.h"

#include <vector>

constexpr int kTopIngredientGrade = 7;

/// The odds of the seven grades.
struct GradeLadder {
    int depth;         ///< The deeper, the likelier the high grades.
    int topGradeShare; ///< The weight of grade 7 for each point of depth.

    /// For a monster's drop and for what is found while the player is away.
    static GradeLadder live(int floor) { return {floor, 2}; }
    /// For refilling a saved bag, whose contents came from the last ten floors or so.
    static GradeLadder rebuild(int floor, float draw);

    /// Never a grade that is only found deeper than `floor`.
    int grade(float draw, int floor) const;
};

/// One of the map's ingredients of that grade; the same seed picks the same one.
int pickIngredient(int grade, int map, uint32_t seed);

/// Adds to the entry of the item's id, which keeps its grade, or appends one.
void addToBag(std::vector<invenItem>& bag, const invenItem& item);

enum class ExpeditionChestKind { None = 0, Gold = 1, Gem = 2, Video = 3 };

ExpeditionChestKind chestKindFor(int floor, float draw);
int chestGold(int floor, float draw);

/// Seconds for each item found while the player is away: the stronger the party, the fewer.
int offlineInterval(int partyBattlePoint, int monsterBattlePoint);
