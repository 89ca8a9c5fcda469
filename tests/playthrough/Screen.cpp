/*
 * Finds nodes in the running scene and turns them into taps and drags. The lookups rest on search,
 * which walks the shown nodes, and await repeats a lookup until it succeeds or throws a
 * ScriptError. The taps end in tap(Vec2), which waits out a blackout and then rests for the shared
 * pace, while tap(Node&) first scrolls the list around its target. goTo builds on closeAll, and
 * closeAll on followAlong, so that a change of screen starts with no talk, spotlight or popup in
 * the way.
 */
#include "playthrough/Screen.h"

#include "driver/Script.h"
#include "framework/DialogueLayer.h"
#include "framework/HightlightLayer.h"
#include "framework/OpenEventPopup.h"
#include "framework/ScrollLayer.h"
#include "kitchen/GameBottom_Cook.h"
#include "restaurant/GameLayer.h"
#include "restaurant/GameScene.h"
#include "restaurant/StreetLayout.h"
#include "state/TextData.h"
#include "support/Hands.h"
#include "text/common.h"
#include "text/restaurant.h"

#include <algorithm>

namespace screen {
namespace {

constexpr int kMostTries = 200;
constexpr float kListMargin = 25;
constexpr float kTopBarHeight = 60;
constexpr float kBottomButtonsHeight = 190;
constexpr float kShortestDrag = 80;
constexpr double kLongestBlackout = 3;
constexpr double kRestBeforeRelease = 0.1;

double g_pace = 1;

ScrollLayer* listAround(const Node& node) {
    for (Node* parent = node.getParent(); parent; parent = parent->getParent())
        if (auto* list = dynamic_cast<ScrollLayer*>(parent)) return list;
    return nullptr;
}

/// How far to drag, along one axis, to bring `place` between `low` and `high`.
float dragNeeded(float place, float low, float high) {
    if (place >= low && place <= high) return 0;
    // Aims for the middle of the range, but by no more than the range's length and no less than
    // kShortestDrag. Between 100 and 500, a place at 520 needs -220, while one at 1500 gets -400
    // and takes further drags.
    const float wanted = (low + high) / 2 - place;
    return std::copysign(std::max(std::min(std::abs(wanted), high - low), kShortestDrag), wanted);
}

void scrollTo(const Handle<Node>& node) {
    const Handle<ScrollLayer> list = listAround(*node.get());
    // A node outside any list is left where it is. Both handles are tested on each turn, since the
    // node or its list may be gone after a wait.
    for (int tries = 0; node && list && tries < kMostTries; ++tries) {
        const Rect view = list->getWorldBox();
        // The part of the list that counts as reachable also leaves out the strips under the top
        // bar and the bottom buttons, where a tap would hit something else.
        const Vec2 low{view.x + kListMargin, std::max(view.y + kListMargin, kBottomButtonsHeight)};
        const Vec2 high{view.x + view.width - kListMargin,
                        std::min(view.y + view.height - kListMargin, winSize().height - kTopBarHeight)};
        const Vec2 place = node->getWorldBox().center();
        const Size content = list->contentLayer->getContentSize();
        // An axis along which the whole content fits the list is not dragged.
        const Vec2 way{content.width > list->getWidth() ? dragNeeded(place.x, low.x, high.x) : 0,
                       content.height > list->getHeight() ? dragNeeded(place.y, low.y, high.y) : 0};
        if (way == Vec2{}) return;
        // Centres the drag in the reachable part: between 100 and 500, a way of -200 runs from 400
        // to 200.
        const Vec2 from = (low + high - way) / 2;
        hands::drag(from, from + way, kRestBeforeRelease);
        hands::wait(0.6);
        if (node && node->getWorldBox().center().distance(place) < 1) return; // The list's end.
    }
}

bool isDimmingPopup(Node& node) {
    const auto* popup = dynamic_cast<CommonPopup*>(&node);
    return popup && popup->backLayer && popup->backLayer->isVisible();
}

bool followOneStep() {
    const auto* spotlight = find<HightlightLayer>();
    // A spotlight goes before a talk and is tapped at its target. One that does not take touches
    // yet is passed over.
    if (spotlight && spotlight->isTouchEnabled()) {
        tap(spotlight->getTargetPos());
        return true;
    }
    if (!find<DialogueLayer>() && !find<OpenEventPopup>()) return false;
    tap(winSize().center());
    return true;
}

} // namespace

void setPace(double seconds) {
    g_pace = seconds;
}

Node& scene() {
    return *Director::getInstance()->getRunningScene();
}

// Children are tried from last to first and before their parent, since later ones are drawn on
// top. A hidden node rules out everything below it.
Node* search(Node& root, const std::function<bool(Node&)>& test) {
    if (!root.isVisible()) return nullptr;
    const std::vector<Node*> children = root.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* found = search(**child, test)) return found;
    return test(root) ? &root : nullptr;
}

Node& await(const std::function<Node*()>& look, const std::string& what, double seconds) {
    Node* found = nullptr;
    // Nothing is looked up while the screen fades, so a node of the scene that is going away is
    // not returned.
    if (!hands::waitUntil([&] { return !Director::getInstance()->isFading() && (found = look()); }, seconds))
        throw ScriptError("the player cannot find " + what);
    return *found;
}

