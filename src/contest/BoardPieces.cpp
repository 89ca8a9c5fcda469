/*
 * Builds the Box2D bodies of the walls, slides, levers and balls and ties them to their pictures.
 * Each kind goes through addBody, which turns points into metres and stores the picture in the
 * body's user data. Once the world has been stepped, placePictures follows those pointers back and
 * copies place and angle to the pictures. It writes board points into nodes that are children of a
 * piece, so the pieces themselves have to stay at the board's origin. A Flipper needs setBody
 * before onFlipper or offFlipper, which use its joint.
 */
#include "contest/BoardPieces.h"

#include "contest/MatchRules.h"
#include "framework/Icons.h"

namespace {

struct Material {
    float density;
    float restitution;
};
// Box2D takes the larger restitution of two touching fixtures, so a ball with 0 still rebounds
// with 0.5 from walls and levers and with 0.1 from slides. Density has no effect on the static
// walls, slides and pivots.
constexpr Material kWall{0, 0.5f};
constexpr Material kSlide{1, 0.1f};
constexpr Material kPivot{0, 0};
constexpr Material kLever{0.5f, 0.5f};
constexpr Material kBall{0.5f, 0};
constexpr float kFriction = 0.2f;

// Sizes in metres.
/// 718 by 50 points.
const b2Vec2 kSlideCorners[] = {
    {-11.21875f, 0.78125f}, {-11.21875f, -0.78125f}, {11.21875f, -0.78125f}, {11.21875f, 0.78125f}};
/// 25 points.
constexpr float kBallRadius = 0.78125f;
constexpr float kPivotRadius = 0.0625f;
/// From the pivot: 132 points long, 60 thick at the pivot and 30 at the tip.
const b2Vec2 kLeftLever[] = {
    {0, 0.9375f}, {0, -0.9375f}, {3.8125f, -0.46875f}, {4.125f, 0}, {3.8125f, 0.46875f}};
const b2Vec2 kRightLever[] = {
    {0, 0.9375f}, {-3.8125f, 0.46875f}, {-4.125f, 0}, {-3.8125f, -0.46875f}, {0, -0.9375f}};
/// 22/27 of the picture's width, where its pivot is.
constexpr Vec2 kLeverAnchor{0.8148148f, 0.5f};
/// 50 and 20 degrees.
constexpr float kRaisedAngle = 0.87266463f;
constexpr float kRestingAngle = 0.34906587f;
constexpr float kSwingSpeed = 1200; // radians a second
constexpr float kSinkSpeed = 10;
constexpr float kMotorTorque = 2000;

// CreateBody copies the definition and CreateFixture clones the shape, so both may be temporaries.
// The body starts at angle 0, and placePictures passes it by if the picture is null.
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
    shape.m_radius = radius;
    return shape;
}

template <std::size_t N>
b2PolygonShape polygonShape(const b2Vec2 (&corners)[N]) {
    b2PolygonShape shape;
    shape.Set(corners, static_cast<int32>(N));
    return shape;
}

// The body moves the returned base; the icon and the other layers are its children and ride along.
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
        picture->setRotation(-kRadiansToDegrees * body->GetAngle());
    }
}

void addWall(b2World& world, b2Vec2 from, b2Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    addBody(world, b2_staticBody, {}, edge, kWall);
}

void GroundObject::setBody(b2World& world, Vec2 position, float angleDegrees) {
    addBody(world, b2_staticBody, position, polygonShape(kSlideCorners), kSlide,
            ui::addSprite(this, "ui_ct_slide.png"))
        ->SetTransform(toMetres(position), angleDegrees * kDegreesToRadians);
}

void Flipper::setBody(BoardSide side, b2World& world, Vec2 pivot) {
    const bool left = side == BoardSide::Left;
    inward = left ? 1 : -1;
    Sprite* picture = ui::addSprite(this, "ui_ct_lever.png", ui::Place().anchor(kLeverAnchor));
    picture->setScaleX(-inward);
    // The fixed half of the hinge. It overlaps the lever, but joined bodies do not collide unless
    // the joint asks for it.
    b2Body* pin = addBody(world, b2_staticBody, pivot, circleShape(kPivotRadius), kPivot);
    b2Body* lever =
        addBody(world, b2_dynamicBody, pivot, polygonShape(left ? kLeftLever : kRightLever), kLever, picture);

    // With the lever as the first body, the joint's angle is minus the lever's.
    b2RevoluteJointDef hinge;
    hinge.Initialize(lever, pin, toMetres(pivot));
    hinge.enableLimit = true;
    // The left lever rises counter-clockwise, to +50 degrees, which is a joint angle of -50, and
    // rests at -20, a joint angle of +20. The right lever is its mirror image, so the two limits
    // swap and change sign.
    hinge.lowerAngle = left ? -kRaisedAngle : -kRestingAngle;
    hinge.upperAngle = left ? kRestingAngle : kRaisedAngle;
    hinge.enableMotor = true;
    hinge.maxMotorTorque = kMotorTorque;
    joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&hinge));
    offFlipper();
}

// For the left lever the speed is -1200, which lowers the joint's angle and so lifts the tip. The
// motor keeps pressing against the limit until offFlipper reverses it.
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
    // Continuous collision, so that a fast ball does not pass through a moving lever between two
    // steps.
    body->SetBullet(true);
    // The ball's mass is 0.5 * pi * 0.78125^2, about 0.96, so this adds roughly 10.4 metres a
    // second downwards.
    body->ApplyLinearImpulseToCenter({0, -10}, true);
    body->ApplyTorque(0.2f, true);
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
}

void IngredientBall::updateSec(float dt) {
    age += dt;
    if (age >= kLifeSeconds) unschedule("updateSec");
}
