/*
 * Covers the static documents and the texts drawn from them: lookup by id, damaged files, the
 * choice of language and the filling of placeholders. Most tests run on the full state fixture
 * under a second name, while the formatting tests need no game state.
 */
#include "StateTest.h"
#include "platform/engine/Config.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"

using testing::Contains;
using testing::HasSubstr;
using Documents = StateTest;
using Texts = StateTest;

TEST_F(Documents, TheFirstRecordOfAnIdWinsAndAMissingOneReadsEmpty) {
    use(StaticDataDocument::Hero,
        R"([{"seq": 10050001, "atk": 5, "skin": "a"}, {"seq": 10050001, "atk": 6}, {"atk": 7}])");
    // Two records share this id and the first, with 5, wins over the one with 6.
    EXPECT_EQ(data->getJsonData(10050001).getInt("atk"), 5);
    EXPECT_EQ(catalog::hero(10050001).hp(), 0);
    // A record without an id is filed under 0.
    EXPECT_EQ(catalog::hero(0).atk(), 7);
    EXPECT_EQ(data->getHeroSkin(10050002), "");
    EXPECT_TRUE(data->checkJsonVauleEnd(StaticDataDocument::Hero, data->getJsonData(10050002)));

    // An id without a document of its own is looked up among the texts, but tested among the heroes.
    use(StaticDataDocument::Text, R"([{"seq": 10200001}])");
    EXPECT_TRUE(data->getJsonData(10200001).exists());
    EXPECT_TRUE(data->checkJsonVauleEnd(StaticDataDocument::ById, 10200001));
}

TEST_F(Documents, AllShippedOnesLoadAndDamagedOnesStayEmpty) {
    for (int i = 0; i < kStaticDocumentCount; ++i)
        EXPECT_FALSE(data->document(StaticDataDocument{i}).empty()) << i;

    StaticDocument& foods = data->document(StaticDataDocument::Food);
    EXPECT_FALSE(JsonParser::createJsonWithFile("res/json/food_data.json", &foods, false));
    // The document was full after the loop above, so a failed load also has to empty it.
    EXPECT_TRUE(foods.empty());
    EXPECT_FALSE(JsonParser::createJsonWithFile("res/json/no_such.json", &foods, true));
    // An object instead of a list, a list that is never closed, and nesting deep enough to exhaust
    // the stack of a parser that recurses without a limit.
    for (const std::string& text :
         {std::string("{}"), std::string("[{\"seq\": 1}"), std::string(100000, '[')})
        EXPECT_FALSE(JsonParser::createJsonWithText(text, &foods));
}

TEST_F(Documents, ADamagedOneStopsTheGameWithAMessageInThePlayersLanguage) {
    std::filesystem::create_directories(userDirectory.file("res/json"));
    files::writeAtomically(userDirectory.file("res/json/hero_data.json"), "garbage");
    // The user directory comes first, so the damaged copy is the one that is found.
    files::setSearchPaths({userDirectory.path(), "fonts"});
    TextData::getInstance()->setCurrentLang(languageType::German);

    EXPECT_FALSE(data->init());
    hands::step();
    EXPECT_NE(hands::findLabel("Die Spieldatei hero_data.json"), nullptr);
    hands::tap(hands::findLabel("OK"));
    EXPECT_TRUE(Director::getInstance()->isEndRequested());
}

TEST_F(Texts, TheLanguageFollowsTheDeviceUntilThePlayerChooses) {
    using namespace languageType;
    Config::get().set("language", "");
    // Device code, Chinese script and expected language. For Chinese the script number decides,
    // even against the code: zh-Hans with 1 gives Traditional. A language without texts, such as
    // fr, falls back to English.
    const std::tuple<const char*, int, int> cases[] = {{"fr", 0, English},
                                                       {"ko", 0, Korean},
                                                       {"es", 0, Spanish},
                                                       {"zh", 0, SimplifiedChinese},
                                                       {"zh", 1, TraditionalChinese},
                                                       {"zh", 2, English},
                                                       {"zh-Hans", 1, TraditionalChinese},
                                                       {"zh-Hant", 2, English}};
    for (const auto& [code, script, language] : cases) {
        host.language = code;
        host.chineseScript = script;
        launch();
        EXPECT_EQ(TextData::getInstance()->getCurrentLang(), language) << code;
        EXPECT_NE(tr(ObjectId::StarterDish), "");
    }
    // Following the device must not be stored as the player's own choice, or later changes of the
    // device language would be ignored.
    EXPECT_EQ(Settings::getInstance()->getInt(SettingKey::Language, -1), -1);

    // The last case above ended in English, so this is the English text.
    const std::string english = tr(ObjectId::StarterDish);
    TextData::getInstance()->setCurrentLang(Japanese);
    const std::string japanese = tr(ObjectId::StarterDish);
    EXPECT_NE(japanese, english);
    // Reads the settings anew, to show that the choice was stored. The device still reports
    // zh-Hant with script 2, which alone would give English.
    Settings::getInstance()->load();
    launch();
    EXPECT_EQ(tr(ObjectId::StarterDish), japanese);

    // A damaged setting must not leave every label blank.
    Settings::getInstance()->setInt(SettingKey::Language, 7);
    // The stored 7 is no valid language, so the device's one has to take over.
    host.language = "en";
    launch();
    EXPECT_EQ(tr(ObjectId::StarterDish), english);
}

TEST_F(Texts, AMissingTextIsBlankAndReported) {
    EXPECT_EQ(tr(10209998), "");
    EXPECT_THAT(missingReports(), Contains("text 10209998"));
}

TEST(TextFormat, FillsPlaceholdersAsPrintfDoes) {
    EXPECT_EQ(formatText("%s (%d/%lld)", std::string("Soup"), 3, int64_t{1} << 40), "Soup (3/1099511627776)");
    // Arguments are converted to what the placeholder wants: the integer 2 prints as 2.00 under
    // %.2f.
    EXPECT_EQ(formatText("%02d:%+d %.1f%% %.2f", 5, 7, 12.34f, 2), "05:+7 12.3% 2.00");
    // Numbered placeholders let a translation change the order of its arguments.
    EXPECT_EQ(formatText("%2$d x %1$s", "밥", 4), "4 x 밥");
    // The "% s" in "50% sale" stays as text and must not use up the 9 meant for the real %s.
    EXPECT_EQ(formatText("50% sale, %s%", 9), "50% sale, 9%");
}

TEST(TextFormat, SurvivesAWrongPlaceholderAndReportsIt) {
    // Text given to %d is printed as it is, %s has no argument left and becomes blank, and %n is
    // kept as plain text.
    EXPECT_EQ(formatText("%d and %s%n", "one"), "one and %n");
    EXPECT_THAT(missingReports(), Contains(HasSubstr("%d and %s%n")));
    // The absent ninth argument adds nothing, and the huge width is cut to 99 characters.
    EXPECT_EQ(formatText("%9$s%999999999999d", 1).size(), 99u);
}
