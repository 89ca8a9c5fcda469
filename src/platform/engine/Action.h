#pragma once

#include "platform/engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Node;

/// A change that a node goes through over time. Made by the functions of `act`, run by `Node::runAction`.
class Action {
public:
    explicit Action(double duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;

    /// In seconds; infinite for an action that repeats for ever.
    double duration() const { return m_duration; }

    virtual void start(Node& /*target*/) {}
    /// Brings the target to the state at `time`. The last call of a run has exactly the duration.
    virtual void seek(Node& target, double time) = 0;

private:
    double m_duration;
};

using ActionPtr = std::unique_ptr<Action>;

/// node->runAction(act::sequence(act::moveBy(0.5f, {0, 40}), act::fadeOut(0.2f), act::removeSelf()));
namespace act {

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();
ActionPtr show();
ActionPtr hide();

/// Movements that run at the same time add up.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

/// Degrees, clockwise.
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);

/// Calls `apply` with the progress, from 0 to 1.
ActionPtr tween(float seconds, std::function<void(float)> apply);

/// Shows the pictures one after the other on a sprite.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
/// Any other easing: `curve` maps the share of time passed to the progress.
ActionPtr ease(ActionPtr action, float (*curve)(float));

template <class... More>
std::vector<ActionPtr> list(More... actions) {
    std::vector<ActionPtr> all;
    (all.push_back(std::move(actions)), ...);
    return all;
}

/// One after the other.
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(list(std::move(first), std::move(more)...));
}

/// All at once, for as long as the longest takes.
template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(list(std::move(first), std::move(more)...));
}

} // namespace act
