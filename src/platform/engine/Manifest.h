#pragma once

#include "platform/engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The list of the built assets that the asset build writes beside them, as manifest.txt: for each file its
/// path under the asset root, its size, its CRC-32 and, for a picture, its size in pixels and pixels to a
/// point.
class Manifest {
public:
    static constexpr const char* kFileName = "manifest.txt";

    struct Entry {
        uint64_t bytes = 0;
        uint32_t crc = 0;
        int pixelWidth = 0; // zero for anything but a picture
        int pixelHeight = 0;
        int density = 1;
    };

    /// Lines that cannot be read are left out.
    static Manifest parse(std::string_view text);

    /// The entry of a path under the asset root, or null.
    const Entry* find(const std::string& path) const;
    bool isEmpty() const { return m_entries.empty(); }

    /// The listed files under `root` that are missing, of another size or hold other bytes, by path.
    std::vector<std::string> damagedUnder(const std::string& root) const;

private:
    std::unordered_map<std::string, Entry> m_entries;
};

namespace files {

/// Starts the check of `damagedAssets` in the background, so that it goes on while the window opens.
void beginAssetCheck();

/// Checks the installed assets against their manifest, once a process, and waits for the outcome: the paths
/// of those that are missing or damaged, the manifest's own name when it cannot be read. Empty when all is
/// well.
const std::vector<std::string>& damagedAssets();

/// Whether the check at launch found that file, a path as `fullPath` gives it, missing or damaged. False
/// before that check.
bool isKnownDamaged(const std::string& path);

/// The manifest of the asset root, read at the first call; empty when it cannot be read.
const Manifest& assetManifest();
/// For tests: the manifest that pictures' recorded sizes come from from now on.
void useAssetManifest(Manifest manifest);

/// Where a missing picture would have its size recorded: the size in points of the first listed file that the
/// search paths would have found under that name; nothing when none is listed.
std::optional<Size> recordedPictureSize(const std::string& name);

} // namespace files
