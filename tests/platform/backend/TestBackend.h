#pragma once

#include "platform/backend/Backend.h"
#include "support/TempDirectory.h"

#include <atomic>

/// One device: a backend with a user directory of its own and a clock that the test sets.
class TestBackend {
public:
    /// By default on a store of its own; pass another device's `storeFile` to share that.
    explicit TestBackend(const std::filesystem::path& sharedStore = {})
        : storeFile(sharedStore.empty() ? folder.file("store.db") : sharedStore.string()) {
        restart();
    }

    /// An orderly exit.
    void stop() { service.reset(); }

    /// An orderly exit and a new launch.
    void restart() {
        stop();
        service.emplace(backend::Backend::Options{
            .storeFile = storeFile,
            .userDirectory = folder.path(),
            .clock = [this] { return nowMs.load(); },
            .onProblem = [this](const backend::StoreError& error) { problems.push_back(error.kind); }});
        app = backend::App::Create();
    }

    /// Ends the current frame, lets the store finish and begins the next one.
    void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            service->endFrame();
            service->settle();
            service->beginFrame();
        }
    }

    backend::Auth& auth() { return *backend::Auth::GetAuth(app.get()); }

    backend::DatabaseReference root(int tree = 1) {
        return backend::Database::GetInstance(app.get(), app->databaseUrl(tree))->GetReference();
    }

    /// Both take a frame.
    backend::Variant get(int tree, std::string_view path) {
        const auto read = root(tree).Child(path).GetValue();
        pump();
        return read.result() ? read.result()->value() : backend::Variant("the read did not succeed");
    }
    void set(int tree, std::string_view path, const backend::Variant& value) {
        root(tree).Child(path).SetValue(value);
        pump();
    }

    TempDirectory folder;
    std::filesystem::path storeFile;
    std::atomic<int64_t> nowMs = 1'700'000'000'000;
    std::vector<backend::StoreError::Kind> problems;
    std::optional<backend::Backend> service;
    std::unique_ptr<backend::App> app;
};
