#pragma once

#include "platform/engine/Geometry.h"

#include <optional>
#include <string>

class Application;
union SDL_Event;

struct WindowOptions {
    std::string title;
    std::string icon;
    std::optional<Size> size;
};

/// Runs the application in a window until it is closed, the process is told to terminate or the director is
/// ended. Returns why it could not run, or "" after an orderly exit.
std::string runOnDesktop(Application& application, const WindowOptions& options);

/// Hands a key press, typed or pasted text, or what an input method is still putting together to the text
/// field that typing goes to. Other events, and all of them while no field is shown, are ignored.
void typeIntoField(const SDL_Event& event);
