#pragma once

#include "platform/engine/Engine.h"
#include "state/Codes.h"

/// How the scripted player finds things on the screen and touches them. Whatever must be there and is not
/// throws a ScriptError.
namespace screen {

/// The seconds that the player takes after each tap.
void setPace(double seconds);

Node& scene();
/// The topmost shown node at or below `root` that passes the test, on the screen or scrolled off it.
Node* search(Node& root, const std::function<bool(Node&)>& test);
Node& await(const std::function<Node*()>& look, const std::string& what, double seconds = 10);

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}
template <class T>
T* find(Node& root = scene(), std::optional<int> tag = {}) {
    const auto fits = [tag](Node& node) { return (!tag || node.getTag() == *tag) && is<T>(&node); };
    return static_cast<T*>(search(root, fits));
}
template <class T>
T& await(double seconds = 10) {
    return static_cast<T&>(await([] { return find<T>(); }, typeid(T).name(), seconds));
}

Node* findPicture(Node& root, const std::string& picture);
/// The row with that tag, in one of the lists below `root`.
Node* findRow(Node& root, int tag);
Node& row(Node& root, int tag);

void tap(Vec2 point);
/// These scroll a list as far as it takes.
void tap(Node& node);
void tapPicture(Node& root, const std::string& picture);
void tapPicture(const std::string& picture);
void tapText(Node& root, int textId);
/// A label that is on the screen.
void tapText(const std::string& text);
void tapText(int textId);
/// Drags the street until the figure is clear of the buttons, and taps that high above its feet.
void tapInStreet(Node& figure, float height);

/// Reads talks, follows spotlights and admires discoveries until the game waits for the player again.
void followAlong();
/// The same, and leaves every popup.
void closeAll();
/// To that screen with nothing open; the truck shows its kitchen.
void goTo(GameState state);

} // namespace screen
