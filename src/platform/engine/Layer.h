#pragma once

#include "platform/engine/Node.h"

/// One finger, in screen points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// A node the size of the screen that can listen to input. Listeners are asked in reverse drawing order,
/// hidden ones too. One that is switched off neither hears nor swallows.
class Layer : public Node {
public:
    Layer();

    /// Both are off at first.
    void setTouchListening(bool on) { m_touchListening = on; }
    bool isTouchListening() const { return m_touchListening; }
    void setKeyListening(bool on) { m_keyListening = on; }
    bool isKeyListening() const { return m_keyListening; }

    /// Whether a touch that this layer claims is kept from everything below it.
    void setSwallowTouches(bool on) { m_swallows = on; }
    bool isSwallowingTouches() const { return m_swallows; }

    /// True claims the touch: only then does the layer hear how it goes on.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The touch ends without meaning anything: the window went away, or the listener was switched off.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// The back key was released. True keeps it from the layers below.
    virtual bool onBackKey() { return false; }

    /// The mouse wheel turned, by positive notches away from the user. Every shown layer is asked, listening
    /// or not, until one answers true.
    virtual bool onWheel(Vec2 worldPoint, float notches);

private:
    bool m_touchListening = false;
    bool m_keyListening = false;
    bool m_swallows = false;
};

/// A rectangle of one colour, by default as large as the screen. The colour's alpha becomes its opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color);
    LayerColor(Color color, Size size);

    bool onWheel(Vec2 worldPoint, float notches) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;
};

/// The root of what is on the screen.
class Scene : public Node {
public:
    Scene();
};
