/*
 * Turns the party's passives into stat bonuses and into skills that go off in battle.
 * `checkPassive` raises stats directly, while `triggerSkills` runs after each blow and either
 * fills a skill's charge or rolls a chance. Both of its ways end in `startSkill`, which scales the
 * effect by the skill's level.
 */
#include "expedition/Heroes.h"
#include "expedition/Projectiles.h"
#include "state/GameRandom.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {
constexpr int kFullCharge = 100;
constexpr int kLeastChargeStep = 8;

/// 8, 9 or 10, from the thousandths of the draw.
int chargeStep() {
    // A draw of 0.5 gives 500, whose remainder by 3 is 2, so the step is 10.
    return kLeastChargeStep + static_cast<int>(GameRandom::unit() * 1000) % 3;
}

constexpr float kSkillChance = 0.3f;
constexpr Vec2 kLightningOffset{0, 40};

constexpr int kSmashFrames = 7;
constexpr float kSmashFrameSeconds = 0.08f;
constexpr Vec2 kSmashOffset{40, -30};
} // namespace

void Heroes::checkPassive() {
    if (!skills) return;
    for (const partySkill& skill : *skills) {
        const int value = skill.value();
        switch (skill.passiveId) {
        // Bonuses build on the current value, so they compound: 10 percent applied twice to an
        // attack of 100 gives 121. Load fresh stats before running this again.
        case PassiveId::Attack: atk += percentOfValue(atk, value); break;
        case PassiveId::Defence: def += percentOfValue(def, value); break;
        case PassiveId::CritRate: critRate += value; break;
        case PassiveId::AttackSpeed:
            attackInterval -= attackInterval * static_cast<float>(value) / 100;
            break;
        case PassiveId::OverPower: overPower += value; break;
        }
    }
}

void Heroes::triggerSkills() {
    if (!skills) return;
    for (partySkill& skill : *skills) {
        switch (skill.passiveId) {
        case PassiveId::PartyHeal:
        case PassiveId::Meteor:
        case PassiveId::Lightning:
            skill.charge += chargeStep();
            // The charge must exceed 100, not just reach it. From zero, steps of 10 fire on the
            // 11th blow and steps of 8 on the 13th; the surplus is dropped.
            if (skill.charge <= kFullCharge) break;
            startSkill(skill.passiveId, skill.level);
            skill.charge = 0;
            break;
        case PassiveId::SelfHeal:
        case PassiveId::Smash:
            if (GameRandom::unit() < kSkillChance) startSkill(skill.passiveId, skill.level);
            break;
        }
    }
}

void Heroes::startSkill(int passiveId, int level) {
    const int percent = catalog::passive(passiveId).valueAt(level);
    if (passiveId == PassiveId::PartyHeal) {
        if (Heroes* hurt = getLowHpHero()) hurt->heal(percentOfValue(getPartyAtk(), percent));
        return;
    }
    // At least one point is healed, however small the percentage comes out.
    if (passiveId == PassiveId::SelfHeal)
        return heal(std::max(1, percentOfValue(getAtkWithOverPower(), percent)));
    // Heals are done by now; what follows needs a target to aim at.
    if (!target) return;

    const Vec2 aim = target->getPosition();
    if (passiveId == PassiveId::Meteor) {
        launch<ActiveObject_shootingStar>(*this, percentOfValue(getAtkWithOverPower(), percent), aim, aim);
    } else if (passiveId == PassiveId::Lightning) {
        auto* bolt = launch<Activeobject_Lightning>(*this, percentOfValue(getPartyAtk(), percent),
                                                    getPosition() + kLightningOffset, aim);
        bolt->setLocalZOrder(static_cast<int>(winSize().height));
        // The bolt is turned round when the target stands to the hero's left.
        if (aim.x < getPositionX()) bolt->setInverse();
    } else if (passiveId == PassiveId::Smash) {
        smash(percent);
    }
}

void Heroes::smash(int percent) {
    // Relies on the target check in `startSkill`. Damage grows with the hero's own `maxHp`, not
    // its attack, and is never critical.
    target->setHit(percentOfValue(maxHp, percent), false, kFixedCritPercent);

    std::vector<std::string> frames;
    for (int i = 1; i <= kSmashFrames; ++i)
        frames.push_back(formatText("smasheff_0%d.png", i));
    Sprite* effect = ui::addSprite(
        getParent(), frames.front(),
        ui::at(target->getPosition() + kSmashOffset).anchor(Anchor::Bottom).z(target->getLocalZOrder() + 1));
    effect->setScale(-3, 3);
    // Seven frames of 0.08 seconds play for 0.56 seconds, then the effect removes itself.
    effect->runAction(act::sequence(act::animate(frames, kSmashFrameSeconds), act::removeSelf()));
}
