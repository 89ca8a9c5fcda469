/*
 * Runs the physics board of a match. Each update steps the world, lets the pipes release a ball if
 * one is due, moves the pictures to their bodies and takes away at most one finished ball. Drops
 * come from queues held by reference, and scores and the end of draining go back through the
 * delegate. The pipes work in the Dropping and Draining states alone, while physics and flippers
 * run in any state. Draining turns into Drained once both queues and the board are empty.
 */
#include "contest/ContestBottomLayer.h"

#include "contest/BodyOutlines.h"
#include "framework/Effects.h"
#include "framework/Figures.h"
#include "state/SettingKeys.h"
#include "text/contest.h"

#include <algorithm>

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
/// The walls reach from the top of the screen to 100 points below the board.
constexpr float kWallBottomMetres = -3.125f;
constexpr float kPipeFromEdge = 50;
constexpr float kPivotFromEdge = 140;
/// A ball scores below this height, wherever it is.
constexpr float kPotRim = 100;

Vec2 placeOf(const IngredientBall& ball) {
    return toPoints(ball.body->GetPosition());
}

bool isInPot(const IngredientBall& ball) {
    return placeOf(ball).y < kPotRim;
}

// A ball is finished in the pot, above the top of the screen or at the end of its lifetime. The
// last two score nothing unless it is also in the pot.
bool isDone(const IngredientBall* ball) {
    return isInPot(*ball) || placeOf(*ball).y > winSize().height || ball->age >= IngredientBall::kLifeSeconds;
}

/// A picture that reaches outwards from `fromEdge` inside the right edge, and its mirror image on the left.
void addAtBothEdges(Node* parent, const char* picture, float fromEdge, float y, int z) {
    // The negative scale flips the picture about its left-hand anchor, so with fromEdge 100 it
    // covers x from 100 down towards the edge.
    ui::addSprite(parent, picture, ui::at(fromEdge, y).anchor(Anchor::BottomLeft).z(z))->setScaleX(-1);
    ui::addSprite(parent, picture, ui::at(winSize().width - fromEdge, y).anchor(Anchor::BottomLeft).z(z));
}

} // namespace

bool ContestBottomLayer::init() {
    if (!CommonLayer::init()) return false;
    // Slides, flippers and balls are added to this group, so it has to exist before setWorld and
    // addFlipper.
    board = ui::addGroup(this, ui::Place().z(1));
    setWorld();
    addFlipper();
    // Puts the pictures in place before the first update.
    placePictures(world);
    scheduleUpdate();
    return true;
}

void ContestBottomLayer::setWorld() {
    const auto [width, height] = winSize();
    const float top = contest::boardTop();
    ui::addSprite(this, "bg_ct_bot.png", ui::at(width / 2, top).anchor(Anchor::Top));
    addFirstGameHint();

    for (const float x : {0.f, width})
        addWall(world, toMetres({x, height}), {x / kPointsPerMetre, kWallBottomMetres});
    // Half of the 718 points, turned by 30 degrees, spans about 311 across and 180 down, so the
    // inner end lies near x 111 and 230 below the top, just short of the flipper's pivot at 140.
    ui::add(board, create<GroundObject>())->setBody(world, {-200, top - 50}, -30);
    ui::add(board, create<GroundObject>())->setBody(world, {width + 200, top - 50}, 30);

    addAtBothEdges(board, "ui_ct_pipe.png", 100, top - 100, 2);
    addAtBothEdges(board, "ui_ct_wall.png", 20, 0, 1);
    ui::addSprite(board, "ui_ct_pot.png", ui::at(width / 2, -2).anchor(Anchor::Bottom).z(2));
}

void ContestBottomLayer::addFirstGameHint() {
    Settings* settings = Settings::getInstance();
    if (settings->getBool(SettingKey::ContestGameSeen)) return;
    settings->setBool(SettingKey::ContestGameSeen, true);

    const Vec2 top{winSize().width / 2, contest::boardTop()};
    ui::addLabel(this, Text::ContestFlipperHint, ui::text(22, Colors::Blush), top - Vec2{0, 110});
    for (const int side : {-1, 1})
        ui::addSprite(this, "ui_ct_tuto_game04.png", ui::at(top + Vec2{170 * side, -180}).scale(0.5f))
            ->setFlippedX(side > 0);
}

void ContestBottomLayer::addFlipper() {
    for (const BoardSide side : {BoardSide::Left, BoardSide::Right}) {
        const float x = side == BoardSide::Left ? kPivotFromEdge : winSize().width - kPivotFromEdge;
        // The side doubles as the tag by which flipperAt finds the flipper.
        ui::add(board, create<Flipper>(), ui::Place().z(1).tag(static_cast<int>(side)))
            ->setBody(side, world, {x, contest::boardTop() - 250});
    }
}

