/*
 * Keeps the scene tree and works out from it where each node lies, how it is tinted and in what
 * order it is drawn. A parent holds one reference to each child and keeps its list sorted by z
 * order, which walking and drawing rely on to put children below zero behind the parent. Entering
 * and leaving the running scene spread from a node down its branch. Drawing hands the transform
 * and tint down from parent to child, while the queries for a single node climb through its
 * ancestors to the same result.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Texture.h"

#include <algorithm>

Node::Node() = default;

// A child that someone else still holds outlives its parent, so its parent pointer is cleared
// before the reference taken in `addChild` is given back.
Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Retained before it leaves its old parent, whose release might otherwise destroy it. Leaving
    // without cleanup lets its actions and schedules survive the move.
    child->retain();
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    insertInOrder(child);
    if (m_running) child->onEnter();
}

void Node::insertInOrder(Node* child) {
    // Goes after siblings of equal z: a new 0 among 0, 0, 1 lands third. The child's `m_z` must be
    // set by now.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z), child);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto place = std::find(m_children.rbegin(), m_children.rend(), child);
    if (place == m_children.rend()) return;
    // Out of the list before `onExit`, so an override that removes the node again finds nothing
    // and the reference is given back only once. The release comes last, as it may destroy the
    // child.
    m_children.erase(std::next(place).base());
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanupBranch();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        removeChild(m_children.back());
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::cleanupBranch() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children)
        child->cleanupBranch();
}

Node* Node::getChildByTag(int tag) const {
    // When siblings share a tag, the first in drawing order is found.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : *found;
}

void Node::walk(const std::function<void(Node&)>& visitor) {
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->walk(visitor);
    visitor(*this);
    for (; child != m_children.end(); ++child)
        (*child)->walk(visitor);
}

void Node::setLocalZOrder(int z) {
    if (z == m_z) return;
    m_z = z;
    // A node on its way out still has its parent during `onExit` but is no longer in the list; the
    // check keeps it from being put back.
    if (m_parent && std::erase(m_parent->m_children, this) > 0) m_parent->insertInOrder(this);
}

void Node::onEnter() {
    // Set before the children enter, so that a child added from here on is entered by `addChild`;
    // the loop skips those already running.
    m_running = true;
    requestTicks();
    for (Node* child : getChildren())
        if (child->m_parent == this && !child->m_running && m_running) child->onEnter();
}

void Node::onExit() {
    m_running = false;
    for (Node* child : getChildren())
        if (child->m_running) child->onExit();
}

// Scales, then turns clockwise, then moves so that the pivot lands on the position. At 100 by 40,
// anchored at the centre, scale 2 and position (200, 100), the offset is (200 - 100, 100 - 40) =
// (100, 60). With the anchor ignored the pivot is added back, giving (150, 80): still scaled about
// the centre, but placed by the unscaled corner.
Affine Node::getNodeToParentTransform() const {
    Affine m{m_scale.x, 0, 0, m_scale.y, m_position.x, m_position.y};
    if (m_rotation != 0) {
        const float sine = std::sin(m_rotation * kRadiansPerDegree);
        const float cosine = std::cos(m_rotation * kRadiansPerDegree);
        m = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y, m.tx, m.ty};
    }
    const Size size = getContentSize();
    const Vec2 pivot{m_anchor.x * size.width, m_anchor.y * size.height};
    m.tx -= m.a * pivot.x + m.c * pivot.y - (m_ignoreAnchor ? pivot.x : 0);
    m.ty -= m.b * pivot.x + m.d * pivot.y - (m_ignoreAnchor ? pivot.y : 0);
    return m;
}

Affine Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform()
                    : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, getContentSize()});
}

Rect Node::getWorldBox() const {
    return getNodeToWorldTransform().apply(Rect{{}, getContentSize()});
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    if (!Rect{{}, getContentSize()}.containsPoint(convertToNodeSpace(worldPoint))) return false;
    // Clipping ancestors are tested by their upright box on the screen, the same one that `visit`
    // clips the drawing to.
    for (const Node* above = m_parent; above; above = above->m_parent)
        if (above->m_clipping && !above->getWorldBox().containsPoint(worldPoint)) return false;
    return true;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    // Without the clamp, 300 would wrap round to 44.
    m_tint.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

Color Node::getDisplayedTint() const {
    return m_parent ? m_tint * m_parent->tintForChildren(m_parent->getDisplayedTint()) : m_tint;
}

// White at full opacity stands for handing nothing down. With only opacity cascading, a tint of
// (200, 100, 50) at 128 reaches the children as white at 128.
Color Node::tintForChildren(Color displayed) const {
    return (m_cascadeColor ? displayed : Color::White).withAlpha(m_cascadeOpacity ? displayed.a : 255);
}

void Node::setPicturesAhead(const std::vector<std::string>& pictures) {
    m_picturesAhead.clear();
    for (const std::string& name : pictures)
        if (Texture* texture = Texture::get(name); !texture->isEmpty()) m_picturesAhead.push_back(texture);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, Color inheritedTint) {
    if (!m_visible) return;
    if (!m_picturesAhead.empty()) renderer.readAhead(m_picturesAhead);
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    const Color tint = inheritedTint == Color::White ? m_tint : m_tint * inheritedTint;
    const Color childTint = tintForChildren(tint);
    if (m_clipping) renderer.pushClip(toWorld.apply(Rect{{}, getContentSize()}));
    // Held in a local so that begin and end stay paired even if `shownWhole` is called between
    // them.
    const bool whole = m_drawnWhole && !m_hasShownWhole;
    if (whole) renderer.beginWhole(*this);

    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i)
        visitChild(*m_children[i], renderer, toWorld, childTint);
    // A fully transparent node skips only its own drawing; its children may not take on its
    // opacity.
    if (tint.a > 0) draw(renderer, toWorld, tint);
    for (; i < m_children.size(); ++i)
        visitChild(*m_children[i], renderer, toWorld, childTint);

    if (whole) renderer.endWhole();
    if (m_clipping) renderer.popClip();
}

void Node::visitChild(Node& child, Renderer& renderer, const Affine& toWorld, Color tint) const {
    // Skips the child's whole branch. With a margin of 30, a child from x = -60 to -20 reaches
    // from -90 to 10, so it is still visited when the view starts at 0.
    if (m_cullingMargin) {
        const Rect box = child.getBoundingBox();
        const float margin = *m_cullingMargin;
        const Rect reach{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
        // A node without a size, or a layer, only groups others: its box says nothing of where they are.
        const bool onlyGroups = box.width == 0 || child.m_ignoreAnchor;
        if (!onlyGroups && !toWorld.apply(reach).intersects(renderer.clip())) return;
    }
    child.visit(renderer, toWorld, tint);
}
