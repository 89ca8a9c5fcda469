#pragma once

#include "platform/engine/Layer.h"

#include <map>

class EditBox;

/// Hands what the player does to the layers. The host feeds it, in design points.
class Input {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelTouches();
    void backKey();
    void wheel(Vec2 location, float notches);

    /// The text field that typing goes to, if one is shown.
    EditBox* activeEditBox() const;

private:
    struct Finger {
        Touch touch;
        std::vector<Handle<Layer>> claimers;
    };

    std::map<int, Finger> m_fingers;
};
