#pragma once

#include "state/GameRandom.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"

#include <algorithm>

/// A player past the tutorial, with no heroes until a test hires them.
class ExpeditionTest : public ScreenTest {
protected:
    static constexpr int kPlainHero = 10050004;

    ExpeditionTest() {
        GameRandom::seed(7);
        game->heroes.clear();
        game->serverTime = kDayMs;
        game->setUserDataInt(UserDataKey::TutoStep, 8);
    }

    /// The best weapon of a kind from 1 to 14.
    static int weaponOfKind(int serial) {
        int best = 0;
        for (const catalog::Weapon& weapon : catalog::weapons())
            if (weapon.type() == makeObjectId(ObjectIdPrefix::WeaponKind, serial)) best = weapon.id();
        return best;
    }

    /// Returns the seq.
    int hire(int party, int level, int weaponId = ObjectId::StarterWeapon, int heroId = kPlainHero) {
        const int seq = static_cast<int>(game->heroes.size()) + 1;
        game->heroes.push_back({.seq = seq,
                                .heroId = heroId,
                                .party = party,
                                .lv = level,
                                .weapon_id = weaponId,
                                .armor_id = ObjectId::StarterArmor,
                                .partyTmp = party});
        game->setHeroStat(seq);
        return seq;
    }
};

/// A screen or popup that notes each change of its touch, with those of its children at that moment whose
/// classes are `shown`.
template <typename Base>
class TouchTracing : public Base {
public:
    void setTouchEnabled(bool on) override {
        std::string line = on ? "touch on" : "touch off";
        for (const Node* child : this->getChildren())
            if (std::ranges::count(shown, hands::className(*child))) line += " " + hands::className(*child);
        trace.push_back(line);
        Base::setTouchEnabled(on);
    }

    std::vector<std::string> shown;
    Lines trace;
};
