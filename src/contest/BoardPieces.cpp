#include "contest/BoardPieces.h"

#include "contest/MatchRules.h"
#include "framework/Icons.h"

namespace {

struct Material {
    float density;
    float restitution;
};
constexpr Material kWall{0, 0.5f};
constexpr Material kSlide{1, 0.1f};
constexpr Material kPivot{0, 0};
constexpr Material kLever{0.5f, 0.5f};
constexpr Material kBall{0.5f, 0};
constexpr float kFriction = 0.2f;

constexpr Vec2 kSlideHalfSize{359, 25};
constexpr float kBallRadius = 25;
constexpr float kPivotRadius = 2;
/// Of the left lever, from its pivot.
constexpr Vec2 kLeverCorners[] = {{0, 30}, {0, -30}, {122, -15}, {132, 0}, {122, 15}};
constexpr Vec2 kLeverAnchor{22.f / 27, 0.5f};
constexpr float kRaisedAngle = 50 * kRadiansPerDegree;
constexpr float kRestingAngle = 20 * kRadiansPerDegree;
constexpr float kSwingSpeed = 1200; // radians a second
constexpr float kSinkSpeed = 10;
constexpr float kMotorTorque = 2000;

b2Body* addBody(b2World& world, b2BodyType type, Vec2 position, const b2Shape& shape, Material material,
                Node* picture = nullptr) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(position);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(picture);
    b2Body* body = world.CreateBody(&definition);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = kFriction;
    fixture.restitution = material.restitution;
    body->CreateFixture(&fixture);
    return body;
}

b2CircleShape circleShape(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius / kPointsPerMetre;
    return shape;
}

b2PolygonShape leverShape(float inward) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : kLeverCorners)
        corners.push_back(toMetres({corner.x * inward, corner.y}));
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int32>(corners.size()));
    return shape;
}

Sprite* addBallPicture(Node* ball, Vec2 position, int kind) {
    const std::string look = kind == DropKind::Bad     ? "ball_03"
                             : kind == DropKind::Bonus ? "ball_02"
                                                       : "ball_01";
    Sprite* base = ui::addSprite(ball, look + "_a.png", ui::at(position).scale(0.6f));
    ui::addIcon(base, contest::randomDropItem(kind), ui::centerOf(base).z(1));
    ui::addSprite(base, look + "_b.png", ui::centerOf(base).z(2));
    if (kind == DropKind::Bonus)
        GameUtil::setBlendFunc(BlendType::Screen,
                               ui::addSprite(base, "ball_02_bgeff_screen.png", ui::centerOf(base).z(-1)));
    return base;
}

} // namespace

void placePictures(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        auto* picture = reinterpret_cast<Node*>(body->GetUserData().pointer);
        if (!picture) continue;
        picture->setPosition(toPoints(body->GetPosition()));
        picture->setRotation(-body->GetAngle() / kRadiansPerDegree);
    }
}

void addWall(b2World& world, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    addBody(world, b2_staticBody, {}, edge, kWall);
}

void GroundObject::setBody(b2World& world, Vec2 position, float angleDegrees) {
    const b2Vec2 half = toMetres(kSlideHalfSize);
    b2PolygonShape plank;
    plank.SetAsBox(half.x, half.y);
    addBody(world, b2_staticBody, position, plank, kSlide, ui::addSprite(this, "ui_ct_slide.png"))
        ->SetTransform(toMetres(position), angleDegrees * kRadiansPerDegree);
}

void Flipper::setBody(BoardSide side, b2World& world, Vec2 pivot) {
    const bool left = side == BoardSide::Left;
    inward = left ? 1 : -1;
    Sprite* picture = ui::addSprite(this, "ui_ct_lever.png", ui::Place().anchor(kLeverAnchor));
    picture->setScaleX(-inward);
    b2Body* pin = addBody(world, b2_staticBody, pivot, circleShape(kPivotRadius), kPivot);
    b2Body* lever = addBody(world, b2_dynamicBody, pivot, leverShape(inward), kLever, picture);

    // With the lever as the first body, the joint's angle is minus the lever's.
    b2RevoluteJointDef hinge;
    hinge.Initialize(lever, pin, toMetres(pivot));
    hinge.enableLimit = true;
    hinge.lowerAngle = left ? -kRaisedAngle : -kRestingAngle;
    hinge.upperAngle = left ? kRestingAngle : kRaisedAngle;
    hinge.enableMotor = true;
    hinge.maxMotorTorque = kMotorTorque;
    joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&hinge));
    offFlipper();
}

void Flipper::onFlipper() {
    joint->SetMotorSpeed(-inward * kSwingSpeed);
}

void Flipper::offFlipper() {
    joint->SetMotorSpeed(inward * kSinkSpeed);
}

void IngredientBall::setItem(b2World& world, Vec2 position, int kind, int level) {
    value = contest::ballValue(kind, level);
    body = addBody(world, b2_dynamicBody, position, circleShape(kBallRadius), kBall,
                   addBallPicture(this, position, kind));
    body->SetBullet(true);
    body->ApplyLinearImpulseToCenter({0, -10}, true);
    body->ApplyTorque(0.2f, true);
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
}
