/*
 * Slides a layer sideways towards the position that centres a target, covering part of the
 * remaining way on each call. `startFollowAction` must come first: it stores both nodes and the
 * scaled width that limits the movement.
 */
#include "framework/FollowAction.h"

#include "platform/engine/Director.h"

#include <algorithm>

namespace {
constexpr float kShareEachFrame = 0.1f;
constexpr float kCloseEnough = 0.5f;
} // namespace

void FollowAction::startFollowAction(Node* target, Node* layer) {
    followTarget = target;
    followedLayer = layer;
    following = true;
    // Measured once, so a layer that changes its width or scale needs a new start.
    followView = {{}, Size{layer->getWidth(), winSize().height / 2} * layer->getScale()};
}

void FollowAction::doFollowAction() {
    if (!following || !followTarget || !followedLayer) return;
    const float x = followedLayer->getPositionX();
    const float way = setFollowAction(followTarget->getPosition()).x - x;
    // Steps shrink as the layer gets closer: 100 away moves 10, then 9. The threshold ends what
    // would otherwise go on in ever smaller steps.
    if (std::abs(way) > kCloseEnough) followedLayer->setPositionX(x + way * kShareEachFrame);
}

Vec2 FollowAction::setFollowAction(Vec2 targetPosition) {
    const float scale = followedLayer ? followedLayer->getScale() : 1;
    const float centred = winSize().width / 2 - targetPosition.x * scale;
    // On a screen 960 wide with a layer of 2000 at scale 1, a target at 300 wants 180 and gets 0;
    // one at 1900 wants -1420 and gets -1040. Neither end of the layer comes inside the screen.
    return {std::max(std::min(centred, 0.0f), winSize().width - followView.width), 0};
}

void FollowAction::initCameraPos() {
    if (followedLayer) followedLayer->setPositionX(0);
}
