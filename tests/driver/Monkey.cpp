// A player without a plan. It prefers what it has touched least, which takes it deep into the popups.
#include "driver/Commands.h"
#include "driver/Watchdog.h"
#include "framework/HightlightLayer.h"
#include "framework/Spines.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "state/TextData.h"
#include "support/Hands.h"
#include "text/shell.h"

#include <fmt/format.h>

#include <random>
#include <set>

namespace {

// In seconds, from one second to eight days, for beAway().
constexpr double kAbsences[] = {1, 20, 300, 1900, 4 * 3600, 25 * 3600, 8 * 24 * 3600};
// Awkward input for text fields: a lone space, printf conversions, path and quoting characters, a
// negative number, multi-byte characters, and a text wide enough to overflow its box. The bytes ff
// c3 are not valid UTF-8, as ff never occurs in it and c3 starts a sequence that is cut off.
constexpr const char* kTexts[] = {"a",
                                  "Dish Cart",
                                  " ",
                                  "%s%n%d",
                                  "../$#[]",
                                  "\"\\'",
                                  "-100",
                                  "食堂の車",
                                  "🍳🍳",
                                  "\xff\xc3",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
/// After so many actions under popups, the monkey mostly presses the back key.
constexpr int kPatienceWithPopups = 250;
// Drawing follows the first, fifth, ninth action and so on, so that rendering code runs too
// without slowing down each step.
constexpr int kActionsPerDrawing = 4;

/// What may be touched, by kind.
struct Targets {
    // These are borrowed pointers into the scene. They hold until the game next steps, since a tap
    // may close the popup that owns them.
    std::vector<Node*> buttons;
    std::vector<Node*> pictures;
    std::vector<Node*> figures;
    const HightlightLayer* spotlight = nullptr;
};

// A node counts as within itself. The climb ends at the ancestor or, past the root, at null, which
// the return turns into false.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor)
        node = node->getParent();
    return node;
}

/// Only what belongs to the topmost popup, if there is one.
Targets findTargets(bool underPopupsToo) {
    Targets targets;
    const Node* popup = nullptr;
    for (Layer* layer : shownLayers()) {
        if (!isPopup(layer)) continue;
        popup = layer;
        // Overwritten for each popup, so the spotlight is set only if the last popup in the list
        // is one. A popup opened above a spotlight clears it.
        targets.spotlight = dynamic_cast<HightlightLayer*>(layer);
    }
    // A null popup switches the filter below off. A dialog in the overlay does so as well, because
    // it is not part of the scene's popup.
    if (underPopupsToo || Director::getInstance()->getOverlay()->getChildrenCount() > 0) popup = nullptr;
    for (Node* node : hands::visibleNodes()) {
        if (popup && !isWithin(node, popup)) continue;
        if (dynamic_cast<MenuItem*>(node)) targets.buttons.push_back(node);
        if (dynamic_cast<Sprite*>(node)) targets.pictures.push_back(node);
    }
    if (Scene* scene = Director::getInstance()->getRunningScene(); scene && !popup)
        scene->walk([&](Node& node) {
            if (dynamic_cast<Spines*>(&node) && node.isShown()) targets.figures.push_back(&node);
        });
    return targets;
}

/// The same for a button or picture each time that its popup is opened.
std::string nameOf(const Node& node) {
    // The name is built from the class of the nearest CommonLayer (or the root), the tag and the
    // texture, never from an address. Nodes that agree in all three share one tally.
    const Node* owner = &node;
    while (owner->getParent() && !dynamic_cast<const CommonLayer*>(owner))
        owner = owner->getParent();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return fmt::format("{} {} {}", hands::className(*owner), node.getTag(),
                       sprite && sprite->getTexture() ? sprite->getTexture()->name() : "");
}

// The class of the last shown layer that is a popup or is no CommonPopup at all. A CommonPopup
// that isPopup() denies is passed over, and with nothing left the name is empty.
std::string topLayerName() {
    const std::vector<Layer*> layers = shownLayers();
    const auto top = std::find_if(layers.rbegin(), layers.rend(), [](const Layer* layer) {
        return isPopup(layer) || !dynamic_cast<const CommonPopup*>(layer);
    });
    return top == layers.rend() ? "" : hands::className(**top);
}

// How often a thing was tapped, and which layer was on top right after the latest of those taps.
struct Touched {
    int taps = 0;
    std::string ledTo;
};

// Its decisions are drawn from m_random in program order, so a seed repeats a run as long as the
// game answers alike. Adding, removing or reordering a draw changes everything that follows for
// that seed.
class Monkey {
public:
    Monkey(Application& application, uint32_t seed) : m_application(application), m_random(seed) {}

