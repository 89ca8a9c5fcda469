#pragma once

#include "platform/engine/Geometry.h"

#include <optional>
#include <string>

class Application;

struct WindowOptions {
    std::string title;
    std::string icon;
    std::optional<Size> size;
};

/// Runs the application in a window until it is closed, the process is told to terminate or the director is
/// ended. Returns why it could not run, or "" after an orderly exit.
std::string runOnDesktop(Application& application, const WindowOptions& options);
