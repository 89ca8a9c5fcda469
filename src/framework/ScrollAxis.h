#pragma once

/// How a list moves along its one axis: rubber band, inertia and the spring back to an end.
/// Speeds are in points a frame.
class ScrollAxis {
public:
    /// The positions between which the content is at rest.
    struct Range {
        float low;
        float high;
    };

    /// `friction` is the share of its speed that a coasting list keeps each frame.
    explicit ScrollAxis(float friction) : friction(friction) {}

    /// How far the content follows a finger that moved by `delta`.
    static float follow(float position, float delta, Range range);

    /// A finger comes down.
    void grab(float position) { lastSample = position; }
    /// A frame under the finger: measures the speed that the list will coast with.
    void hold(float position);
    /// A free frame: returns the new position.
    float coast(float position, Range range);
    void stop();

private:
    enum class Spring { None, ToLow, ToHigh };

    float friction;
    float velocity = 0;
    float lastSample = 0;
    Spring spring = Spring::None;
};
