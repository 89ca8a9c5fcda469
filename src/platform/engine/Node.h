#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Renderer;
class Texture;

/// One element of the scene tree. Children are placed from their parent's bottom left corner and drawn
/// by rising z order, those below zero behind the parent. A node in the running scene keeps its actions
/// and schedules going whether it is visible or not.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();

    // The tree

    /// A null child is ignored. The short forms keep the child's own z order and tag.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Does nothing for a node that is not a child. Cleanup stops the actions and schedules of the whole
    /// branch.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    /// A copy, in drawing order, so the tree may change while it is walked.
    std::vector<Node*> getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    Node* getChildByTag(int tag) const;
    /// Null also when the child is not a `T`.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Calls `visitor` for this node and all below it, in drawing order. It must not change the tree.
    void walk(const std::function<void(Node&)>& visitor);

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getLocalZOrder() const { return m_z; }
    void setLocalZOrder(int z);

    /// Whether the node is part of the running scene.
    bool isRunning() const { return m_running; }
    /// Overrides call the base's.
    virtual void onEnter();
    virtual void onExit();

    // Place and size

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }

    /// The point, as a share of the content size, that lies at the position and about which the node turns
    /// and scales: the bottom left for a plain node, the centre for sprites, labels and menu items.
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// On for layers and scenes: the position is that of the bottom left corner, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }

    virtual Size getContentSize() const { return m_size; }
    void setContentSize(Size size) { m_size = size; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    /// A negative scale mirrors.
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// The box that the content covers in the parent's space, and on the screen.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    /// Whether a screen point lies on the content and no ancestor clips it away.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Looks

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    /// Multiplies what the node draws. The colour's alpha is not used: that is the opacity, 0 to 255.
    Color getColor() const { return m_tint.withAlpha(255); }
    void setColor(Color color) { m_tint = color.withAlpha(m_tint.a); }
    int getOpacity() const { return m_tint.a; }
    void setOpacity(int opacity);
    /// Whether the children take on this node's colour and opacity. Off except in labels, menus and menu
    /// items.
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    /// The node's own colour and opacity together with what its ancestors hand down.
    Color getDisplayedTint() const;

    /// Cuts everything that this branch draws, and the touches of its menus, to the content rectangle.
    void setClippingEnabled(bool on) { m_clipping = on; }
    /// For long lists: skips the children that lie wholly outside the clipped view, allowing each to
    /// reach `margin` points beyond its own bounding box.
    void setCullingMargin(float margin) { m_cullingMargin = margin; }

    /// The first time the branch is drawn, it shows whole or not at all: while a picture of it is still being
    /// read, none of it is drawn. Once it has shown, it draws what it can, as any other.
    void setDrawnWhole(bool on) { m_drawnWhole = on; }
    /// Told by the display when the branch has been drawn whole.
    void shownWhole() { m_hasShownWhole = true; }

    /// Large pictures that this node may soon show, such as an effect that a tap on it plays: they are read
    /// in the background while the node is drawn, and kept meanwhile.
    void setPicturesAhead(const std::vector<std::string>& pictures);

    /// Draws the branch.
    void visit(Renderer& renderer, const Affine& parentToWorld, Color inheritedTint);

    // Time

    /// The action starts with the next step in which the node is running.
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { m_wantsUpdate = false; }
    virtual void update(float /*dt*/) {}

    /// Calls `callback(interval)` every `interval` seconds, or `callback(dt)` every frame for 0. Scheduling a
    /// key again changes its callback and interval and keeps the time it has counted.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    /// Holds this node's own actions and schedules; its children go on.
    virtual void pause() { m_paused = true; }
    virtual void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

protected:
    ~Node() override;

    /// The hook for whatever a node shows: `toWorld` maps its content to the screen, `tint` is the displayed
    /// tint.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/, Color /*tint*/) {}

private:
    friend class Scheduler;
    struct RunningAction;
    struct Timer;

    void insertInOrder(Node* child);
    void cleanupBranch();
    Color tintForChildren(Color displayed) const;
    void visitChild(Node& child, Renderer& renderer, const Affine& toWorld, Color tint) const;
    bool needsTicks() const;
    void requestTicks();
    void stepActions(float dt);
    void stepTimers(float dt);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children; // by z order, then by arrival
    int m_tag = kNoTag;
    int m_z = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_tint;
    std::optional<float> m_cullingMargin;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_clipping = false;
    std::vector<Texture*> m_picturesAhead;
    bool m_drawnWhole = false;
    bool m_hasShownWhole = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_wantsUpdate = false;
    bool m_ticking = false; // whether the scheduler has this node on its list
    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::vector<std::unique_ptr<Timer>> m_timers;
};
