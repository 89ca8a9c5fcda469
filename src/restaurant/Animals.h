#pragma once

#include "framework/Delegates.h"
#include "platform/engine/Node.h"

class Spines;

/// A critter in the street, which places itself and waits to be caught.
class Animals : public Node, public SpinesDelegate {
public:
    /// By CritterKind; the set-up fails for any other number.
    explicit Animals(int kind) : kind(kind) {}

    bool init() override;
    /// 1 faces right, 0 left.
    virtual void setDirection(int direction);
    void animationEnd(const char* name) override;
    /// Counts the catch for its quest, and leaves with a last animation.
    virtual void gainItem();
    int ingredient() const;

private:
    void patrol(float distance, float seconds);

    int kind;
    Spines* figure = nullptr;
};
