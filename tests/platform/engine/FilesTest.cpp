/*
 * Checks that settings survive the trip to disk and back, and that unreadable files are handled
 * without losing their content. Changes are stored when hands::step() ends a frame, and load()
 * then reads the file again.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, SettingsAreStoredAtTheEndOfTheFrameAndADamagedFileIsSetAside) {
    Settings* settings = Settings::getInstance();
    settings->setInt("volume", 40);
    settings->setString("name", "\"Chef\"\n");
    hands::step();
    settings->load();
    EXPECT_EQ(settings->getInt("volume"), 40);
    EXPECT_EQ(settings->getString("name"), "\"Chef\"\n");
    // A string asked for as a number gives the fallback.
    EXPECT_EQ(settings->getInt("name", 7), 7);

    files::writeAtomically(userDirectory.file("preferences.json"), "{\"volume\": ");
    settings->load();
    // The fallback of 100 shows that the 40 held in memory is dropped on loading, too.
    EXPECT_EQ(settings->getInt("volume", 100), 100);
    EXPECT_EQ(files::read(userDirectory.file("preferences.json.damaged")), "{\"volume\": ");
}

TEST_F(FilesTest, SettingsThatCouldNotBeWrittenAreStoredOnceTheyCanBe) {
    Settings* settings = Settings::getInstance();
    // A directory of the same name makes the write fail. Once it is gone, the next frame must
    // store the value without another setInt().
    std::filesystem::create_directory(userDirectory.file("preferences.json"));
    settings->setInt("volume", 40);
    hands::step();
    std::filesystem::remove(userDirectory.file("preferences.json"));
    hands::step();
    settings->load();
    EXPECT_EQ(settings->getInt("volume"), 40);
}

TEST_F(FilesTest, AMissingOrDamagedPictureIsReportedAndHasNoSize) {
    files::writeAtomically(userDirectory.file("torn.png"), "\x89PN");
    EXPECT_EQ(add<Sprite>(userDirectory.file("torn.png"))->getContentSize(), Size{});
    EXPECT_EQ(add<Sprite>("nowhere.png")->getContentSize(), Size{});
    // Looking a picture up is allowed to fail quietly, while a sprite made from a missing one is
    // reported.
    EXPECT_EQ(Texture::find("optional.png"), nullptr);
    EXPECT_THAT(missingReports(), testing::Contains("picture nowhere.png"));
    EXPECT_THAT(missingReports(), testing::Not(testing::Contains("picture optional.png")));
}

} // namespace
