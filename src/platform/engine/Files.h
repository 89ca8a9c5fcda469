#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only assets and the player's writable directory.
namespace files {

/// The folder that holds the built assets: beside the executable, or under the prefix it is installed in.
const std::string& assetRoot();

/// Folders under the asset root in which assets are looked for, in order; the root itself comes last.
void setSearchPaths(std::vector<std::string> paths);

/// The paths under the asset root at which an asset of that name is looked for, in order.
std::vector<std::string> searchedPaths(const std::string& name);

/// Where an asset lies, or "" when there is none of that name.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> readAsset(const std::string& name);

/// The player's directory, ending in "/".
const std::string& writablePath();

/// Creates the directory if need be; false when it cannot be written to.
bool setWritablePath(const std::string& directory);

/// Whether the file, or a new one in its place, could be written; creates its folders if need be.
bool canWrite(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// Replaces the file in one step: whatever happens, it holds either the old bytes or the new.
bool writeAtomically(const std::string& path, std::string_view bytes);

/// The same on another thread, so that no frame waits for the disk; a failure is logged. Writes keep their
/// order, and `read` sees them.
void writeInBackground(std::string path, std::string bytes);
void finishBackgroundWrites();
/// Whether the latest background write to that file failed. False while any is under way.
bool hasBackgroundWriteFailed(const std::string& path);

} // namespace files