Flipper* ContestBottomLayer::flipperAt(Vec2 location) const {
    const bool left = convertToNodeSpace(location).x < winSize().width / 2;
    return board->getChildByTag<Flipper>(static_cast<int>(left ? BoardSide::Left : BoardSide::Right));
}

bool ContestBottomLayer::onTouchBegan(const Touch& touch) {
    if (Flipper* flipper = flipperAt(touch.location)) flipper->onFlipper();
    return true;
}

// A finger that slides to the other half leaves its own flipper up.
void ContestBottomLayer::onTouchEnded(const Touch& touch) {
    if (Flipper* flipper = flipperAt(touch.location)) flipper->offFlipper();
}

void ContestBottomLayer::onTouchCancelled(const Touch& touch) {
    // Uses the place where the touch began, so the flipper that it raised is the one that sinks.
    if (Flipper* flipper = flipperAt(touch.startLocation)) flipper->offFlipper();
}

void ContestBottomLayer::setBottomState(BoardState newState) {
    state = newState;
    if (state == BoardState::Drained) delegate.ContestBottomCallback(BoardReport::Drained, 0);
}

void ContestBottomLayer::update(float dt) {
    world.Step(dt, kVelocityIterations, kPositionIterations);
    if (state == BoardState::Dropping || state == BoardState::Draining) stepPipes(dt);
    placePictures(world);
    removeOneBall();
}

void ContestBottomLayer::stepPipes(float dt) {
    dropTimer += dt;
    if (dropTimer > dropInterval) {
        // One timer serves both pipes: at an interval of 0.7 seconds each pipe gets a turn about
        // every 1.4.
        dropTimer = 0;
        // Passes the old value on and flips the flag, so the right pipe goes first. An empty queue
        // still uses up its turn.
        dropItem(std::exchange(leftIsNext, !leftIsNext));
    }
    if (state == BoardState::Draining && queues.left.empty() && queues.right.empty() && balls.empty())
        setBottomState(BoardState::Drained);
}

void ContestBottomLayer::dropItem(bool left) {
    std::deque<contestDropData>& queue = left ? queues.left : queues.right;
    const auto spoils = [](const contestDropData& drop) {
        return drop.kind == DropKind::Ingredient || drop.kind == DropKind::Bad;
    };
    // Throws away ingredient and bad drops at the front in one go, and stops at a bonus or an
    // empty entry.
    while (state == BoardState::Draining && !queue.empty() && spoils(queue.front()))
        queue.pop_front();
    if (queue.empty()) return;
    const contestDropData drop = queue.front();
    queue.pop_front();
    // An empty entry costs the pipe its turn without a ball.
    if (drop.kind == DropKind::None) return;

    const Vec2 mouth{left ? kPipeFromEdge : winSize().width - kPipeFromEdge, contest::boardTop()};
    balls.push_back(ui::add(board, create<IngredientBall>()));
    // The ball's body is null until this call, and isDone reads it for every ball in the list.
    balls.back()->setItem(world, mouth, drop.kind, drop.level);
}

void ContestBottomLayer::removeOneBall() {
    // Takes the oldest finished ball; others wait for the next frame.
    const auto found = std::ranges::find_if(balls, isDone);
    if (found == balls.end()) return;
    IngredientBall* ball = *found;
    balls.erase(found);
    // Scoring reads the body's position, so it comes before DestroyBody. The body goes before the
    // node, because its user data points to a picture inside that node. Box2D forbids destroying
    // bodies during a step, and update calls this after it.
    if (isInPot(*ball)) score(*ball);
    world.DestroyBody(ball->body);
    ball->removeFromParent();
}

void ContestBottomLayer::score(const IngredientBall& ball) {
    const Vec2 place = placeOf(ball);
    delegate.ContestBottomCallback(BoardReport::BallScored, ball.value);
    const int z = ball.getLocalZOrder();
    Spines* splash = ui::addBurst(board, "eff_ui_tournament_blob", "animation", ui::at(place).z(z));
    if (place.x > winSize().width / 2) splash->setScaleX(-1);
    ui::add(board, create<ActionNumber>(), ui::at(place + Vec2{0, 50}).z(z))
        ->startAction(ball.value < 0 ? NumberKind::ScoreDown : NumberKind::ScoreUp, 0, ball.value);
}

// The background covers the outlines. Hide it to check the pictures against their bodies.
void ContestBottomLayer::draw(Renderer& renderer, const Affine& toWorld, Color) {
    // The walls run up to the top of the screen, so the outlines are cut off at the board's
    // height.
    renderer.pushClip({convertToWorldSpace({}), Size{winSize().width, contest::boardTop()}});
    drawBodyOutlines(world, renderer, toWorld);
    renderer.popClip();
}
