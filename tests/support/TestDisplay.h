#pragma once

#include "platform/engine/Display.h"

#include <memory>
#include <stdexcept>
#include <string>

/// A display of its own, without a window, for a test that looks at what a frame draws. The graphics driver
/// stays loaded to the end, so that what it never frees can be told from our leaks.
inline std::unique_ptr<Display> openTestDisplay() {
    static std::string error;
    [[maybe_unused]] static Display* const keeper = Display::openOffscreen(error).release();
    std::unique_ptr<Display> display = Display::openOffscreen(error);
    if (!display) throw std::runtime_error(error);
    return display;
}
