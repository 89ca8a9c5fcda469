#pragma once

#include "state/GameData.h"

#include <functional>

/// What the scripted player has to go on with. Unaided, that is what it has earned. Aided, it is granted the
/// money, the levels and the time that a quest lacks, and nothing else.
namespace means {

struct Grants {
    int64_t gold = 0;
    int64_t medals = 0;
    int64_t gems = 0;
    int levels = 0;
};

inline GameData& game() {
    return *GameData::getInstance();
}
int held(int itemId);
int64_t money(MoneyType type);

/// `beAway` puts the game in the background for that many seconds.
void begin(bool aided, std::function<void(int64_t seconds)> beAway);
bool isAided();

/// Whether the quest's purchase can be paid for. If not, the player saves up for it until `stopSaving`.
bool afford(MoneyType type, int64_t price);
void stopSaving();
/// Whether something that no quest asks for is cheap enough, with that share of what is not being saved.
bool canSpare(MoneyType type, int64_t price, double share = 0.5);
bool reachLevel(int level);
/// The player leaves the game for a wait of hours, and when aided for any. False when it plays on instead.
bool waitOut(int64_t spanMs);
/// When aided, those villagers come back without their pause.
void hurryVillagers(const std::vector<int>& npcIds);

/// What has been granted since the last call.
Grants takeGrants();
/// All the time spent away from the game.
int64_t awayMs();

} // namespace means
