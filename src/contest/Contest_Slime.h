#pragma once

#include "expedition/Creature.h"

/// The contest's boss. It never dies: each defeat brings its next level. Every third hit and every defeat
/// shakes a drop out of it.
class Contest_Slime : public Creature {
public:
    bool init() override;
    void update(float dt) override;
    void animationEnd(const char* name) override;

    void start_idle() override;
    void startAttack() override;
    int setHit(int damage, bool crit, int critPercent) override;
    void setHitBack(float) override {}
    void startStun(float) override {}

    void setSlimeType(int type);
    int getSlimeType() const override { return slimeType; }
    int getLevel() const { return level; }

    ContestBossDelegate* delegate = nullptr;
    bool attacking = false;

private:
    void setNextLevel();
    void setTargetGauge();
    void shoot();
    void drop(int kind, int levelMet);

    ProgressTimer* gauge = nullptr;
    Label* levelLabel = nullptr;
    int level = 0;
    int hitCount = 0;
    int slimeType = 0;
};
