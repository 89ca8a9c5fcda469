#pragma once

#include "expedition/Creature.h"

struct gmHeroData;

/// A hero with its weapon. Linked to a battle it fights; left alone it is a portrait. In `contestMode` it
/// never walks, and gets up again five seconds after it went down.
class Heroes : public Creature {
public:
    /// The seq of a figure that shows no record: unarmed, with generic stats.
    static constexpr int kNoRecord = -1;

    virtual void setHero(int heroTypeId, float scale, int heroSeq);
    void setData() override;
    /// Takes over changes of the record in mid-fight. Passive bonuses and defence return with the next floor.
    void resetData();

    void update(float dt) override;
    void animationEnd(const char* name) override;
    void start_attack() override;
    void startAttack() override;
    void setHitBack(float dx) override;

    void checkPassive() override;
    void startSkill(int passiveId, int level);

    /// The attack of one hit.
    int getAtkWithOverPower() const;
    /// The sum of that over the living members.
    int getPartyAtk() const;
    /// The living member who is hurt most; null when none is.
    Heroes* getLowHpHero() const;

    int recordSeq = kNoRecord;
    float reviveTimer = 0;
    int species = 0;

private:
    const gmHeroData* record() const;
    void setGenericData();
    void readWeapon(const gmHeroData& hero);
    void stepContest(float dt);
    void stepRevival(float dt);
    void strike();
    void triggerSkills();
    void smash(int percent);
    std::vector<Heroes*> livingMembers() const;

    /// The weapon that began the running attack; another may be handed over before it ends.
    const WeaponKind* swing = &weaponKindOf(WeaponKind::kGeneric);
};
