/*
 * Runs a bounty from posting to cooling down. startHunt ties heroes to it and draws the result at
 * once, saveHunt stores that, settleHunt adjusts the reward, and claimBounty pays out, frees the
 * heroes and rolls the next monster. A hero belongs to a bounty through wantedParty, which holds
 * the bounty's seq, or 0 when free. Several of these functions change memory only and leave the
 * saving to the caller.
 */
#include "village/Bounties.h"

#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "village/BountyRules.h"

namespace {
constexpr int kFirstHuntQuest = ObjectId::quest(53);

struct VictoryQuest {
    int id;
    int minStars;
};
constexpr VictoryQuest kVictoryQuests[] = {
    {ObjectId::quest(56), 2}, {ObjectId::quest(70), 3}, {ObjectId::quest(85), 4}};

int bountyCount() {
    return static_cast<int>(GameData::getInstance()->wantedList.size());
}

// Turns the server's milliseconds into seconds, the unit of targetTime. Example: a serverTime of
// 90500 plus 30 seconds gives 120.
int64_t secondsFromNow(int seconds) {
    return GameData::getInstance()->serverTime / kSecondMs + seconds;
}

void postBounty() {
    auto* data = GameData::getInstance();
    // Numbers run from 1 without gaps, which holds as long as bounties are never taken off the
    // list.
    const int seq = bountyCount() + 1;
    // The entry must be in the list before setWantedMonster is called, as that gets nothing but
    // the seq.
    data->wantedList.push_back({.seq = seq});
    data->setWantedMonster(seq);
}

void saveBounties() {
    UserDatabase::getInstance()->saveData(RecordKind::Wanted);
}
} // namespace

std::vector<int> huntersOf(int seq) {
    std::vector<int> hunters;
    for (const gmHeroData& hero : GameData::getInstance()->heroes)
        if (hero.wantedParty == seq) hunters.push_back(hero.seq);
    return hunters;
}

int totalBattlePoint(const std::vector<int>& heroSeqs) {
    int total = 0;
    for (int seq : heroSeqs)
        total += GameData::getInstance()->getBattlePoint(seq);
    return total;
}

// Posts only into an empty list, so calling it again adds nothing; the list is saved either way.
void postFirstBounties() {
    if (bountyCount() == 0)
        for (int i = 0; i < kFirstBounties; ++i)
            postBounty();
    saveBounties();
}

bool buyBountySlot(const std::function<void()>& paid) {
    auto* inventory = UserInventory::getInstance();
    // The price follows from the number of bounties before the new one is added.
    const int price = bountySlotPrice(bountyCount());
    if (bountyCount() >= kMaxBounties || !inventory->canAfford(MoneyType::Gem, price)) return false;
    inventory->addMoney(MoneyType::Gem, -price);
    // Called after the gems are gone but before the new bounty exists.
    if (paid) paid();
    postBounty();
    saveBounties();
    return true;
}

bool skipBountyCooldown(int seq, const std::function<void()>& paid) {
    // The cooling down may have run out while the player was making up their mind.
    auto* inventory = UserInventory::getInstance();
    gmWantedData* bounty = GameData::getInstance()->getWantedData(seq);
    if (!bounty || bounty->state != WantedState::CoolingDown ||
        !inventory->canAfford(MoneyType::Gem, kSkipCooldownGems))
        return false;
    inventory->addMoney(MoneyType::Gem, -kSkipCooldownGems);
    if (paid) paid();
    // Changing the state is enough, because claimBounty rolled the new monster when the cooling
    // down began.
    bounty->state = WantedState::Open;
    saveBounties();
    return true;
}

// Call it after startHunt: it finds the heroes by the wantedParty set there. Their updates are
// collected first and sent together.
void saveHunt(int seq) {
    auto* database = UserDatabase::getInstance();
    database->saveWantedData(seq);
    database->initUpdateData();
    for (int hunter : huntersOf(seq))
        database->addUpdateData("wantedParty", int64_t{seq}, RecordKind::Hero, hunter, false);
    database->sendUpdateData();
    GameData::getInstance()->completeQuest({kFirstHuntQuest});
}

