// What heroes and monsters throw at one another. `launch` (ActiveObject.h) sends them off.
#pragma once

#include "expedition/ActiveObject.h"

/// A picture that flies to its target and hits it.
class Projectile : public ActiveObject {
public:
    virtual void startMove(Vec2 from, Vec2 to) = 0;
    void setEffect() override;

protected:
    /// A monster's shot hits with its owner's attack at the time of arrival.
    virtual int hitValue() const { return owner ? owner->atk : 0; }
    /// Shows the impact.
    virtual void arrived(bool /*hit*/) {}

    /// The shots are pixel art, and stay crisp however far they are scaled up.
    enum class Drawing { PixelByPixel, Smooth };
    void addImage(const char* picture, float scale, Vec2 at, Drawing drawing = Drawing::PixelByPixel);
    /// Moves `body` and then has the effect.
    void fly(Node* body, Vec2 to, ActionPtr motion);
    void flyStraight(const char* picture, Vec2 from, Vec2 to, float speed);
    void flyInArc(const char* picture, Vec2 from, Vec2 to, float speed, float height);
    void showImpact(const char* skeleton, float scale);
};

class ActiveObject_arrow : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override;

private:
    int hitValue() const override { return damage; }
};

class ActiveObject_seed : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyStraight("seed.png", from, to, 800); }
};

class ActiveObject_coinAttack : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyStraight("coinattack.png", from, to, 800); }
};

class Activeobject_HeartAttack : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyStraight("bullet_heart.png", from, to, 400); }
};

class ActiveObject_frogShot : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyStraight("shot_10110040.png", from, to, 800); }

private:
    void arrived(bool hit) override;
};

class ActiveObject_cannon : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override;
};

class ActiveObject_Water : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyInArc("bullet_water08.png", from, to, 500, to.y + 200); }
};

class ActiveObject_BlackWater : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyInArc("shot_10110038.png", from, to, 500, to.y + 200); }
};

class ActiveObject_Dynamite : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override { flyInArc("shot_10110038.png", from, to, 400, to.y + 100); }

private:
    void arrived(bool /*hit*/) override { showImpact("eff_skill_explosion", 1); }
};

/// Falls out of the sky.
class ActiveObject_mushroomCannon : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override;

private:
    void arrived(bool hit) override;
};

/// The dark ring.
class ActiveObject_DarkGoa : public Projectile {
public:
    void startMove(Vec2 from, Vec2 to) override;
};

/// The meteor: hits when its animation ends, and never critically.
class ActiveObject_shootingStar : public ActiveObject {
public:
    void startMove(Vec2 from, Vec2 to);
    void animationEnd(const char* /*name*/) override { setEffect(); }
    void setEffect() override;
};

/// Hits and stuns every opponent.
class Activeobject_Lightning : public ActiveObject {
public:
    void startMove(Vec2 from, Vec2 to);
    void animationEnd(const char* name) override;
    void setEffect() override;
};

/// The contest boss's shot: hits all targets in that half of the screen in which it lands. It needs only
/// `setTarget` and `setDamage`.
class ActiveObject_Slimeattack : public ActiveObject {
public:
    bool init() override;
    void startMove(int slimeType, Vec2 from, Vec2 to);
    void animationEnd(const char* /*name*/) override { setEffect(); }
    void setEffect() override;
};
