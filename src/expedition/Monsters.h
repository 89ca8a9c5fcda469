#pragma once

#include "expedition/Creature.h"

/// A dungeon's monster. By its type it hits in melee, shoots, or raises a wave before it hits.
class Monsters : public Creature {
public:
    void setMonster(int type, int monsterLevel, int map);
    /// What it leaves behind.
    void setDropItem(int itemId, int count);

    void update(float dt) override;
    void animationEnd(const char* name) override;
    void start_idle() override;
    void start_walk() override;
    void start_attack() override;
    void startAttack() override;
    void checkPassive() override;
    /// Runs the type's own attack when that animation has ended, and says whether the melee hit follows.
    bool startSkillEffect(const char* animationName);

    int level = 0;
    int dropItemId = 0;
    int dropCount = 0;
    int monsterType = 0;

private:
    void showGroundEffect(const char* effect);
};
