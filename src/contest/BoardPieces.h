// The parts of the drop board that have a body. Each body's user data is its picture, which the board keeps
// in place. The board's world owns the bodies.
#pragma once

#include "platform/engine/Sprite.h"

#include <box2d/box2d.h>

constexpr float kPointsPerMetre = 32;
/// Box2D turns counter-clockwise in radians, a picture clockwise in degrees.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kPointsPerMetre;
}

/// Moves and turns every picture to where its body is.
void placePictures(b2World& world);
/// A bouncy line that has no picture, from and to places in metres.
void addWall(b2World& world, b2Vec2 from, b2Vec2 to);

/// A slide.
class GroundObject : public Node {
public:
    /// The angle is counter-clockwise.
    void setBody(b2World& world, Vec2 position, float angleDegrees);
};

enum class BoardSide { Left = 0, Right = 1 };

/// A lever that points to the middle of the board. It hangs 20 degrees down at rest and swings to 50 up.
class Flipper : public Node {
public:
    void setBody(BoardSide side, b2World& world, Vec2 pivot);
    void onFlipper();
    void offFlipper();

private:
    b2RevoluteJoint* joint = nullptr;
    float inward = 1; ///< The sign of x from the pivot to the tip.
};

class IngredientBall : public Node {
public:
    /// Takes a DropKind and the boss's level.
    void setItem(b2World& world, Vec2 position, int kind, int level);
    /// Counts the ball's age up to its lifetime, which the board ends it at.
    void updateSec(float dt);

    static constexpr float kLifeSeconds = 10;

    b2Body* body = nullptr;
    int value = 0;
    float age = 0; ///< Whole seconds.
};