// Rewrites the reward in place, so run it once per hunt and before claimBounty; a second run on a
// lost hunt would put the reward through consolation again.
void settleHunt(gmWantedData& bounty) {
    if (bounty.state == WantedState::Lost) {
        bounty.rewardCnt = consolation(bounty.rewardCnt, bounty.successRate);
        bounty.medal = consolation(bounty.medal, bounty.successRate);
    } else if (bounty.state == WantedState::Won && bounty.starCnt == kMaxBountyStars) {
        GameData::getInstance()->setAchievementValue(AchievementIndex::ChallengeBounty, 1);
        UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
    }
}

// The medals, reward, state and stars must all be read before setWantedMonster and the new state
// replace them. The optional steps are called between the stages, in the order paid, rewarded,
// cooled.
void claimBounty(int seq, const ClaimSteps& steps) {
    auto* data = GameData::getInstance();
    auto* inventory = UserInventory::getInstance();
    gmWantedData* bounty = data->getWantedData(seq);
    if (!bounty) return;

    // Held in memory until the achievements are next stored.
    data->countAchievement(AchievementIndex::RepeatBounty, 1, false);
    inventory->addMoney(MoneyType::Medal, bounty->medal);
    if (steps.paid) steps.paid();
    // huntersOf returns a list of its own, so clearing wantedParty inside the loop skips nobody.
    for (int hunter : huntersOf(seq)) {
        gmHeroData* hero = data->getHero(hunter);
        hero->wantedParty = hero->wantedPartyTmp = 0;
        UserDatabase::getInstance()->saveHeroData(hunter);
    }
    // Each quest is checked by itself: a win with 3 stars completes those asking for 2 and 3, and
    // one with 4 stars completes all three.
    for (const VictoryQuest& quest : kVictoryQuests)
        if (bounty->state == WantedState::Won && bounty->starCnt >= quest.minStars)
            data->completeQuest({quest.id});
    if (bounty->rewardCnt > 0) inventory->addItem(bounty->rewardId, bounty->rewardCnt);
    if (steps.rewarded) steps.rewarded();

    data->setWantedMonster(seq);
    bounty->state = WantedState::CoolingDown;
    bounty->targetTime = secondsFromNow(kBountyCooldownSeconds);
    if (steps.cooled) steps.cooled();
    saveBounties();
}

// Fills in only the bounties that have no monster yet, and does not save.
void rollMissingBounties() {
    auto* data = GameData::getInstance();
    for (const gmWantedData& bounty : data->wantedList)
        if (!isRolled(bounty)) data->setWantedMonster(bounty.seq);
}

void setBountyStars(int seq, int stars) {
    gmWantedData* bounty = GameData::getInstance()->getWantedData(seq);
    if (!bounty) return;
    // The terms depend on the grade of the reward, so rewardId must be set before the stars are.
    const HuntTerms terms = huntTerms(catalog::ingredient(bounty->rewardId).grade(), stars);
    bounty->battlePoint = terms.battlePoint;
    bounty->rewardCnt = terms.rewardCnt;
    bounty->medal = terms.medal;
    bounty->starCnt = stars;
}

void startHunt(int seq, const std::vector<int>& heroSeqs) {
    auto* data = GameData::getInstance();
    gmWantedData* bounty = data->getWantedData(seq);
    if (!bounty) return;
    // Seqs without a hero are passed over here.
    for (int hunter : heroSeqs)
        if (gmHeroData* hero = data->getHero(hunter)) hero->wantedParty = seq;

    const int points = totalBattlePoint(heroSeqs);
    bounty->state = WantedState::Hunting;
    // coolTime is the length of the hunt here; claimBounty later reuses targetTime for the end of
    // the cooling down.
    bounty->targetTime = secondsFromNow(bounty->coolTime);
    // Kept because settleHunt needs the chance to work out the consolation.
    bounty->successRate = static_cast<float>(huntChance(points, bounty->battlePoint));
    // The result is drawn once, at the start, and waits in resultState while the state still says
    // Hunting.
    bounty->resultState =
        isHuntWon(points, bounty->battlePoint, GameRandom::unit()) ? WantedState::Won : WantedState::Lost;
}
