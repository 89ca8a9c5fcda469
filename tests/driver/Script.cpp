/*
 * Reads a script into a flat list of commands, with includes already expanded, and offers the two
 * helpers that take arguments off a line from the left.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Stops a script that includes itself, directly or in a circle.
constexpr int kDeepestInclude = 16;

/// A comment starts with "#" at the start of the line, or with " # " after a command.
std::string withoutComment(std::string line) {
    // With no comment, find gives npos, which min turns into the size, so nothing is erased. On a
    // blank line npos + 1 wraps to 0 below and clears it.
    line.erase(std::min(line.find(" # "), line.size()));
    line.erase(line.find_last_not_of(" \t\r") + 1);
    line.erase(0, line.find_first_not_of(" \t"));
    return line.starts_with('#') ? "" : line;
}

void readInto(std::vector<Command>& commands, const std::filesystem::path& path, int depth) {
    std::ifstream file;
    if (path != "-") file.open(path);
    std::istream& lines = path == "-" ? std::cin : file;
    if (!lines || depth > kDeepestInclude) throw ScriptError("cannot read " + path.string());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = withoutComment(line);
        if (line.empty()) continue;
        const std::string name = takeWord(line);
        // Relative to the script that names it, as included files are.
        if (name == "other-device") line = path.parent_path() / line;
        if (name != "include") {
            commands.push_back({fmt::format("{}:{}", path.string(), number), name, line});
            continue;
        }
        const std::string included = takeWord(line);
        // "include a.txt 3" puts the commands in three times. A missing or unreadable count gives
        // 0 and is raised to 1.
        for (int times = std::max(std::atoi(line.c_str()), 1); times > 0; --times)
            readInto(commands, path.parent_path() / included, depth + 1);
    }
}

} // namespace

std::vector<Command> readScript(const std::string& path) {
    std::vector<Command> commands;
    readInto(commands, path, 0);
    return commands;
}

std::string takeWord(std::string& text) {
    std::string word = text.substr(0, text.find(' '));
    // The spaces after the word go too, and after the last word everything does.
    text.erase(0, text.find_first_not_of(' ', word.size()));
    return word;
}

double takeNumber(std::string& text) {
    const std::string word = takeWord(text);
    double number = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "12px" is refused.
    if (result.ec != std::errc{} || result.ptr != word.data() + word.size())
        throw ScriptError("expected a number, not \"" + word + '"');
    return number;
}
