/*
 * Moves or plays each shot and lets it take effect at the end. For a Projectile, startMove builds
 * the picture and hands it to fly, whose last action calls setEffect; the other shots wait for the
 * end of an animation instead. The shot's node stays where it is while the picture or effect
 * inside it moves, so a landing point is kept in `toPoint` when it is needed later. fireOnce keeps
 * a shot from finishing twice.
 */
#include "expedition/Projectiles.h"

#include "framework/Figures.h"
#include "state/TextFormat.h"

namespace {
constexpr float kShotScale = 3;
constexpr float kArrowSpeed = 600;
constexpr float kLightningStunSeconds = 1.5f;
constexpr int kSlimeTypes = 3;

/// Degrees clockwise from straight up.
float bearing(Vec2 from, Vec2 to) {
    // With x before y, the angle starts at the vertical: straight right gives 90, straight left
    // -90 and straight down 180.
    return std::atan2(to.x - from.x, to.y - from.y) / kRadiansPerDegree;
}

/// 0 for a level flight, 45 for an upright one.
float steepness(float bearing) {
    // A bearing of 90 or -90 gives 0, 0 or 180 gives 45, and the diagonal 45 gives 22.5.
    return std::abs(std::abs(bearing) - 90) / 2;
}
} // namespace

void Projectile::setEffect() {
    if (!fireOnce()) return;
    // Comes before the removal, because showImpact needs the parent.
    arrived(hitOneTarget(hitValue(), true));
    removeFromParent();
}

void Projectile::addImage(const char* picture, float scale, Vec2 at, Drawing drawing) {
    image = ui::addSprite(this, picture, ui::at(at).scale(scale));
    if (drawing == Drawing::PixelByPixel && image->getTexture()) image->getTexture()->setSmooth(false);
}

void Projectile::fly(Node* body, Vec2 to, ActionPtr motion) {
    toPoint = to;
    body->runAction(act::sequence(std::move(motion), act::call([this] { setEffect(); })));
}

void Projectile::flyStraight(const char* picture, Vec2 from, Vec2 to, float speed) {
    addImage(picture, kShotScale, from);
    // The speed is in units per second: 400 units at 800 take half a second. The flight ends at
    // the point given at launch and doesn't follow a target that moves.
    fly(image, to, act::moveTo(from.distance(to) / speed, to));
}

void Projectile::flyInArc(const char* picture, Vec2 from, Vec2 to, float speed, float height) {
    addImage(picture, kShotScale, from);
    fly(image, to, act::jumpTo(from.distance(to) / speed, to, height, 1));
}

void Projectile::showImpact(const char* skeleton, float scale) {
    // The burst goes to the parent, since the shot removes itself right afterwards and would take
    // a child with it.
    if (getParent())
        ui::addBurst(getParent(), skeleton, "animation", ui::at(toPoint).scale(scale).z(getLocalZOrder()));
}

void ActiveObject_arrow::startMove(Vec2 from, Vec2 to) {
    const bool leftwards = to.x < from.x;
    const float heading = bearing(from, to);
    // The flatter the shot, the more the arrow turns. Level to the right, the tilt is 45: it
    // starts at -45, nose up, and two turns of 45 bring it to 45, nose down. Straight up, the tilt
    // is 0 and it doesn't turn.
    const float tilt = (45 - steepness(heading)) * (leftwards ? -1.0f : 1.0f);
    const float distance = from.distance(to);
    const float seconds = distance / kArrowSpeed;

    addImage("object_arrow.png", 1, from, Drawing::Smooth);
    // A leftward arrow is turned about half a circle, which would leave it upside down without the
    // flip.
    image->setFlippedY(leftwards);
    image->setRotation(heading - 90 - tilt);
    // The easing makes the turn slowest at the top of the arc, where the two halves meet.
    fly(image, to,
        act::spawn(act::jumpTo(seconds, to, distance / 4, 1),
                   act::sequence(act::easeSineOut(act::rotateBy(seconds / 2, tilt)),
                                 act::easeSineIn(act::rotateBy(seconds / 2, tilt)))));
}

