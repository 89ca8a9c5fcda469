#pragma once

#include "contest/MatchRules.h"
#include "expedition/CombatRules.h"
#include "framework/CommonLayer.h"

class Contest_Slime;
class Creature;

/// The upper half of a match: GameData's contest party around the boss, whose drops fly off to the pipes.
class ContestTopLayer : public CommonLayer, public ContestBossDelegate {
public:
    explicit ContestTopLayer(DropQueues& queues) : queues(queues) {}

    bool init() override;
    void ContestBossCallback(int kind, int level) override;

    /// Starts or stops the fight.
    void setAttack(bool on);
    int getBossLevel() const;

private:
    void drawTopLayer();
    void setMonter();
    void initHero();
    void dropCallback(int kind, int level, bool right);

    DropQueues& queues;
    Node* content = nullptr;
    Contest_Slime* boss = nullptr;
    std::vector<Creature*> heroes;
    std::vector<Creature*> bossList; ///< Emptied to end the fight.
    std::vector<partySkill> skills;
    bool lastDropWentRight = false;
};