    void play(int actions) {
        int done = 0;
        // The game may ask to end before the actions are used up, so the line printed below gives
        // the number really done.
        for (; done < actions && !Director::getInstance()->isEndRequested(); ++done) {
            act();
            pause();
            if (done % kActionsPerDrawing == 0) Director::getInstance()->draw(m_renderer);
            m_watchdog.check();
        }
        fmt::print("monkey: {} actions in", done);
        for (const std::string& name : m_seen)
            fmt::print(" {}", name);
        fmt::print("\n");
    }

private:
    /// From 0 to `count` - 1, and the same with every standard library.
    size_t below(size_t count) { return m_random() % count; }
    // percent(8) is true for the draws 0 to 7 of 0 to 99.
    bool percent(size_t chance) { return below(100) < chance; }
    // The choices must not be empty, as below(0) would divide by zero. Callers with a list of
    // nodes check that first.
    const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    Vec2 anywhere() { return {below(winSize().width) * 1.f, below(winSize().height) * 1.f}; }

    void act() {
        for (const Layer* layer : shownLayers())
            m_seen.insert(hands::className(*layer));
        // Charged to the layer on top before the action. staleness() reads this tally to see where
        // the time went.
        ++m_actionsIn[topLayerName()];
        const bool hasDialog = Director::getInstance()->getOverlay()->getChildrenCount() > 0;
        // The question whether to quit is answered with the back key and not with a random tap,
        // because play() stops once an end is requested.
        if (hasDialog && hands::findLabel(tr(Text::QuitQuestion))) return back();
        // Seldom, or little of a run would be played by the player it began with.
        if (topLayerName() == "ConfirmPopup" && hands::findLabel("want to log out?") && percent(90))
            return back();
        if (m_watchdog.actionsSinceBareScreen() > kPatienceWithPopups && percent(40)) return back();
        if (Director::getInstance()->input().activeEditBox() && percent(40)) return type();

        // In 8 of 100 actions the things beneath the popup are offered too, to try whether they
        // are really covered.
        const Targets targets = findTargets(percent(8));
        if (targets.spotlight && percent(50)) return tap(targets.spotlight->getTargetPos(), "the spotlight");
        // Out of 1000: 450 buttons, 310 pictures, 60 figures, 60 anywhere, 60 drags, 18 back, 17
        // two fingers, 11 holds, 9 waits and 5 absences. With no figure about, a roll of 760 to
        // 819 falls through to the next test and becomes a tap anywhere.
        const size_t roll = below(1000);
        if (roll < 450) return tapOneOf(targets.buttons);
        if (roll < 760) return tapOneOf(targets.pictures);
        if (roll < 820 && !targets.figures.empty())
            return tap(oneOf(targets.figures)->convertToWorldSpace({0, 20}), "a figure");
        if (roll < 880) return tap(anywhere(), "anything");
        if (roll < 940) return drag(targets.pictures);
        if (roll < 958) return back();
        if (roll < 975) return tapWithTwoFingers(targets.buttons);
        if (roll < 986) return hold(targets.pictures);
        if (roll < 995) return wait();
        goAway();
    }

    /// Often none, so that taps fall into animations and between the steps of an operation.
    void pause() {
        // At most 0.24 seconds of game time.
        if (percent(45)) hands::wait(below(25) / 100.0);
    }

    Vec2 pointOn(const std::vector<Node*>& nodes) {
        return nodes.empty() ? anywhere() : oneOf(nodes)->getWorldBox().center();
    }

    /// Rises with the taps that it has had, and with the time spent where it led.
    int staleness(const Node& node) {
        // Three taps on a button whose layer has seen 60 actions give 3 + 60 / 25 = 5. Something
        // never tapped gives 0 and beats whatever has been tapped.
        constexpr int kActionsLikeOneTap = 25;
        const auto known = m_touched.find(nameOf(node));
        if (known == m_touched.end()) return 0;
        return known->second.taps + m_actionsIn[known->second.ledTo] / kActionsLikeOneTap;
    }

