#pragma once

#include "framework/Delegates.h"
#include "platform/engine/Node.h"

class Spines;

/// The base of every figure that stands and walks.
class Creature : public Node, public SpinesDelegate {
public:
    virtual void start_idle();
    virtual void start_walk();
    /// 1 faces right, 0 left.
    virtual void setDirection(int newDirection);
    virtual void moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed);
    virtual void moveEnd(bool removeAtEnd);
    /// Scales the body alone.
    void setScale(float scale);

    /// The body, made by the subclass.
    Spines* skeleton = nullptr;
    int direction = 0;
};
