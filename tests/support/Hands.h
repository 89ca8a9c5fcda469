#pragma once

#include "platform/engine/Engine.h"

/// Plays as a person would, by real touches, on a clock that runs only when told to.
namespace hands {

inline constexpr int kStepsPerSecond = 60;

/// One frame; the wall clock moves with it.
void step();
void wait(double seconds);
/// How many frames have passed in this process.
int64_t frameCount();
/// Steps until `condition` holds; false if it does not within `seconds`.
bool waitUntil(const std::function<bool()>& condition, double seconds);

/// Each of these lets a frame or two pass.
void press(Vec2 point);
void release();
void tap(Vec2 point);
void tap(const Node* node);
/// A finger that rests before it lifts gives a list no swing.
void drag(Vec2 from, Vec2 to, double restSeconds = 0);
void back();
/// False when no text field is shown.
bool type(const std::string& text);

/// Everything that can be seen, in drawing order: the open dialog, or else the scene.
std::vector<Node*> visibleNodes();
/// The topmost visible label that reads `text`, or failing that contains it. Line breaks count as blanks.
Label* findLabel(const std::string& text);
/// The visible sprites of that picture, in drawing order.
std::vector<Sprite*> findPictures(const std::string& picture);

/// The class of the running scene, and of any node.
std::string sceneName();
std::string className(const Node& node);

/// Draws the screen into a PNG file. False, with the reason logged, when that fails.
bool screenshot(const std::string& path);

} // namespace hands
