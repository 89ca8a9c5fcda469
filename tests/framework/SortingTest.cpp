#include "framework/Sorting.h"

#include "framework/RecipeArithmetic.h"
#include "framework/SortingPopup.h"
#include "support/ScreenTest.h"

namespace {

template <class Record>
std::vector<int> keysOf(const std::vector<Record>& records, int Record::*key) {
    std::vector<int> keys;
    for (const Record& record : records)
        keys.push_back(record.*key);
    return keys;
}

class SortingTest : public ScreenTest {
protected:
    SortingTest() {
        game->heroes = {
            {.seq = 1, .heroId = 7, .party = 2, .lv = 5, .grade = 1, .atk = 40, .hp = 10, .partyTmp = 2},
            {.seq = 2,
             .heroId = 3,
             .wantedParty = 4,
             .lv = 5,
             .grade = 3,
             .atk = 10,
             .hp = 20,
             .wantedPartyTmp = 4},
            {.seq = 3, .heroId = 9, .lv = 2, .grade = 3, .atk = 30, .hp = 40, .lock = true},
            {.seq = 4, .heroId = 7, .party = 1, .lv = 8, .grade = 1, .atk = 20, .hp = 30},
        };
    }

    static std::vector<int> heroes(HeroFilter filter = HeroFilter::All) {
        return keysOf(GameUtil::getSortingHeroList(filter), &gmHeroData::seq);
    }
    static std::vector<int> recipes() {
        return keysOf(GameUtil::getSortingRecipeList(), &gmFoodData::foodId);
    }
};

TEST_F(SortingTest, HeroOrders) {
    const std::pair<int, std::vector<int>> cases[] = {
        {6000, {3, 2, 4, 1}}, {6001, {4, 2, 1, 3}}, {6002, {1, 3, 4, 2}}, {6003, {3, 4, 2, 1}},
        {6004, {3, 4, 1, 2}}, {6005, {4, 1, 2, 3}}, {6009, {3, 2, 4, 1}}, {0, {3, 2, 4, 1}},
    };
    for (const auto& [code, order] : cases) {
        game->heroSortCode = code;
        EXPECT_EQ(heroes(), order) << code;
    }
    EXPECT_EQ(GameUtil::getHeroSortingText(9), GameUtil::getHeroSortingText(0));
}

TEST_F(SortingTest, HeroFilters) {
    EXPECT_EQ(heroes(HeroFilter::FreeForExpedition), (std::vector{3, 4}));
    EXPECT_EQ(heroes(HeroFilter::FreeForBounty), std::vector{3});
    EXPECT_EQ(heroes(HeroFilter::ForSale), std::vector<int>{});
}

TEST_F(SortingTest, RecipeOrders) {
    constexpr int plain = ObjectId::StarterDish;
    const int fancy = catalog::foods().back().id();
    game->recipes = {{.foodId = plain, .masterRate = 9}, {.foodId = fancy}};
    UserInventory::getInstance()->foods = {};
    const std::pair<int, int> firstByCode[] = {{7000, plain}, {7001, fancy}, {7002, plain},
                                               {7003, plain}, {7004, fancy}, {7009, plain}};
    for (const auto& [code, first] : firstByCode) {
        game->recipeSortCode = code;
        EXPECT_EQ(recipes().front(), first) << code;
    }
}

TEST_F(SortingTest, TheScarcestIngredientLimitsThePortions) {
    const catalog::Food dish = catalog::foods().back();
    auto& stock = UserInventory::getInstance()->ingredients = {};
    for (const auto [id, count] : dish.ingredients())
        if (id != 0 && id != ObjectId::BasicIngredient)
            stock.push_back({.id = id, .cnt = count * (stock.empty() ? 4 : 9) - 1});
    EXPECT_EQ(GameUtil::getCanFoodMakeCnt(dish.id()), 3);
}

TEST_F(SortingTest, LotsGoByKindAndThenByNumber) {
    game->villageLots = {{4, BuildingId::None},
                         {3, BuildingId::GoldProducer},
                         {1, BuildingId::GoldProducer},
                         {2, BuildingId::Shop}};
    game->buildingSortCode = BuildingSortCode::Type;
    GameUtil::getSortingBuildingList();
    EXPECT_EQ(keysOf(game->villageLots, &gmVillageData::villageNum), (std::vector{2, 1, 3, 4}));
}

TEST_F(SortingTest, APopupStoresTheChoiceAndATouchBesideDismissesIt) {
    ui::open<HeroSortingPopup>(screen, screen, 1);
    tapText("Level");
    ui::open<RecipeSortingPopup>(screen, screen, 1);
    tapText("By price");
    ui::open<BuildingSortingPopup>(screen, screen, 1);
    hands::back();
    hands::tap({20, 20});

    EXPECT_EQ(screen->reports, (Reports{{6001, 0}, {7001, 0}, {6100, 0}}));
    EXPECT_EQ(screen->touches + screen->backKeys + screen->getChildrenCount(), 0);
    GameData::deleteGameData();
    EXPECT_EQ(GameData::getInstance()->heroSortCode, 6001);
    EXPECT_EQ(GameData::getInstance()->recipeSortCode, 7001);
}

TEST_F(SortingTest, APopupKeepsOnlyTheOrdersOfItsOwnList) {
    auto* popup = ui::open<HeroSortingPopup>(screen, screen, 1);
    auto* recipeOrder = create<MenuItem>("button_quest_yes.png", MenuCallback{});
    recipeOrder->setTag(RecipeSortCode::Price);
    popup->mainMenu->addChild(recipeOrder);
    popup->menuButtonClicked(recipeOrder);
    hands::step();
    EXPECT_EQ(game->heroSortCode, HeroSortCode::First);
    EXPECT_EQ(screen->reports, Reports{});
    EXPECT_EQ(screen->getChildrenCount(), 1);
}

} // namespace
