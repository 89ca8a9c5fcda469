/*
 * Builds the animations that nodes run, as trees of actions. The leaves are a Tween for a change
 * over time and an Instant for a single effect; Sequence, Spawn and Ease own their children and
 * pass start and seek down to them with the time adapted. A start has to come before the first
 * seek, because only then does a Tween read the node's state and build its change. A repeated
 * action is started afresh each round, so it carries on from where the node is by then.
 */
#include "platform/engine/Action.h"

#include "platform/engine/Scheduler.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

using Change = std::function<void(Node&, float progress)>;

/// An action whose change is worked out from the state in which it finds the node.
class Tween : public Action {
public:
    Tween(double duration, std::function<Change(Node&)> prepare)
        : Action(duration), m_prepare(std::move(prepare)) {}

    void start(Node& target) override { m_change = m_prepare(target); }
    void seek(Node& target, double time) override {
        // Without a duration the division would be 0 / 0, so the change goes straight to its end.
        m_change(target, duration() > 0 ? static_cast<float>(time / duration()) : 1);
    }

private:
    std::function<Change(Node&)> m_prepare;
    Change m_change;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), m_effect(std::move(effect)) {}

    // The time is ignored and each call runs the effect again, so Sequence and Spawn seek an
    // instant action once per run.
    void seek(Node& target, double) override { m_effect(target); }

private:
    std::function<void(Node&)> m_effect;
};

double totalDuration(const std::vector<ActionPtr>& actions) {
    double total = 0;
    for (const ActionPtr& action : actions)
        total += action->duration();
    return total;
}

