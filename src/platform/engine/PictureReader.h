#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

struct png_struct_def;
struct png_info_def;

/// Decodes a PNG file a few rows at a time, so that a large one is never in memory whole. The pixels are
/// those of a Bitmap. Interlaced files, which the asset build does not make, count as damaged.
class PictureReader {
public:
    explicit PictureReader(const std::string& path);
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;
    ~PictureReader();

    /// Zero when the file is missing or its head is damaged.
    int width() const { return m_width; }
    int height() const { return m_height; }
    int rowsRead() const { return m_rowsRead; }

    /// Fills `pixels` with the next rows, as many as fit and are left. False when they are damaged.
    bool readRows(std::span<uint8_t> pixels);

private:
    void readHead();

    std::FILE* m_file;
    png_struct_def* m_png;
    png_info_def* m_info;
    int m_width = 0;
    int m_height = 0;
    int m_rowsRead = 0;
};
