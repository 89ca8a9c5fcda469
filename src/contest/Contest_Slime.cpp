/*
 * Runs the contest boss: its attack timing, its hit points and the drops it reports. A hit lowers
 * hp, and on reaching 0 the level rises and hp is filled again within the same call. An attack has
 * two halves joined by the end of an animation: update starts the first, animationEnd fires the
 * shot and starts the second, and the end of that one returns to idle. Drops leave through
 * delegate and are lost without one.
 */
#include "contest/Contest_Slime.h"

#include "contest/MatchRules.h"
#include "expedition/Projectiles.h"
#include "framework/Effects.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "state/GameRandom.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {
constexpr int kDefence = 500;
constexpr float kAttackSeconds = 2;
constexpr int kHitsPerDrop = 3;
constexpr Vec2 kNumberPlace{0, 50};
constexpr Vec2 kGaugePlace{0, 360};
constexpr Vec2 kShotStart{0, 500};
constexpr float kShotReach = 200;
constexpr int kShotZ = 5;
} // namespace

bool Contest_Slime::init() {
    if (!Creature::init()) return false;
    addBody("grandslime", 1);
    skeleton->startAnimation("appear", false);
    def = kDefence;
    attackInterval = kAttackSeconds;

    gauge = ui::addGauge(this, "ui_ct_bossleve_gauge_bg.png", "ui_ct_bossleve_gauge.png", 100, kGaugePlace);
    Node* track = gauge->getParent();
    levelLabel = ui::addLabel(track, "", ui::onPicture(24, Colors::White), ui::centerOf(track).z(1));
    // level starts at 0, so this first call makes it 1 and fills hp, maxHp and atk. It writes to
    // levelLabel, which must exist by now.
    setNextLevel();
    return true;
}

void Contest_Slime::setSlimeType(int type) {
    slimeType = type;
    skeleton->setSkin(formatText("slime0%d", int64_t{type} + 1));
    // A new skin shows once the slots take their attachments again, which the reset to the setup
    // pose brings about.
    skeleton->skeleton->setToSetupPose();
}

void Contest_Slime::setNextLevel() {
    levelLabel->setString(formatText("Lv.%d", ++level));
    setTargetGauge();
    ui::addBurst(this, "eff_ui_ct_gauge_levelup", "animation", ui::at(kGaugePlace).z(1));
}

void Contest_Slime::setTargetGauge() {
    hp = maxHp = contest::bossHp(level);
    atk = contest::bossAttack(level);
}

int Contest_Slime::setHit(int damage, bool crit, int critPercent) {
    // Kept because setNextLevel raises level below. A third hit that also defeats a level 3 boss
    // reports both its drops with level 3.
    const int levelMet = level;
    const int dealt = damageDealt(damage, crit, critPercent, def);
    // Damage beyond the remaining hp is lost and does not carry over to the next level.
    hp = std::max(0, hp - dealt);
    if (hp == 0) {
        drop(DropKind::Bonus, levelMet);
        setNextLevel();
    }
    // After a defeat hp equals maxHp again, so the gauge jumps back to 100. The product needs 64
    // bits: from level 147 on, full hp times 100 exceeds an int.
    gauge->setPercentage(maxHp > 0 ? static_cast<float>(int64_t{hp} * 100 / maxHp) : 0); // whole percents
    if (Node* parent = getParent())
        ui::add(parent, create<ActionNumber>(),
                ui::at(getPosition() + kNumberPlace).z(static_cast<int>(winSize().height)))
            ->startAction(crit ? NumberKind::CriticalHit : NumberKind::Hit, 0, dealt);

    // Only a boss that reports counts its hits.
    if (!delegate || ++hitCount < kHitsPerDrop) return dealt;
    hitCount = 0;
    // 0 an ingredient, 1 junk.
    drop(static_cast<int>(GameRandom::unit() * 100) % 2, levelMet);
    return dealt;
}

void Contest_Slime::drop(int kind, int levelMet) {
    if (delegate) delegate->ContestBossCallback(kind, levelMet);
}

void Contest_Slime::update(float dt) {
    if (!attacking) return;
    attackTimer += dt;
    if (attackTimer < attackInterval) return;
    // Time beyond the interval is dropped, so an attack begun at 2.03 seconds still leaves a full
    // 2 seconds to the next.
    attackTimer = 0;
    startAttack();
}

void Contest_Slime::start_idle() {
    skeleton->startAnimation("idle", true);
}

void Contest_Slime::startAttack() {
    skeleton->startAnimation("attack1a", false);
}

void Contest_Slime::animationEnd(const char* name) {
    // The view makes this a comparison of characters, not of pointers. The ends of appear and
    // attack1b both lead to idle.
    if (std::string_view(name) != "attack1a") return start_idle();
    shoot();
    skeleton->startAnimation("attack1b", false);
}

void Contest_Slime::shoot() {
    const float reach = GameRandom::unit() > 0.5f ? kShotReach : -kShotReach;
    auto* shot = create<ActiveObject_Slimeattack>();
    shot->setTarget(targets);
    shot->setDamage(atk);
    shot->startMove(slimeType, getPosition() + kShotStart, getPosition() + Vec2{reach, 0});
    getParent()->addChild(shot, kShotZ);
    playSound(Sound::Waterdrop);
}