    void tapOneOf(const std::vector<Node*>& nodes) {
        if (nodes.empty()) return tap(anywhere(), "anything");
        const Node* chosen = oneOf(nodes);
        // Up to five rivals are drawn, and one wins only by being strictly less stale. One time in
        // six there is no rival, so even a well-worn button keeps its chance.
        for (size_t rivals = below(6); rivals > 0; --rivals)
            if (const Node* rival = oneOf(nodes); staleness(*rival) < staleness(*chosen)) chosen = rival;
        // The name and the point are taken before the tap, which runs the game and may destroy the
        // chosen node.
        const std::string name = nameOf(*chosen);
        const Vec2 point = chosen->getWorldBox().center();
        tap(point, name);
        ++m_touched[name].taps;
        // Read after the tap, when a popup that it opened is already on top.
        m_touched[name].ledTo = topLayerName();
        // Lands on whatever is now at that point, such as a popup just opened, and is not counted
        // for the button.
        if (percent(10)) tap(point, "the same again");
    }

    void tap(Vec2 point, const std::string& what) {
        // Logged before the touch, so that after a crash the last line names the action that led
        // to it.
        logInfo("monkey: tap %.0f %.0f, %s", point.x, point.y, what.c_str());
        hands::tap(point);
    }

    void tapWithTwoFingers(const std::vector<Node*>& nodes) {
        constexpr int kOtherFinger = 1;
        const Vec2 held = pointOn(nodes);
        const Vec2 tapped = pointOn(nodes);
        logInfo("monkey: a second finger holds %.0f %.0f", held.x, held.y);
        // The other finger stays down during the whole tap. Both points were chosen beforehand,
        // while the nodes still existed.
        Director::getInstance()->input().touchBegan(kOtherFinger, held);
        tap(tapped, "meanwhile");
        Director::getInstance()->input().touchEnded(kOtherFinger, held);
        hands::step();
    }

    void hold(const std::vector<Node*>& nodes) {
        const Vec2 point = pointOn(nodes);
        logInfo("monkey: hold %.0f %.0f", point.x, point.y);
        hands::press(point);
        // Three times in ten the back key comes while the finger is still down, otherwise the
        // finger rests for a second.
        percent(30) ? hands::back() : hands::wait(1);
        hands::release();
    }

    void drag(const std::vector<Node*>& nodes) {
        const Vec2 from = pointOn(nodes);
        const Vec2 to = anywhere();
        logInfo("monkey: drag %.0f %.0f %.0f %.0f", from.x, from.y, to.x, to.y);
        hands::drag(from, to);
    }

    void back() {
        logInfo("monkey: back");
        hands::back();
    }

    void type() {
        logInfo("monkey: type");
        // There has to be an active edit box here, which act() checks just before it calls.
        if (percent(30)) Director::getInstance()->input().activeEditBox()->setText("");
        hands::type(oneOf(kTexts));
    }

    void wait() {
        const int seconds = 1 + static_cast<int>(below(8));
        logInfo("monkey: wait %d", seconds);
        hands::wait(seconds);
    }

    void goAway() {
        const double seconds = oneOf(kAbsences);
        logInfo("monkey: away %.0f", seconds);
        beAway(m_application, seconds);
    }

    Application& m_application;
    std::mt19937 m_random;
    Watchdog m_watchdog;
    Renderer m_renderer;
    std::map<std::string, Touched> m_touched;
    // Actions by the name of the layer on top, for staleness().
    std::map<std::string, int> m_actionsIn;
    // A sorted set, so the closing summary lists the layers in the same order for the same names.
    std::set<std::string> m_seen;
};

} // namespace

void addMonkeyCommand(CommandTable& commands, Application& application) {
    // The turn lives in the closure and outlasts a call, so several monkeys in one script differ:
    // seed 7 gives 7000, then 7001. Without a second argument the seed of the run is used.
    commands["monkey"] = [&application, turn = 0u](std::string arguments) mutable {
        const int actions = static_cast<int>(takeNumber(arguments));
        const auto seed = arguments.empty() ? runSeed() : static_cast<uint32_t>(takeNumber(arguments));
        Monkey(application, seed * 1000 + turn++).play(actions);
    };
}
