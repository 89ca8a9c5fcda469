/*
 * Converts database values from and to JSON text, and logs child events as text lines that a test
 * can compare in one go or fetch and clear with take().
 */
#pragma once

#include "platform/backend/Database.h"
#include "service/Json.h"

using Lines = std::vector<std::string>;

inline backend::Variant json(std::string_view text) {
    return service::parseJson(text).value();
}

namespace backend {
inline void PrintTo(const Variant& value, std::ostream* out) {
    *out << service::toJson(value);
}
} // namespace backend

/// Writes down what it hears, as "added gd 200".
struct Recorder : backend::ChildListener {
    void OnChildAdded(const backend::DataSnapshot& child, const char*) override { note("added", child); }
    void OnChildChanged(const backend::DataSnapshot& child, const char*) override { note("changed", child); }
    void OnChildRemoved(const backend::DataSnapshot& child) override { note("removed", child); }

    void note(const std::string& what, const backend::DataSnapshot& child) {
        // A snapshot without a value leaves just the word and the key. The line is stored before
        // onEvent runs, so a callback already finds its own event in lines.
        lines.push_back(what + " " + child.key() +
                        (child.exists() ? " " + service::toJson(child.value()) : ""));
        if (onEvent) onEvent(child);
    }

    Lines take() { return std::exchange(lines, {}); }

    Lines lines;
    std::function<void(const backend::DataSnapshot&)> onEvent;
};
