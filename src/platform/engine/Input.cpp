/*
 * Routes touches, the back key, the wheel and typing to nodes found by walking the tree.
 * topmostFirst() starts at the overlay if that has children, otherwise at the running scene.
 * Touches remember their listeners: touchBegan() notes which layers claimed the finger, and its
 * moves and its end go to those claimers without a new search.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"

#include <algorithm>

namespace {

/// Every `T` that can get input now, topmost first. A dialog keeps all input from the scene.
template <class T>
std::vector<T*> topmostFirst() {
    const Director* director = Director::getInstance();
    Node* root = director->getOverlay();
    // During a fade with an empty overlay the list comes back empty, so a new touch, key or wheel
    // turn reaches nobody.
    if (root->getChildrenCount() == 0) root = director->isFading() ? nullptr : director->getRunningScene();
    std::vector<T*> found;
    if (!root) return found;
    root->walk([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    std::ranges::reverse(found);
    return found;
}

bool hearsTouches(const Layer* layer) {
    // The pointer is null when a claimer's handle no longer leads to a layer.
    return layer && layer->isRunning() && layer->isTouchListening();
}

} // namespace

void Input::touchBegan(int id, Vec2 location) {
    // A second begin for a finger that is already down must not replace its claimers, who still
    // wait for an end or a cancel.
    if (m_fingers.contains(id)) return;
    Finger finger{{id, location, location, location}, {}};
    for (Layer* layer : topmostFirst<Layer>()) {
        if (!hearsTouches(layer) || !layer->onTouchBegan(finger.touch)) continue;
        finger.claimers.emplace_back(layer);
        if (layer->isSwallowingTouches()) break;
    }
    m_fingers[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 location) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    const Finger finger = found->second; // a copy: a listener may cancel the touch
    // Checked anew before each layer, because the one before may have cancelled the touch or
    // switched this one off.
    for (Layer* layer : finger.claimers)
        if (m_fingers.contains(id) && hearsTouches(layer)) layer->onTouchMoved(finger.touch);
}

void Input::touchEnded(int id, Vec2 location) {
    // Taken out of the map before anyone is told, so a listener that calls cancelTouches() does
    // not end this touch twice.
    const auto entry = m_fingers.extract(id);
    if (!entry) return;
    Finger& finger = entry.mapped();
    // Lifting at the last known place leaves previousLocation alone, so the last step can still be
    // read: moved from 10 to 14 and lifted at 14, it stays 10.
    if (location != finger.touch.location)
        finger.touch.previousLocation = std::exchange(finger.touch.location, location);
    for (Layer* layer : finger.claimers) {
        if (hearsTouches(layer))
            layer->onTouchEnded(finger.touch);
        else if (layer)
            layer->onTouchCancelled(finger.touch);
    }
}

void Input::cancelTouches() {
    // The map is emptied first, so a listener that cancels again finds nothing left.
    for (const auto& [id, finger] : std::exchange(m_fingers, {}))
        for (Layer* layer : finger.claimers)
            if (layer) layer->onTouchCancelled(finger.touch);
}

void Input::backKey() {
    for (Layer* layer : topmostFirst<Layer>())
        if (layer->isRunning() && layer->isKeyListening() && layer->onBackKey()) return;
}

void Input::wheel(Vec2 location, float notches) {
    if (notches == 0) return; // a sideways swipe on a touchpad
    for (Layer* layer : topmostFirst<Layer>())
        if (layer->isShown() && layer->onWheel(location, notches)) return;
}

EditBox* Input::activeEditBox() const {
    const std::vector<EditBox*> boxes = topmostFirst<EditBox>();
    const auto shown = std::ranges::find_if(boxes, &Node::isShown);
    return shown == boxes.end() ? nullptr : *shown;
}