double longestDuration(const std::vector<ActionPtr>& actions) {
    double longest = 0;
    for (const ActionPtr& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

/// Plays its steps in turn, `rounds` times over.
class Sequence : public Action {
public:
    // The base reads steps before it is moved away; the later members read m_steps and rely on
    // being declared after it. An endless action gets its duration directly, since 0 * infinity is
    // not a number.
    Sequence(std::vector<ActionPtr> steps, double rounds)
        : Action(rounds == kForever ? kForever : totalDuration(steps) * rounds), m_steps(std::move(steps)),
          m_stepCount(rounds * static_cast<double>(m_steps.size())),
          m_spins(rounds == kForever && totalDuration(m_steps) == 0) {}

    void start(Node&) override {
        m_index = 0;
        m_stepStart = 0;
        m_stepBegun = false;
    }

    void seek(Node& target, double time) override {
        // The final call finishes what is left whatever the sums say: ten steps of 0.1 added one
        // by one can miss 10 * 0.1 by a rounding error.
        const bool isLast = time == duration();
        // One call may pass several steps. With steps of 0.2 and 0.3 seconds, time 0.25 ends the
        // first at exactly 0.2, then starts the second and brings it to 0.05.
        while (static_cast<double>(m_index) < m_stepCount) {
            Action& step = *m_steps[m_index % m_steps.size()];
            // Once a call has stopped the action, only the instant steps right behind it still run.
            if (step.duration() > 0 && Scheduler::isActionInterrupted()) return;
            // A step starts only when its turn comes, so it finds the node as the step before left
            // it.
            if (!std::exchange(m_stepBegun, true)) step.start(target);
            const double local = time - m_stepStart;
            if (local < step.duration() && !isLast) return step.seek(target, local);
            step.seek(target, step.duration());
            m_stepStart += step.duration();
            m_stepBegun = false;
            ++m_index;
            // An endless round that takes no time would otherwise keep this loop running for ever.
            if (m_spins) return;
        }
    }

private:
    std::vector<ActionPtr> m_steps;
    double m_stepCount;
    bool m_spins; // endless and instant: one round a frame
    size_t m_index = 0;
    double m_stepStart = 0;
    bool m_stepBegun = false;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts)
        : Action(longestDuration(parts)), m_parts(std::move(parts)) {}

    // All parts start before any of them is sought, so a tween among them reads the node before
    // another part has changed it.
    void start(Node& target) override {
        m_done.assign(m_parts.size(), false);
        for (const ActionPtr& part : m_parts)
            part->start(target);
    }

    void seek(Node& target, double time) override {
        for (size_t i = 0; i < m_parts.size(); ++i) {
            // A finished part gets no more calls; otherwise an Instant would run its effect in
            // every frame until the longest part ends.
            if (m_done[i]) continue;
            m_done[i] = time >= m_parts[i]->duration();
            m_parts[i]->seek(target, std::min(time, m_parts[i]->duration()));
        }
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_done;
};

class Ease : public Action {
public:
    Ease(ActionPtr inner, float (*curve)(float))
        : Action(inner->duration()), m_inner(std::move(inner)), m_curve(curve) {}

    void start(Node& target) override { m_inner->start(target); }
    void seek(Node& target, double time) override {
        // The end bypasses the curve, whose float result may miss 1: the inner action has to be
        // given exactly its duration, which Sequence tests with ==. This also avoids 0 / 0 for an
        // instant action.
        const bool isLast = time >= duration();
        m_inner->seek(target,
                      isLast ? duration() : m_curve(static_cast<float>(time / duration())) * duration());
    }

private:
    ActionPtr m_inner;
    float (*m_curve)(float);
};

ActionPtr instant(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

ActionPtr change(float seconds, std::function<Change(Node&)> prepare) {
    return std::make_unique<Tween>(seconds, std::move(prepare));
}

/// Moves along `path`, an offset from the start. What others move the node by meanwhile shifts the start.
template <class Path>
Change along(const Node& node, Path path) {
    // With the start at (0, 0) and the path at (10, 0), last is (10, 0). If another action then
    // moves the node to (10, 5), the next call shifts start to (0, 5), and both movements count.
    return [path, start = node.getPosition(), last = node.getPosition()](Node& target, float t) mutable {
        start += target.getPosition() - last;
        last = start + path(t);
        target.setPosition(last);
    };
}

Change line(const Node& node, Vec2 offset) {
    return along(node, [offset](float t) { return offset * t; });
}

Change hops(const Node& node, Vec2 offset, float height, int jumps) {
    return along(node, [=](float t) {
        // In each jump hop runs from 0 to 1, and 4 * hop * (1 - hop) peaks at 1 halfway. With two
        // jumps, t = 0.25 gives hop 0.5 and the full height; t = 1 gives hop 0, so the node lands
        // on the offset.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
        return offset * t + Vec2{0, height * 4 * hop * (1 - hop)};
    });
}

Change curve(const Node& node, Vec2 control1, Vec2 control2, Vec2 end) {
    return along(node, [=](float t) {
        // A cubic Bézier curve whose first point is the start itself, at offset zero, so the u * u
        // * u term drops out.
        const float u = 1 - t;
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Change turn(const Node& node, float degrees) {
    // Works from the angle at the start, so unlike movements, two rotations at once do not add up:
    // the later call wins.
    return [from = node.getRotation(), degrees](Node& target, float t) {
        target.setRotation(from + degrees * t);
    };
}

Change grow(const Node& node, Vec2 to) {
    return [from = Vec2{node.getScaleX(), node.getScaleY()}, to](Node& target, float t) {
        target.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

int blendChannel(int from, int to, float t) {
    // An easing may overshoot: from 0 to 255, t = 1.2 gives 306, which is held at 255.
    return std::clamp(from + static_cast<int>(std::lround(static_cast<float>(to - from) * t)), 0, 255);
}

float backIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

namespace act {

ActionPtr delay(float seconds) {
    return tween(seconds, [](float) {});
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return change(seconds, [=](Node& node) { return line(node, position - node.getPosition()); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return change(seconds, [=](Node& node) { return line(node, offset); });
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds,
                  [=](Node& node) { return hops(node, position - node.getPosition(), height, jumps); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return change(seconds, [=](Node& node) { return hops(node, offset, height, jumps); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, [=](Node& node) {
        const Vec2 start = node.getPosition();
        return curve(node, control1 - start, control2 - start, end - start);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& node) { return turn(node, degrees); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return grow(node, {scaleX, scaleY}); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return change(seconds, [=](Node& node) -> Change {
        return [=, from = node.getOpacity()](Node& target, float t) {
            target.setOpacity(blendChannel(from, opacity, t));
        };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color to) {
    return change(seconds, [=](Node& node) -> Change {
        return [=, from = node.getColor()](Node& target, float t) {
            target.setColor({blendChannel(from.r, to.r, t), blendChannel(from.g, to.g, t),
                             blendChannel(from.b, to.b, t)});
        };
    });
}

ActionPtr tween(float seconds, std::function<void(float)> apply) {
    return change(seconds, [apply = std::move(apply)](Node&) -> Change {
        // The reference leads into the closure that the Tween keeps in m_prepare, which outlives
        // the change.
        return [&apply](Node&, float t) { apply(t); };
    });
}

ActionPtr animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<ActionPtr> steps;
    for (std::string& picture : pictures) {
        steps.push_back(instant([picture = std::move(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(picture);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Sequence>(list(std::move(action)), times);
}

ActionPtr repeatForever(ActionPtr action) {
    // The duration is infinite, so a step placed after it in a sequence is not reached.
    return std::make_unique<Sequence>(list(std::move(action)), kForever);
}

ActionPtr ease(ActionPtr action, float (*curve)(float)) {
    return std::make_unique<Ease>(std::move(action), curve);
}

ActionPtr easeSineIn(ActionPtr action) {
    return ease(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

ActionPtr easeSineOut(ActionPtr action) {
    return ease(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

ActionPtr easeSineInOut(ActionPtr action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

ActionPtr easeBackOut(ActionPtr action) {
    // Turns backIn round, whose dip to about -0.1 near t = 0.42 becomes an overshoot of about a
    // tenth near t = 0.58 before the action settles on its goal.
    return ease(std::move(action), [](float t) { return 1 - backIn(1 - t); });
}

} // namespace act
