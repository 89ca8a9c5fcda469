/*
 * Reads the list of asset files with their sizes and checksums, finds files that differ from it,
 * and looks up picture sizes recorded there. The check runs once in the background:
 * beginAssetCheck() starts it, damagedAssets() waits for it and publishes the result, and
 * isKnownDamaged() looks only at what was published. Lookups use a separate manifest, read on
 * first use and replaceable through useAssetManifest(), which does not affect the check.
 */
#include "platform/engine/Manifest.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadBytes = size_t{1} << 20;
// Counts the thread that calls damagedUnder() as well.
constexpr unsigned kMostCheckers = 4;

// The parts are views into the line's text and must not outlive it. Two tabs in a row give an
// empty part, and an empty line gives one empty part.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // Without another tab the length is far too large, and substr cuts it at the end of the
        // line.
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

template <class T>
bool number(std::string_view text, T& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must fill the whole text: "12a" is refused, and so are an empty text and a value
    // too large for T.
    return error == std::errc{} && end == text.data() + text.size();
}

/// Whether the file has exactly these bytes.
bool matches(const std::string& path, const Manifest::Entry& entry) {
    std::error_code error;
    // The size is compared first because it needs no reading; a missing file fails here too.
    if (fs::file_size(path, error) != entry.bytes || error) return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return false;
    std::vector<unsigned char> buffer(kReadBytes);
    uLong crc = crc32(0, nullptr, 0);
    uint64_t total = 0;
    for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0; total += read)
        crc = crc32(crc, buffer.data(), static_cast<uInt>(read));
    // fread returns 0 both at the end and on an error, so ferror tells them apart. The bytes are
    // counted again because the file may have changed since its size was asked.
    return !std::ferror(file.get()) && total == entry.bytes && crc == entry.crc;
}

Manifest readManifest(const std::string& root) {
    // A manifest that cannot be read counts as empty.
    const std::optional<std::string> text = files::read(fs::path(root) / Manifest::kFileName);
    return text ? Manifest::parse(*text) : Manifest{};
}

// Null until damagedAssets() has finished once. The list belongs to the static future in
// assetCheck(), so the pointer stays valid after that.
std::atomic<const std::vector<std::string>*> g_checked = nullptr;

std::unique_ptr<Manifest>& installed() {
    static std::unique_ptr<Manifest> manifest;
    return manifest;
}

} // namespace

// A line holds path, bytes and hexadecimal checksum, split by tabs; a picture adds pixel width,
// pixel height and density. Lines with another number of fields or a malformed number are skipped,
// and the last of several lines for one path wins.
Manifest Manifest::parse(std::string_view text) {
    Manifest manifest;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack its line break: npos becomes the end of the text, and the next
        // start lies beyond it.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> parts = fields(text.substr(start, end - start));
        start = end + 1;
        Entry entry;
        const bool sound = (parts.size() == 3 || parts.size() == 6) && !parts[0].empty() &&
                           number(parts[1], entry.bytes) && number(parts[2], entry.crc, 16);
        if (!sound) continue;
        if (parts.size() == 6 &&
            !(number(parts[3], entry.pixelWidth) && number(parts[4], entry.pixelHeight) &&
              number(parts[5], entry.density) && entry.density > 0))
            continue;
        manifest.m_entries[std::string(parts[0])] = entry;
    }
    return manifest;
}

const Manifest::Entry* Manifest::find(const std::string& path) const {
    const auto found = m_entries.find(path);
    return found == m_entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Manifest::damagedUnder(const std::string& root) const {
    // A map cannot be indexed, so the threads share a list of pointers into it.
    std::vector<const std::pair<const std::string, Entry>*> listed;
    for (const auto& entry : m_entries)
        listed.push_back(&entry);
    std::vector<std::string> damaged;
    std::mutex damagedLock;
    std::atomic<size_t> next = 0;
    const auto check = [&] {
        // next++ gives each index to exactly one thread, so a large file holds up only the thread
        // that reads it.
        for (size_t at; (at = next++) < listed.size();) {
            const auto& [path, entry] = *listed[at];
            if (matches(fs::path(root) / path, entry)) continue;
            // Locked only after the file has been read, so the reading itself runs in parallel.
            const std::lock_guard guard(damagedLock);
            damaged.push_back(path);
        }
    };
    {
        std::vector<std::jthread> checkers;
        // hardware_concurrency() may return 0, which the clamp lifts to 1. With 8 cores the limit
        // is 4, so three helpers join the calling thread.
        for (unsigned i = 1; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostCheckers); ++i)
            checkers.emplace_back(check);
        check();
    }
    // The jthreads were joined at the end of the block above, so the list is complete.
    // isKnownDamaged() needs it sorted for its binary search.
    std::ranges::sort(damaged);
    return damaged;
}

namespace {

/// Started at most once, on a thread of its own.
const std::shared_future<std::vector<std::string>>& assetCheck() {
    // The worker keeps its own copy of the root: it may still run while the game ends.
    static const std::shared_future<std::vector<std::string>> check =
        std::async(std::launch::async, [root = files::assetRoot()] {
            // With no entries there is nothing to compare, so the manifest itself is named as the
            // damaged file.
            const Manifest manifest = readManifest(root);
            return manifest.isEmpty() ? std::vector<std::string>{Manifest::kFileName}
                                      : manifest.damagedUnder(root);
        });
    return check;
}

} // namespace

void files::beginAssetCheck() {
    assetCheck();
}

const std::vector<std::string>& files::damagedAssets() {
    const std::vector<std::string>& damaged = assetCheck().get();
    static std::once_flag told;
    // However often this is called, the errors are logged once.
    std::call_once(told, [&] {
        for (const std::string& path : damaged)
            logError("The game's file %s is missing or damaged", path.c_str());
        g_checked = &damaged;
    });
    return damaged;
}

bool files::isKnownDamaged(const std::string& path) {
    // Does not wait for the check: until the result is published, the answer is false for every
    // path.
    const std::vector<std::string>* damaged = g_checked;
    const std::string root = assetRoot() + "/";
    // The list holds paths relative to the root, so the root is cut off before the search.
    return damaged && path.starts_with(root) &&
           std::ranges::binary_search(*damaged, std::string_view(path).substr(root.size()));
}

const Manifest& files::assetManifest() {
    static std::once_flag read;
    std::call_once(read, [] {
        if (!installed()) installed() = std::make_unique<Manifest>(readManifest(assetRoot()));
    });
    return *installed();
}

void files::useAssetManifest(Manifest manifest) {
    // Gets the first read over with, so that from here on only this function changes the manifest.
    // The replacement destroys the old one, and with it references that assetManifest() gave out.
    assetManifest();
    installed() = std::make_unique<Manifest>(std::move(manifest));
}

// Gives the size in points: 200 by 100 pixels at density 2 are 100 by 50.
std::optional<Size> files::recordedPictureSize(const std::string& name) {
    const Manifest& manifest = assetManifest();
    const std::string found = fullPath(name);
    const std::string root = assetRoot() + "/";
    std::vector<std::string> paths = searchedPaths(name);
    // The place where the file was found is asked first, ahead of the other candidates.
    if (found.starts_with(root)) paths.insert(paths.begin(), found.substr(root.size()));
    // An entry without a pixel width is passed over for the next candidate. parse() accepts pixel
    // sizes only with a density above 0, which the division needs.
    for (const std::string& path : paths)
        if (const Manifest::Entry* entry = manifest.find(path); entry && entry->pixelWidth > 0)
            return Size{entry->pixelWidth, entry->pixelHeight} * (1.f / static_cast<float>(entry->density));
    return std::nullopt;
}
