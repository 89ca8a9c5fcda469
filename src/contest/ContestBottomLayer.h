#pragma once

#include "contest/BoardPieces.h"
#include "contest/MatchRules.h"
#include "framework/CommonLayer.h"

enum class BoardState {
    Idle = 0,
    Dropping = 1,
    Draining = 2, ///< Time is over: only bonus balls still leave the pipes.
    Drained = 3,
};

/// What the board tells its delegate.
namespace BoardReport {
enum : int { BallScored = 0, Drained = 1 };
}

/// The lower half of a match. Two pipes take turns to release the boss's drops as balls, which roll over two
/// flippers into the pot.
class ContestBottomLayer : public CommonLayer {
public:
    ContestBottomLayer(DropQueues& queues, ContestBottomLayerDelegate& delegate)
        : queues(queues), delegate(delegate) {}

    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// The flippers answer every touch, before play starts and after it ends as well.
    void setTouchEnabled(bool) override {}

    void setBottomState(BoardState newState);
    void setDropTime(float seconds) { dropInterval = seconds; }
    /// Oldest first.
    const std::vector<IngredientBall*>& getBalls() const { return balls; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    void setWorld();
    void addFirstGameHint();
    void addFlipper();
    Flipper* flipperAt(Vec2 location) const;
    void stepPipes(float dt);
    void dropItem(bool left);
    void removeOneBall();
    void score(const IngredientBall& ball);

    DropQueues& queues;
    ContestBottomLayerDelegate& delegate;
    b2World world{{0, -10}};
    Node* board = nullptr;
    std::vector<IngredientBall*> balls;
    BoardState state = BoardState::Idle;
    float dropInterval = 0.7f;
    float dropTimer = 0;
    bool leftIsNext = false;
};
