#pragma once

#include "platform/engine/Application.h"
#include "shell/LaunchOptions.h"

#include <memory>

class DesktopServices;

/// One run of the game: the player's directory, the platform services and the application, wired together.
/// The desktop and the driver each host one.
class Session {
public:
    /// Null, with one line in `error`, when the game cannot run.
    static std::unique_ptr<Session> open(const LaunchOptions& options, std::string& error);

    /// The orderly exit: frees the scenes and waits until everything is stored.
    ~Session();

    Application& application() { return *m_application; }

private:
    Session();

    std::unique_ptr<DesktopServices> m_services;
    std::unique_ptr<Application> m_application;
};
