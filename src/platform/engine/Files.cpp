/*
 * Finds assets under a root folder, and reads and writes the player's files. Background writes
 * form a chain: each task holds the future of the one before and waits for it, so waiting for
 * `g_lastWrite` waits for them all. `read` and `writeAtomically` drain that chain before they
 * touch the disk.
 */
#include "platform/engine/Files.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_searchPaths;
std::string g_writablePath;
std::mutex g_lastWriteLock;
std::shared_future<void> g_lastWrite; // Each background write waits for the one before it.
std::set<std::string> g_failedPaths;  // Belongs to the write that is under way, if there is one.

// An executable in /usr/bin looks for /usr/bin/assets first, then for the installed folder under
// /usr/share. When neither exists, the result is still the one beside the executable.
std::string findAssetRoot() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = folder.parent_path() / "share/dishcart";
    return !fs::is_directory(folder / "assets", error) && fs::is_directory(installed, error)
               ? installed
               : folder / "assets";
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A write may take only part of the bytes, so the rest is offered again; an interrupted call is
// repeated.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// The draft lies beside the target because a rename replaces a file in one step only within one
// file system.
bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    // The bytes must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // Closing comes first in the condition, so that the descriptor is released even after a failed
    // write.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

std::optional<std::string> readFile(const std::string& path) {
    if (!isFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace

const std::string& files::assetRoot() {
    static const std::string root = findAssetRoot();
    return root;
}

void files::setSearchPaths(std::vector<std::string> paths) {
    g_searchPaths = std::move(paths);
}

std::vector<std::string> files::searchedPaths(const std::string& name) {
    if (name.starts_with('/')) return {};
    std::vector<std::string> paths;
    for (const std::string& folder : g_searchPaths)
        paths.push_back(fs::path(folder) / name);
    paths.push_back(name);
    return paths;
}

// An absolute name skips the search folders and must itself be a file.
std::string files::fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const std::string& relative : searchedPaths(name))
        if (std::string path = fs::path(assetRoot()) / relative; isFile(path)) return path;
    return "";
}

bool files::exists(const std::string& name) {
    return !fullPath(name).empty();
}

std::optional<std::string> files::readAsset(const std::string& name) {
    // A missing asset gives an empty path, which `readFile` turns into nullopt.
    return readFile(fullPath(name));
}

const std::string& files::writablePath() {
    return g_writablePath;
}

bool files::setWritablePath(const std::string& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // This check decides, whatever creating the directory reported. Making files in a directory
    // takes both write and search permission.
    if (!fs::is_directory(directory, error) || ::access(directory.c_str(), W_OK | X_OK) != 0) return false;
    // Appending an empty part adds the closing slash.
    g_writablePath = fs::absolute(directory, error) / "";
    return true;
}

bool files::canWrite(const std::string& path) {
    std::error_code error;
    if (fs::exists(path, error)) return fs::is_regular_file(path, error) && ::access(path.c_str(), W_OK) == 0;
    // A file that others may hold open is never opened here: closing it would drop their locks on it.
    const fs::path folder = fs::absolute(path, error).parent_path();
    fs::create_directories(folder, error);
    // With no file there yet, a throwaway one tests the folder; `mkstemp` fills in the X's in
    // place.
    std::string probe = (folder / ".probe-XXXXXX").string();
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) return false;
    ::close(descriptor);
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::string> files::read(const std::string& path) {
    finishBackgroundWrites();
    return readFile(path);
}

bool files::writeAtomically(const std::string& path, std::string_view bytes) {
    finishBackgroundWrites();
    return replaceFile(path, bytes);
}

void files::writeInBackground(std::string path, std::string bytes) {
    const std::lock_guard guard(g_lastWriteLock);
    auto write = [earlier = g_lastWrite, path = std::move(path), bytes = std::move(bytes)]() mutable {
        // Letting go of the earlier future keeps finished writes from piling up behind the latest
        // one.
        if (earlier.valid()) std::exchange(earlier, {}).wait();
        // A path stays in the set until a write to it succeeds, so a run of failures is logged
        // once. The tasks run one after another and so change the set without the lock.
        if (replaceFile(path, bytes))
            g_failedPaths.erase(path);
        else if (g_failedPaths.insert(path).second)
            logError("cannot write %s", path.c_str());
    };
    // The task's own copy of the earlier future matters here: dropping the last reference to an
    // unfinished async result would block the caller.
    g_lastWrite = std::async(std::launch::async, std::move(write));
}

// The lock is held during the wait, so no new write can be queued meanwhile.
void files::finishBackgroundWrites() {
    const std::lock_guard guard(g_lastWriteLock);
    if (g_lastWrite.valid()) std::exchange(g_lastWrite, {}).wait();
}

bool files::hasBackgroundWriteFailed(const std::string& path) {
    const std::lock_guard guard(g_lastWriteLock);
    // The set may be read only when the last task is ready, since until then a task may be
    // changing it.
    const bool underWay =
        g_lastWrite.valid() && g_lastWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return !underWay && g_failedPaths.contains(path);
}
