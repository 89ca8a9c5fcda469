/*
 * Gives layers and scenes the size of the screen, and decides which layers keep the mouse wheel
 * from those below.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"

namespace {

void coverScreen(Node& node) {
    node.setContentSize(winSize());
    node.setAnchorPoint(Anchor::Center);
    node.setIgnoreAnchorPointForPosition(true);
}

} // namespace

Layer::Layer() {
    coverScreen(*this);
}

bool Layer::onWheel(Vec2, float) {
    // A layer that swallows touches stops the wheel too, wherever the pointer is.
    return m_touchListening && m_swallows;
}

LayerColor::LayerColor(Color color) : LayerColor(color, winSize()) {}

LayerColor::LayerColor(Color color, Size size) {
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
}

bool LayerColor::onWheel(Vec2 worldPoint, float notches) {
    // A list that lies dimmed behind a popup stays where it is.
    const bool dims = getOpacity() > 0 && getContentSize() == winSize() && containsWorldPoint(worldPoint);
    // A layer that is transparent, smaller than the screen or away from the pointer can still stop
    // the wheel by swallowing.
    return dims || Layer::onWheel(worldPoint, notches);
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    renderer.fillRect({{}, getContentSize()}, toWorld, tint);
}

Scene::Scene() {
    coverScreen(*this);
}
