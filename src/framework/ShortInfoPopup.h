#pragma once

#include "platform/engine/Layer.h"

class Label;

/// The tooltip that explains an icon while it is pressed. Its position is the middle of its box.
/// `CommonLayer::addTooltip` makes one and has the owner's touches forwarded to it.
class ShortInfoPopup : public Layer {
public:
    enum class Trigger { Press, Hold };
    /// Asked at every press, with the screen point. Fills the tooltip and answers true when an icon was hit.
    using Filler = std::function<bool(ShortInfoPopup& tooltip, Vec2 location)>;

    bool init() override;

    void setContents(const std::string& title, const std::string& text);
    /// An object's name and, for an ingredient, dish or passive, its description. Clears the extra line.
    void setContents(int objectId);
    /// Extra line: where an ingredient is found.
    void setGainWorld(int ingredientId);
    /// Extra line: a passive's value at a level.
    void skillOption(int passiveId, int level);

    void show();
    void hide();
    /// Shows once the press has lasted half a second.
    void click();
    /// Forgets the press and leaves the box as it is.
    void release();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { hide(); }
    void onTouchCancelled(const Touch&) override { hide(); }

    Filler filler;
    Trigger trigger = Trigger::Press;
    /// Whether a moving finger hides it; otherwise it stays until the finger is lifted.
    bool hidesOnMove = false;
    bool shown = false;

private:
    void fadeTo(int opacity);

    Node* box = nullptr;
    Label* titleLabel = nullptr;
    Label* descriptionLabel = nullptr;
    Label* extraLabel = nullptr;
    bool pressing = false;
    float holdTimer = 0;
};
