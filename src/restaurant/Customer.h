#pragma once

#include "expedition/Creature.h"
#include "restaurant/VisitorRules.h"

class Sprite;

enum class CustomerEmotion { Smile = 0, Sleep = 1, Surprise = 2, Cry = 3, Angry = 4, Happy = 5 };

/// A visitor of the truck: a villager or a hero who picks a dish, walks to its stand and reports a
/// CustomerCode there. Left alone after `setCustomer`, it is a villager's standing portrait.
class Customer : public Creature {
public:
    /// Where visitors come from and go to, on the street layer.
    static constexpr Vec2 kEntrance{-20, 0};

    void start_idle() override;
    void start_walk() override;
    void moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed) override;
    void moveEnd(bool removeAtEnd) override;
    virtual void setCustomer(int npcId, float scale);
    /// A moment's pause at the stand before ordering.
    virtual void moveDelay();

    void setFeverHero(int heroId);
    /// Picks a dish of today's menu; false when it is empty.
    bool setQuest();
    void startVisit(int lineIndex);
    Vec2 getLineUpPostion(int lineIndex) const;
    void startLeave();
    void startEmotion(CustomerEmotion emotion);
    /// A hero's id for a hero.
    int getNpcId() const { return npcId; }
    bool isHero() const { return hero; }

    CustomerDelegate* delegate = nullptr;
    /// The street's end, from which the stands are measured.
    float lineBaseX = 0;
    Sale order;
    // Above the head, and hidden until a screen shows them.
    Sprite* questBox = nullptr;
    Spines* questMark = nullptr;

private:
    void build(const char* body, const std::string& skin, float scale);
    void restartRevisitWait();
    void giveUp();
    void report(int code);
    const char* idleAnimation() const { return hero ? "idle1" : "idle"; }
    const char* walkAnimation() const { return hero ? "walk1" : "walk"; }

    int npcId = 0;
    bool hero = false;
    int reorderCount = 0;
    Spines* face = nullptr;
};
