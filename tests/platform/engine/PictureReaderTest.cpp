/*
 * Checks that a picture decodes to the same pixels however many rows are read at a time, and that
 * missing, cut or altered files are refused. Both tests go through readInBands, which gives
 * nothing as soon as one band fails.
 */
#include "platform/engine/PictureReader.h"

#include "support/EngineTest.h"

namespace {

using PictureReaderTest = EngineTest;

std::optional<std::vector<uint8_t>> readInBands(const std::string& path, size_t rows) {
    PictureReader reader(path);
    const size_t rowBytes = size_t{4} * reader.width();
    // Each band asks for the full number of rows, so the buffer has one band to spare: with 10
    // rows in bands of 7, the second runs from 7 to 14.
    std::vector<uint8_t> pixels(rowBytes * (reader.height() + rows));
    do {
        if (!reader.readRows(std::span(pixels).subspan(rowBytes * reader.rowsRead(), rowBytes * rows)))
            return std::nullopt;
    } while (reader.rowsRead() < reader.height());
    pixels.resize(rowBytes * reader.height());
    return pixels;
}

TEST_F(PictureReaderTest, BandsOfAnyHeightGiveTheSamePremultipliedPixels) {
    const std::string path = files::fullPath("button_close.png");
    const std::vector<uint8_t> pixels = readInBands(path, 1000).value();
    EXPECT_EQ(readInBands(path, 7), pixels);
    EXPECT_EQ(std::ranges::max(pixels), 255);
    // In premultiplied pixels no colour can exceed its alpha.
    for (size_t at = 0; at < pixels.size(); at += 4)
        ASSERT_LE(std::max({pixels[at], pixels[at + 1], pixels[at + 2]}), pixels[at + 3]);
}

TEST_F(PictureReaderTest, ADamagedFileIsRefused) {
    const std::string sound = files::readAsset("button_close.png").value();
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    const std::string path = userDirectory.file("picture.png");
    EXPECT_EQ(readInBands(path, 7), std::nullopt);
    for (const std::string& bytes : {sound.substr(0, 20), sound.substr(0, sound.size() / 2), flipped}) {
        files::writeAtomically(path, bytes);
        EXPECT_EQ(readInBands(path, 7), std::nullopt) << bytes.size();
    }
}

} // namespace
