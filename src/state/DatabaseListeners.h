#pragma once

#include "platform/backend/Database.h"
#include "state/Codes.h"

/// Feeds the player's node of one kind to the loader, and watches for the echoes of the sign-in.
class UserValueListener : public backend::ChildListener {
public:
    explicit UserValueListener(RecordKind kind) : kind(kind) {}

    void OnChildAdded(const backend::DataSnapshot& child, const char* previousSibling) override;
    void OnChildChanged(const backend::DataSnapshot& child, const char* previousSibling) override;
    void OnCancelled(const backend::Error& error, const char* message) override;

private:
    RecordKind kind;
};

/// Sends this device to the re-entry scene when the account signs in on another.
class LoginTimeListener : public backend::ChildListener {
public:
    void OnChildAdded(const backend::DataSnapshot& child, const char* previousSibling) override;
    void OnChildChanged(const backend::DataSnapshot& child, const char* previousSibling) override;
};

/// Reads the remote configuration. A later change takes effect at the next start.
class ConfigValueListener : public backend::ChildListener {
public:
    void OnChildAdded(const backend::DataSnapshot& child, const char* previousSibling) override;
    void OnChildChanged(const backend::DataSnapshot& child, const char* previousSibling) override;
};

/// Follows the number of the player's purchases.
class InappValueListener : public backend::ChildListener {
public:
    void OnChildAdded(const backend::DataSnapshot& child, const char* previousSibling) override;
    void OnChildChanged(const backend::DataSnapshot& child, const char* previousSibling) override;
};
