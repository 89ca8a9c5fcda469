#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A dialog of the host rather than of the game: modal, drawn above the scene, and still there after a
/// change of scene. It works while the director is paused. Several are shown one after the other.
struct Dialog {
    std::string title;
    std::string message;
    /// The last one is the confirming choice.
    std::vector<std::string> buttons{"OK"};
    /// The button that the back key presses.
    int cancelButton = 0;
    /// With a value, the dialog has a text field that starts with it.
    std::optional<std::string> textField{};
    /// Called exactly once, after the dialog has gone.
    std::function<void(int button, const std::string& text)> onClose{};
};

/// Returns at once. For the engine thread.
void showDialog(Dialog dialog);

/// A dialog with one OK button.
void messageBox(const std::string& message, const std::string& title);
