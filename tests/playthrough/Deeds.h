#pragma once

#include "heroes/EnhanceRules.h"
#include "kitchen/CookingRules.h"

#include <vector>

/// The things that a player does, each by taps from wherever the last one ended. The caller has seen to it
/// that the deed is possible and can be paid for.
namespace deeds {

// The truck (TruckDeeds.cpp)
void claimQuest();
void setMenu(const std::vector<int>& dishes);
/// As large a batch as the chef and the stock allow.
void cook(int chef, int dish);
void hurry(int chef);
void upgradeChef(int chef, cooking::Upgrade kind);
void hireChef();
void upgradeTruck();
void upgradeRecipe(int dish);
void wear(int dress);
void deliverOrder(int seq);
void buyOrderSlot();
/// Every daily mission, repeatable achievement and milestone that is ready.
void claimAchievements();
void lookAtChallenges();
void buyWithMedals(int nameText);

// The street (TruckDeeds.cpp)
/// Those in sight, or with `search` those of the whole street.
void catchCritters(bool search);
void collectBalloon();
void travel(int village);
void startFestival();
void buyOutfit(int dress);

// Heroes and expeditions (HeroDeeds.cpp)
/// One step, or all up to the next ten.
void upgradeHero(int seq, EnhanceKind kind, bool toNextTen);
void equipTotem(int totemSeq);
void sacrifice(int heroSeq, int twinSeq);
void recruit(int contract);
void bringBag(int slot);
/// Stays in the dungeon for that long, and opens the chests that cost no video.
void watchForChests(double seconds);
void addToParty(int slot, const std::vector<int>& heroSeqs);
/// To the map's highest open stage.
void sendParty(int slot, int map);
void enlargeBag(int slot);
void buyExpedition();

// The village (VillageDeeds.cpp)
void buyLot();
void build(int lot, int type);
void tapLot(int lot);
void receiveGift(int npcId);
void spinWheel(int lot);
void buyFromShop(int lot);
void startHunt(int bounty, int stars, const std::vector<int>& heroSeqs);
void claimHunt(int bounty);
void buyBountySlot();
/// Plays a match with that team, flipping the junk away, and takes the prizes.
void playContest(int lot, const std::vector<int>& team);

} // namespace deeds
