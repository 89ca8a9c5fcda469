#pragma once

#include "framework/Delegates.h"
#include "platform/engine/Node.h"
#include "restaurant/StreetRules.h"

class Spines;

/// A critter in the street, which places itself and waits to be caught. Each kind is a class of its own.
class Animals : public Node, public SpinesDelegate {
public:
    /// The critter of that CritterKind; null for any other number.
    static Animals* createOfKind(int kind);

    /// 1 faces right, 0 left.
    virtual void setDirection(int direction);
    void animationEnd(const char* name) override;
    /// Counts the catch for its quest, and leaves with a last animation.
    virtual void gainItem();
    int ingredient() const;

protected:
    /// The set-up of one kind: its figure, its place and its way of moving.
    bool initAs(int kind);

private:
    void patrol(float distance, float seconds);

    int direction = 1;
    Spines* figure = nullptr;
    int kind = 0;
};

template <int Kind>
class AnimalOfKind : public Animals {
public:
    bool init() override { return initAs(Kind); }
};

class Animal_bat final : public AnimalOfKind<CritterKind::Bat> {};
class Animal_greenOnion final : public AnimalOfKind<CritterKind::GreenOnion> {};
class Animal_ghost final : public AnimalOfKind<CritterKind::Ghost> {};
class Animal_pumpkin final : public AnimalOfKind<CritterKind::Pumpkin> {};
class Animal_gosari final : public AnimalOfKind<CritterKind::Gosari> {};
class Animal_marshmello final : public AnimalOfKind<CritterKind::Marshmallow> {};
class Animal_mint final : public AnimalOfKind<CritterKind::Mint> {};
class Animal_honeyball final : public AnimalOfKind<CritterKind::Honeyball> {};
class Animal_bori final : public AnimalOfKind<CritterKind::Barley> {};
class Animal_chicken final : public AnimalOfKind<CritterKind::Chicken> {};
class Animal_strawberry final : public AnimalOfKind<CritterKind::Strawberry> {};
class Animal_watermelon final : public AnimalOfKind<CritterKind::Watermelon> {};
