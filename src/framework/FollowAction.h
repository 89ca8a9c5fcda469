#pragma once

#include "platform/engine/Node.h"

/// A camera to mix in: slides a wide layer so that a target stays in the middle of the screen.
class FollowAction {
public:
    virtual ~FollowAction() = default;

    virtual void startFollowAction(Node* target, Node* layer);
    virtual void stopFollowAction() { following = false; }
    /// Call it every frame: moves the layer a tenth of the way.
    virtual void doFollowAction();
    /// The layer position that centres a target, within the layer's ends.
    virtual Vec2 setFollowAction(Vec2 targetPosition);
    virtual void initCameraPos();
    virtual void setFollowTarget(Node* target) { followTarget = target; }

protected:
    bool following = false;
    Rect followView;
    Handle<Node> followedLayer;
    Handle<Node> followTarget;
};
