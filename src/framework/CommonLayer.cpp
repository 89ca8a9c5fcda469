/*
 * Passes a screen layer's touches on to widgets that do not listen for themselves. When a touch
 * begins, each live widget that is running and shown is offered it, and its answer is kept; the
 * moves and the end of that touch then go only to those that claimed it. The `add...` functions
 * build a widget and register it here.
 */
#include "framework/CommonLayer.h"

bool CommonLayer::init() {
    // The qualified call skips a subclass's override, which so does not run before that subclass
    // has built its parts.
    CommonLayer::setTouchEnabled(true);
    return true;
}

void CommonLayer::setTouchEnabled(bool on) {
    setTouchListening(on);
    setKeyListening(on);
}

bool CommonLayer::onTouchBegan(const Touch& touch) {
    // Entries of destroyed layers are dropped here, before the loop below relies on indexes.
    std::erase_if(widgets, [](const Widget& widget) { return !widget.layer; });
    // By index: a widget's callback may add another.
    for (size_t i = 0; i < widgets.size(); ++i) {
        Layer* layer = widgets[i].layer;
        const bool claimed = layer->isRunning() && layer->isShown() && layer->onTouchBegan(touch);
        // Looked up afresh, as the callback may have grown the vector and moved its elements.
        widgets[i].hasTouch = claimed;
    }
    return true;
}

void CommonLayer::onTouchMoved(const Touch& touch) {
    tellWidgets(&Layer::onTouchMoved, touch);
}

void CommonLayer::onTouchEnded(const Touch& touch) {
    tellWidgets(&Layer::onTouchEnded, touch);
}

void CommonLayer::onTouchCancelled(const Touch& touch) {
    tellWidgets(&Layer::onTouchCancelled, touch);
}

void CommonLayer::tellWidgets(void (Layer::*handler)(const Touch&), const Touch& touch) {
    // Walks a copy, so a handler may register widgets. The handle is still checked before each
    // call, because an earlier handler may have destroyed a later widget.
    for (const Widget& widget : std::vector(widgets))
        if (widget.hasTouch && widget.layer) (widget.layer.get()->*handler)(touch);
}

ScrollLayer* CommonLayer::addList(Node* parent, const Rect& view, ScrollLayer::RowTap onRowTap,
                                  ScrollDirection direction, int z) {
    ScrollLayer* list = ScrollLayer::scrollViewWithCCRect(view, direction);
    list->onRowTap = std::move(onRowTap);
    parent->addChild(list, z);
    forwardTouchesTo(list);
    return list;
}

Slider* CommonLayer::addSlider(Node* parent, const std::string& bar, const std::string& knob, float travel,
                               const ui::Place& place) {
    auto* slider = ui::add(parent, create<Slider>(bar, knob, travel), place);
    forwardTouchesTo(slider);
    return slider;
}

ShortInfoPopup* CommonLayer::addTooltip(Node* parent, const ui::Place& place, ShortInfoPopup::Filler filler,
                                        ShortInfoPopup::Trigger trigger) {
    auto* tooltip = ui::add(parent, create<ShortInfoPopup>(), place);
    tooltip->filler = std::move(filler);
    tooltip->trigger = trigger;
    forwardTouchesTo(tooltip);
    return tooltip;
}

void CommonLayer::forwardTouchesTo(Layer* widget) {
    widgets.push_back({widget});
}
