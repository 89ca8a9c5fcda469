#pragma once

#include "platform/engine/Layer.h"

class ProgressTimer;

/// A bar with a knob that the player drags. The knob follows the finger's movement, one whole point at a
/// time, and stays within the track; the bar shows the whole percent that the knob stands at. Its position
/// is the middle of the bar; the track behind it is the owner's. Made by `CommonLayer::addSlider`.
class Slider : public Layer {
public:
    /// The knob travels `travel` points.
    Slider(const std::string& barPicture, const std::string& knobPicture, float travel);

    /// Moves bar and knob without telling anybody: the knob to that share of its travel.
    void setPercent(float percent);
    /// Leaves the knob where it is: for a bar that shows whole pieces.
    void setBarPercent(float percent);
    float getPercent() const;
    /// Whether a touch there picks the knob up.
    bool reaches(Vec2 worldPoint) const;
    /// A disabled knob cannot be picked up.
    void setEnabled(bool on) { enabled = on; }
    /// A touch this far from the knob picks it up too; one nearer always does.
    void setGripEdgeIncluded(bool on) { gripEdgeIncluded = on; }

    std::function<void(int percent)> onChange;  ///< At every step of a drag, the last included.
    std::function<void(int percent)> onRelease; ///< When the knob is let go.

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// Moves the knob by the finger's last step and returns the percent it then stands at.
    int follow(const Touch& touch);

    ProgressTimer* bar;
    Node* knob;
    float travel;
    Vec2 lastFinger; ///< Where the finger was when the knob last moved.
    bool dragging = false;
    bool enabled = true;
    bool gripEdgeIncluded = false;
};
