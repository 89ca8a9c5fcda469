/*
 * Makes a uniquely named directory under the system's temporary one and removes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty directory that goes with the object.
class TempDirectory {
public:
    TempDirectory() : m_path(std::filesystem::temp_directory_path() / "dishcart-XXXXXX") {
        // mkdtemp writes the unique letters over the X's, right inside m_path.
        if (!mkdtemp(m_path.data())) std::abort();
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
