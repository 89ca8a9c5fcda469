/*
 * Checks that a manifest of sizes and checksums finds damaged files, and that it stands in for a
 * picture that cannot be read. The helper line() builds manifest text of path, byte count, CRC-32
 * and optional picture fields, which Manifest::parse turns into entries. The first test needs only
 * a folder of its own, while the others work on the asset manifest held by files. That manifest is
 * shared state, so the fixture reloads it after each of its tests.
 */
#include "platform/engine/Manifest.h"
#include "platform/engine/Display.h"
#include "platform/engine/PictureReader.h"
#include "platform/engine/Texture.h"
#include "support/EngineTest.h"
#include "support/TestDisplay.h"

#include <fmt/format.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes) {
    // An output stream does not create folders, so the parent folders must exist before the file
    // is opened.
    fs::create_directories(fs::path(path).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // bytes are on disk when the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string line(const std::string& path, const std::string& bytes, const std::string& picture = "") {
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return fmt::format("{}\t{}\t{:08x}{}\n", path, bytes.size(), crc, picture);
}

/// Puts the install's own manifest back.
class ManifestTest : public EngineTest {
protected:
    ~ManifestTest() override {
        // A manifest file that cannot be read is parsed as empty text.
        files::useAssetManifest(
            Manifest::parse(files::read(files::assetRoot() + "/" + Manifest::kFileName).value_or("")));
    }
};

} // namespace

TEST(Manifest, NamesEachFileThatIsMissingCutOrChanged) {
    const TempDirectory root;
    const std::map<std::string, std::string> installed = {
        {"res/image/button_town_wanted_reward.png", std::string(300, 'p')},
        {"res/heroData/hero_ani.page.png", std::string(5000, 'a')},
        {"res/json/food_data.json", R"([{"id":1}])"},
    };
    // The unreadable line comes first to show that parsing goes on past it to the good lines.
    std::string text = "a line that cannot be read\n";
    for (const auto& [path, bytes] : installed)
        text += line(path, bytes, path.ends_with(".png") ? "\t20\t10\t2" : "");
    const Manifest manifest = Manifest::parse(text);

    const auto install = [&] {
        for (const auto& [path, bytes] : installed)
            writeFile(root.file(path), bytes);
    };
    install();
    EXPECT_EQ(manifest.damagedUnder(root.path()), std::vector<std::string>{});

    const std::pair<const char*, std::function<void(const std::string&)>> harms[] = {
        {"one byte changed",
         [](const std::string& path) {
             // Opening for both reading and writing keeps the old contents. The size stays the
             // same, so only the checksum can give this harm away.
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(3);
             file.put('#');
         }},
        {"cut short", [](const std::string& path) { fs::resize_file(path, 2); }},
        {"grown", [](const std::string& path) { std::ofstream(path, std::ios::app) << "!"; }},
        {"removed", [](const std::string& path) { fs::remove(path); }},
        {"a folder in its place",
         [](const std::string& path) {
             fs::remove(path);
             // Something still exists at the path, so a check for mere existence would not notice
             // this harm.
             fs::create_directory(path);
         }},
    };
    for (const auto& [path, bytes] : installed) {
        for (const auto& [harm, spoil] : harms) {
            spoil(root.file(path));
            // Exactly one path is expected, so a harm to one file must not throw suspicion on the
            // other two.
            EXPECT_EQ(manifest.damagedUnder(root.path()), std::vector{path}) << path << ": " << harm;
            // The harm may have left a folder here, which the next install could not open as a
            // file, so whatever stands at the path is removed first.
            fs::remove_all(root.file(path));
            install();
        }
    }

    ASSERT_NE(manifest.find("res/heroData/hero_ani.page.png"), nullptr);
    EXPECT_EQ(manifest.find("res/heroData/hero_ani.page.png")->pixelWidth, 20);
    EXPECT_EQ(manifest.find("a line that cannot be read"), nullptr);
}

TEST_F(ManifestTest, TheBuiltAssetsMatchTheirManifest) {
    const Manifest& manifest = files::assetManifest();
    ASSERT_FALSE(manifest.isEmpty());
    EXPECT_EQ(files::damagedAssets(), std::vector<std::string>{});
    const Manifest::Entry* font = manifest.find("fonts/KaiGenGothicKR-Bold.ttf");
    ASSERT_NE(font, nullptr);
    // A line without picture fields, as for a font, leaves the width at zero.
    EXPECT_EQ(font->pixelWidth, 0);
}

TEST_F(ManifestTest, AButtonWhosePictureFailsAfterTheLaunchKeepsItsSizeAndTakesATap) {
    // Removed after the launch, and another whose head is damaged, as the search paths find them.
    writeFile(userDirectory.file("spoilt/gone_button.png"), "\x89PNG\r\n\x1a\nand then nothing of use");
    files::setSearchPaths({userDirectory.file("spoilt"), "res/image"});
    // The picture fields are pixel width, pixel height and pixels per unit of size: 240 by 120 at
    // 2 gives 120 by 60, and 80 by 60 at 1 stays as it is. The contents "x" and "y" merely fill
    // the size and checksum fields.
    files::useAssetManifest(
        Manifest::parse(line("res/image/removed_button.png", "x", "\t240\t120\t2") +
                        line(userDirectory.file("spoilt/gone_button.png"), "y", "\t80\t60\t1")));

    int taps = 0;
    const std::pair<const char*, Size> pictures[] = {{"removed_button.png", {120, 60}},
                                                     {"gone_button.png", {80, 60}}};
    for (const auto& [picture, size] : pictures) {
        auto* item = create<MenuItem>(create<Sprite>(picture), nullptr, nullptr, [&](MenuItem*) { ++taps; });
        item->setPosition(winSize().center());
        auto* menu = add<Menu>();
        menu->addChild(item);
        EXPECT_EQ(Texture::get(picture)->size(), size) << picture;
        EXPECT_EQ(item->getContentSize(), size) << picture;

        hands::tap(winSize().center());
        const std::unique_ptr<Display> display = openTestDisplay();
        const std::string shot = userDirectory.file("shot.png");
        ASSERT_TRUE(display->saveScreenshot(shot));
        PictureReader reader(shot);
        std::vector<uint8_t> pixels(size_t{4} * reader.width() * reader.height());
        ASSERT_TRUE(reader.readRows(pixels));
        // Four bytes make a pixel and rows follow one another, so in a shot of 4 by 4 the middle
        // is pixel 2 * 4 + 2 = 10, at byte 40.
        const size_t middle = size_t{4} * (reader.height() / 2 * reader.width() + reader.width() / 2);
        EXPECT_EQ(std::vector(&pixels[middle], &pixels[middle + 4]),
                  (std::vector<uint8_t>{206, 200, 190, 255}))
            << picture << ": the neutral placeholder shows where the picture would be";
        // Both buttons sit at the centre, so the first must go before the second is tapped and
        // photographed.
        menu->removeFromParent();
    }
    EXPECT_EQ(taps, 2);
    const std::vector<std::string> reports = missingReports();
    // The picture is asked for more than once above, by the sprite and by Texture::get, yet one
    // report is expected.
    EXPECT_EQ(std::ranges::count_if(reports,
                                    [](const std::string& report) {
                                        return report.find("removed_button.png") != std::string::npos;
                                    }),
              1)
        << "the log names it once";
}
