#pragma once

#include "framework/Delegates.h"
#include "framework/ScrollLayer.h"
#include "framework/ShortInfoPopup.h"
#include "framework/Slider.h"
#include "framework/Ui.h"

/// The base of every screen layer and popup. It listens to touches and the back key from its set-up on,
/// claims every touch that reaches it, and swallows none unless a subclass says so.
class CommonLayer : public Layer {
public:
    bool init() override;

    /// Switches touches and the back key together. While off, the layer does not swallow either.
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return isTouchListening(); }
    virtual void callback_network(int /*type*/, int /*value*/) {}

    // These feed the widgets below. An override that has such widgets calls the base's.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // Widgets that live on this layer's touches. Each hears them only while it is shown, so those of a
    // hidden tab need no care.

    ScrollLayer* addList(Node* parent, const Rect& view, ScrollLayer::RowTap onRowTap = {},
                         ScrollDirection direction = ScrollDirection::Vertical, int z = 0);
    Slider* addSlider(Node* parent, const std::string& bar, const std::string& knob, float travel,
                      const ui::Place& place);
    ShortInfoPopup* addTooltip(Node* parent, const ui::Place& place, ShortInfoPopup::Filler filler,
                               ShortInfoPopup::Trigger trigger = ShortInfoPopup::Trigger::Press);
    /// Any other layer that does not listen itself. Widgets are served in the order they were added.
    void forwardTouchesTo(Layer* widget);

    /// Set by the scene that holds a screen layer.
    CommonLayerDelegate* owner = nullptr;

private:
    struct Widget {
        Handle<Layer> layer;
        bool hasTouch = false;
    };

    void tellWidgets(void (Layer::*handler)(const Touch&), const Touch& touch);

    std::vector<Widget> widgets;
};
