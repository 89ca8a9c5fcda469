#pragma once

#include "framework/CommonLayer.h"

/// The base of the panels that a bottom panel opens over the upper half of the screen. A subclass runs the
/// base's `init`, then `addFrame`. While hidden the panel waits above the screen.
class GameTopLayer : public CommonLayer {
public:
    /// The tag of the close button, and the code that the delegate then gets.
    static constexpr int kClosed = 999;

    bool init() override;
    /// Switches `menu` too.
    void setTouchEnabled(bool on) override;
    /// Presses the close button.
    bool onBackKey() override;
    virtual void touchEnd(Vec2 /*point*/) {}
    /// Answers the close button.
    virtual void menuButtonClicked(MenuItem* item);
    /// Puts the content `dy` above its base position; `animated` also stands it on its lower edge.
    virtual void showLayer(bool animated, float dy);
    virtual void hideLayer(bool animated);

    Vec2 getBasePosition() const { return basePosition; }
    void setBasePosition(Vec2 position) { basePosition = position; }
    /// Makes `content`, and on it `menu` with the close button.
    void addFrame(const std::string& picture);
    /// Hangs one more "Take out of party" button below the content.
    void addSelectButton(int tag);
    bool hasSelectButtons() const { return selectButtonCount > 0; }
    void showBackLayer();
    /// For buttons that call `menuButtonClicked`.
    MenuCallback menuCallback();

    GameTopDelegate* delegate = nullptr;
    Node* content = nullptr;
    Menu* menu = nullptr;

private:
    LayerColor* backLayer = nullptr;
    Vec2 basePosition;
    int selectButtonCount = 0;
};