void ActiveObject_frogShot::arrived(bool hit) {
    if (hit) showImpact("eff_hit_poison", 4);
}

void ActiveObject_cannon::startMove(Vec2 from, Vec2 to) {
    flyInArc("cannon_atkball_w.png", from, to, 600, from.distance(to) / 2);
    // Has to follow flyInArc, which creates the picture at kShotScale.
    image->setScale(4);
}

void ActiveObject_mushroomCannon::startMove(Vec2, Vec2 to) {
    // Ignores the shooter's place: it starts 400 above the target and takes half a second from
    // there, gaining speed.
    addImage("shot.png", kShotScale, to + Vec2{0, 400});
    fly(image, to, act::easeSineIn(act::moveTo(0.5f, to)));
}

void ActiveObject_mushroomCannon::arrived(bool hit) {
    if (hit) showImpact("eff_explosion_fire", 2);
}

void ActiveObject_DarkGoa::startMove(Vec2 from, Vec2 to) {
    addEffect("eff_skill_dark_ring", 4);
    effect->startAnimation("animation", true);
    effect->setPosition(from);
    const float heading = bearing(from, to);
    // A level flight to the right gives 0 and one straight up gives -45, so the ring leans only
    // half as far as its path.
    effect->setRotation(heading - 90 + steepness(heading));
    fly(effect, to, act::moveTo(from.distance(to) / 500, to));
}

void ActiveObject_shootingStar::startMove(Vec2 from, Vec2) {
    addEffect("effect_meteor", 1);
    // The meteor isn't moved: its animation plays at the first point, and the second is ignored.
    effect->setPosition(from);
    effect->startAnimation("animation", false);
}

void ActiveObject_shootingStar::setEffect() {
    if (!fireOnce()) return;
    hitOneTarget(damage, false);
    removeFromParent();
}

void Activeobject_Lightning::startMove(Vec2 from, Vec2) {
    addEffect("eff_skill_lightning", 4);
    effect->setPosition(from);
    effect->startAnimation("animation1", false);
}

void Activeobject_Lightning::animationEnd(const char* name) {
    if (std::string_view(name) == "animation1") {
        // The blow falls between the two animations. The shot stays until the second has ended,
        // and here fireOnce guards only the removal.
        setEffect();
        effect->startAnimation("animation2", false);
    } else if (fireOnce()) {
        removeFromParent();
    }
}

void Activeobject_Lightning::setEffect() {
    if (!targets) return;
    // Goes through a copy, so the list may change while its figures are being hit.
    for (Creature* figure : std::vector(*targets)) {
        if (figure->getDie()) continue;
        figure->setHit(damage, false, kFixedCritPercent);
        figure->startStun(kLightningStunSeconds);
    }
}

bool ActiveObject_Slimeattack::init() {
    addEffect("eff_shot_slime2", 1);
    effect->startAnimation("animation", false);
    return true;
}

void ActiveObject_Slimeattack::startMove(int slimeType, Vec2 from, Vec2 to) {
    effect->setPosition(from);
    // Types 0 to 2 use the skins slimeeff01 to slimeeff03; any other number keeps the skin already
    // set.
    if (slimeType >= 0 && slimeType < kSlimeTypes) effect->setSkin(formatText("slimeeff%02d", slimeType + 1));
    // Spine shows a new skin's pictures reliably only once the slots are reset, so this follows
    // setSkin.
    effect->skeleton->setToSetupPose();
    toPoint = to;
    if (to.x >= winSize().width / 2) effect->setScaleX(-1);
}

void ActiveObject_Slimeattack::setEffect() {
    if (!fireOnce()) return;
    const float middle = winSize().width / 2;
    if (targets) {
        for (Creature* figure : *targets)
            if ((figure->getPositionX() > middle) == (toPoint.x > middle))
                figure->setHit(damage, false, kFixedCritPercent);
    }
    removeFromParent();
}
