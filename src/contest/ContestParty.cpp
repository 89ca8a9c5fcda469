/*
 * Sums up a party's skills and levels and keeps the last party in the device's settings, one key
 * per slot. Seqs whose hero no longer exists are skipped throughout.
 */
#include "contest/ContestParty.h"

#include "platform/engine/Settings.h"
#include "state/GameData.h"

#include <algorithm>

namespace contest {
namespace {

constexpr int kEmptySlot = -1;

const gmHeroData* heroOf(int seq) {
    return GameData::getInstance()->getHero(seq);
}

} // namespace

std::vector<partySkill> pooledSkills(const std::vector<int>& seqs) {
    std::vector<partySkill> skills;
    for (const int seq : seqs)
        if (const gmHeroData* hero = heroOf(seq)) addPartySkills(skills, hero->heroId);
    return skills;
}

int levelSum(const std::vector<int>& seqs) {
    int sum = 0;
    for (const int seq : seqs)
        if (const gmHeroData* hero = heroOf(seq)) sum += hero->lv;
    return sum;
}

std::string getSaveHeroIndexKey(int slot) {
    return "contestHero" + std::to_string(slot);
}

void saveSelectHero(std::vector<int> seqs) {
    std::erase_if(seqs, [](int seq) { return !heroOf(seq); });
    // Pads to eight slots with -1 and cuts longer parties, so old entries get overwritten: 7 and 9
    // are stored as 7, 9 and six times -1.
    seqs.resize(kMaxPartySize, kEmptySlot);
    for (int slot = 0; slot < kMaxPartySize; ++slot)
        Settings::getInstance()->setInt(getSaveHeroIndexKey(slot), seqs[slot]);
}

std::vector<int> getSaveSelectHero() {
    std::vector<int> seqs;
    for (int slot = 0; slot < kMaxPartySize; ++slot) {
        const int seq = Settings::getInstance()->getInt(getSaveHeroIndexKey(slot), kEmptySlot);
        // Drops repeated seqs as well, so the result has no gaps or duplicates and may be empty.
        if (heroOf(seq) && std::ranges::count(seqs, seq) == 0) seqs.push_back(seq);
    }
    return seqs;
}

} // namespace contest