Node* findPicture(Node& root, const std::string& picture) {
    return search(root, [&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->getTexture() && sprite->getTexture()->name() == picture;
    });
}

Node* findRow(Node& root, int tag) {
    return search(root, [tag](Node& node) {
        // A row must lie directly in its list's content layer; the same tag deeper inside a row or
        // elsewhere does not count.
        const ScrollLayer* list = node.getTag() == tag ? listAround(node) : nullptr;
        return list && node.getParent() == list->contentLayer;
    });
}

Node& row(Node& root, int tag) {
    Node* found = findRow(root, tag);
    if (!found) throw ScriptError(formatText("%s has no row %d", hands::className(root), tag));
    return *found;
}

// The wait for the blackout is limited, and the tap is made even if it lasts longer.
void tap(Vec2 point) {
    // The street goes dark for a moment when a festival ends.
    hands::waitUntil([] { return !find<LayerColor>(scene(), RestaurantTag::Fade); }, kLongestBlackout);
    hands::tap(point);
    hands::wait(g_pace);
}

void tap(Node& node) {
    const Handle<Node> target = &node;
    scrollTo(target);
    // Scrolling takes time, and a target that has vanished meanwhile is not tapped.
    if (target) tap(target->getWorldBox().center());
}

void tapPicture(Node& root, const std::string& picture) {
    const Handle<Node> within = &root;
    tap(await([&] { return within ? findPicture(root, picture) : nullptr; }, picture));
}

void tapPicture(const std::string& picture) {
    tap(await([&] { return findPicture(scene(), picture); }, picture));
}

// Looks just once and needs the whole label to match, so `root` must already show its content. The
// label may be scrolled off, as the tap brings it into view.
void tapText(Node& root, int textId) {
    const std::string text = tr(textId);
    Node* label = search(root, [&](Node& node) {
        const auto* words = dynamic_cast<Label*>(&node);
        return words && words->getString() == text;
    });
    if (!label) throw ScriptError(hands::className(root) + " has no \"" + text + '"');
    tap(*label);
}

// Waits for the label to appear, but taps its place without scrolling.
void tapText(const std::string& text) {
    tap(await([&] { return hands::findLabel(text); }, '"' + text + '"').getWorldBox().center());
}

void tapText(int textId) {
    tapText(tr(textId));
}

void tapInStreet(Node& figure, float height) {
    constexpr float kLeftmost = 60;
    constexpr float kRightmost = 520;
    constexpr int kMostDrags = 4;
    const Handle<Node> target = &figure;
    const float sky = winSize().height - 200;
    for (int drags = 0; target && drags < kMostDrags; ++drags) {
        // The figure's place is read anew for each drag. At x = 700 the way is 290 - 700 = -410,
        // so the drag runs from 495 to 85.
        const float way = dragNeeded(target->convertToWorldSpace({}).x, kLeftmost, kRightmost);
        if (way == 0) break;
        const float from = (kLeftmost + kRightmost - way) / 2;
        hands::drag({from, sky}, {from + way, sky});
        hands::wait(g_pace);
    }
    if (target) tap(target->convertToWorldSpace({}) + Vec2{0, height});
}

void followAlong() {
    for (int steps = 0; followOneStep(); ++steps)
        if (steps == kMostTries) throw ScriptError("a talk or a lesson has no end");
}

void closeAll() {
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Comes first on each turn, because closing a popup can bring up a talk that has to be
        // read before the next one is closed.
        followAlong();
        if (!search(scene(), isDimmingPopup)) return;
        if (const Label* decline = hands::findLabel(tr(Text::LetItGo)))
            hands::tap(decline); // A tap meant for a critter has hit the balloon.
        else
            hands::back();
        hands::wait(g_pace);
    }
    throw ScriptError(hands::className(*search(scene(), isDimmingPopup)) + " cannot be closed");
}

void goTo(GameState state) {
    closeAll();
    GameScene& game = await<GameScene>();
    if (auto* cookPanel = find<GameBottom_Cook>()) {
        // The cook panel is closed here by its own button. The lower half of the screen and the
        // MenuItem type tell that button from other nodes with the same picture.
        const auto isClose = [](Node& node) {
            return node.getWorldBox().center().y < winSize().height / 2 && dynamic_cast<MenuItem*>(&node) &&
                   findPicture(node, "button_close.png");
        };
        tap(await([&] { return search(*cookPanel, isClose); }, "the cook panel's close button"));
    }
    if (game.getGameState() != state) {
        tapText(state == GameState::Village   ? Text::Village
                : state == GameState::Dungeon ? Text::Dungeon
                                              : Text::Truck);
        // The new screen may greet the player with a talk or a popup of its own.
        closeAll();
        if (game.getGameState() != state) throw ScriptError("the screen does not change");
    }
    if (state == GameState::Restaurant && game.restaurant->getBotStat() != BottomPanel::Kitchen)
        tapText(Text::Kitchen);
}

} // namespace screen
