/*
 * Decodes a PNG through libpng into RGBA rows of eight bits a channel with premultiplied alpha.
 * The constructor opens the file and reads its head; readRows then goes on from the same libpng
 * state, so rows come in file order, once. The width stays zero until the whole head has been
 * read, and readRows refuses to work while it is zero.
 */
#include "platform/engine/PictureReader.h"

#include <png.h>

#include <cstring>

namespace {

constexpr int kLongestSide = 16384;

// libpng reports by longjmp: the functions that call setjmp hold nothing that needs destroying.
[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

// Rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 = 101.
void premultiply(std::span<uint8_t> row) {
    for (uint8_t *pixel = row.data(), *end = pixel + row.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        if (alpha == 0)
            std::memset(pixel, 0, 4);
        else
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

} // namespace

PictureReader::PictureReader(const std::string& path)
    : m_file(std::fopen(path.c_str(), "rbe")),
      m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning)),
      m_info(png_create_info_struct(m_png)) {
    if (m_file && m_info) readHead();
}

PictureReader::~PictureReader() {
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    if (m_file) std::fclose(m_file);
}

void PictureReader::readHead() {
    if (setjmp(png_jmpbuf(m_png))) return;
    png_init_io(m_png, m_file);
    png_set_user_limits(m_png, kLongestSide, kLongestSide);
    png_set_option(m_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON); // The chunks' own checksums show damage.
    png_read_info(m_png, m_info);
    if (png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE) return;
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 255, PNG_FILLER_AFTER);
    png_read_update_info(m_png, m_info);
    m_width = static_cast<int>(png_get_image_width(m_png, m_info));
    m_height = static_cast<int>(png_get_image_height(m_png, m_info));
}

bool PictureReader::readRows(std::span<uint8_t> pixels) {
    if (m_width == 0) return false;
    // The jump target set in readHead ended when that method returned, so each call needs its own.
    if (setjmp(png_jmpbuf(m_png))) return false;
    const size_t rowBytes = size_t{4} * m_width;
    // A remainder shorter than a row stays untouched: at width 100, a span of 1000 bytes takes two
    // rows.
    for (size_t at = 0; at + rowBytes <= pixels.size() && m_rowsRead < m_height; at += rowBytes) {
        png_read_row(m_png, &pixels[at], nullptr);
        premultiply(pixels.subspan(at, rowBytes));
        ++m_rowsRead;
    }
    return true;
}
