#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// One line of a script.
struct Command {
    std::string place; // "file:line"
    std::string name;
    std::string arguments;
};

/// Why a command failed.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The commands of a file, or of standard input for "-", with those of the included files in their place.
std::vector<Command> readScript(const std::string& path);

/// Takes the first word off `text`.
std::string takeWord(std::string& text);
double takeNumber(std::string& text);
