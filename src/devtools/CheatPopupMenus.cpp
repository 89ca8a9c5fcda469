// The developer panel's nine sub-menus.
#include "devtools/CheatPopup.h"

#include "devtools/Cheats.h"
#include "framework/FrameworkHost.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "shell/GamesService.h"
#include "shell/OptionPopup.h"
#include "shell/SignIn.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {

// Each grid's buttons are tagged from its first tag on, and a tag stands for an object: a block's tag plus
// its offset is the id. Heroes are counted in their document instead.
enum FirstTag {
    TagIngredients = 1068,
    TagDishes = 1269,
    TagVillagers = 1337,
    TagRecipeGrades = 1358,
    // Must remain the highest block: subMenuButtonClicked takes every tag from here up as a hero,
    // with no upper end, so the list of heroes can grow freely.
    TagHeroes = 1412,
};
// A range of tags, both ends included, whose buttons share one action. Tag plus idOffset is the id
// handed to press, so such buttons need no entry in the actions map.
struct TagBlock {
    int first;
    int last;
    int idOffset;
    void (*press)(int id);
};
// The ranges may not overlap, since the first match wins. Dishes and recipe grades reach the same
// ids through different offsets: 1269 + 10,008,732 and 1358 + 10,008,643 are both 10010001, and
// the block alone decides what is done with the dish.
constexpr TagBlock kGridBlocks[] = {
    {TagIngredients, 1268, 9'999'034, cheats::addIngredients}, // Tag 1068 is ingredient 10000102.
    {TagDishes, 1336, 10'008'732, cheats::addDishes},          // Tag 1269 is dish 10010001.
    {TagVillagers, 1357, 10'038'664, cheats::befriend},        // Tag 1337 is villager 10040001.
    {TagRecipeGrades, 1411, 10'008'643, cheats::masterRecipe}, // Tag 1358 is dish 10010001.
};

/// Tags between the blocks of the text sub-menus, which no button carries.
constexpr int kSilentTags[] = {1036, 1043, 1048, 1067};

constexpr int kFirstDish = 10010001;
constexpr int kFirstGridIngredient = 10000102; // After the basic one, which never runs out.
constexpr int kFirstVillager = 10040001;
// The three button counts must fit their tag blocks: 67 dishes in 68 tags, 53 recipe grades in 54
// and 20 villagers in 21. A larger grid would run into the next block's tags and trigger the wrong
// action, so the later blocks would have to move first.
constexpr int kDishButtons = 67;
constexpr int kRecipeGradeButtons = 53;
constexpr int kVillagerButtons = 20;
constexpr float kDishButtonWidth = 80;
constexpr Color kPressedHero{50, 50, 50};
constexpr ui::Style kName = ui::brown(14).outlined(Colors::Blush);

/// A grid of `columns`, its first column's centre at `left`, its first row's at `top`.
Vec2 gridPlace(int k, int columns, float left, float top, float pitch, float rowHeight) {
    // Cells fill row by row, and rows go down as y falls. With five columns, cell 13 lands in
    // column 3 of row 2, at left + 3 * pitch and top - 2 * rowHeight.
    return {left + (k % columns) * pitch, top - rowHeight * (k / columns)};
}

MenuItem* makeBlankButton() {
    // The callback is left null because these helpers do not know the popup. Each grid sets it
    // with setCallback before adding the button.
    return create<MenuItem>("button_hassan_upgrade_on.png", "button_hassan_upgrade_off.png", nullptr);
}

void addName(MenuItem* button, int id) {
    // The object's id serves as the text id too. A name wider than the button is shrunk to fit.
    ui::addLabel(button, id, kName.fit(button->getWidth()), ui::at(button->getWidth() / 2, 10).z(1));
}

Sprite* addIcon(MenuItem* button, int id) {
    return ui::add(button, GameUtil::getGameIcon(id, true), ui::centerOf(button));
}

// Darkening is a mark, not a lock: both grids that use it give the button its callback either way.
// In the dish grid it means a recipe not owned, in the grade grid one that is missing or already
// at the top grade.
MenuItem* makeDishButton(int dishId, bool darkened) {
    MenuItem* button = makeBlankButton();
    Sprite* icon = addIcon(button, dishId);
    if (darkened) {
        icon->setCascadeOpacityEnabled(true);
        icon->setOpacity(60);
        icon->setColor(Color::Black);
    }
    addName(button, dishId);
    return button;
}

MenuItem* makeIngredientButton(int ingredientId) {
    MenuItem* button = makeBlankButton();
    ui::addLabel(button, ingredientId, ui::brown(20).boxed(button->getWidth(), button->getHeight()),
                 ui::centerOf(button).z(1));
    return button;
}

MenuItem* makeVillagerButton(int npcId) {
    MenuItem* button = makeBlankButton();
    ui::add(button, FrameworkHost::get().makeVisitorFigure(npcId, 0.4f), {button->getWidth() / 2, 20});
    addName(button, npcId);
    return button;
}

MenuItem* makeHeroButton(int heroId) {
    Sprite* normal = create<Sprite>("button_herojob_change.png");
    Sprite* pressed = create<Sprite>("button_herojob_change.png");
    // Both states use the same picture, so this tint is what tells a pressed button from a resting
    // one.
    pressed->setColor(kPressedHero);
    for (Sprite* image : {normal, pressed})
        image->setCascadeColorEnabled(true);
    auto* button = create<MenuItem>(normal, pressed, nullptr, nullptr);
    addIcon(button, heroId);
    ui::addLabel(button, heroId, kName.fit(button->getWidth()),
                 ui::at(button->getWidth() / 2, button->getHeight() - 5).anchor({0.5f, 1}).z(1));
    return button;
}

auto money(MoneyType type, int amount) {
    // The values are captured by copy, because the action runs at a later tap, when the parameters
    // of this call are gone. The two helpers below do the same.
    return [=] {
        UserInventory::getInstance()->addMoney(type, amount);
        // Contest tickets are added without the coin sound.
        if (type != MoneyType::ContestTicket) playSound(Sound::Coin);
    };
}

auto contracts(int coupon) {
    return [=] { GameData::getInstance()->addHeroCoupon(coupon, 10); };
}

auto items(int id, int count) {
    return [=] { UserInventory::getInstance()->addItem(id, count); };
}

void addHeroOfRecord(int index) {
    // The list is fetched again at the tap, and index counts in its order, so it must come in the
    // same order as when addCheatHeroSubMenu built the grid.
    const std::vector<catalog::Hero> heroes = catalog::heroes();
    // The upper end is checked here because the caller passes on any tag from TagHeroes up. The
    // caller's own test keeps index from being negative.
    if (index < std::ssize(heroes)) GameData::getInstance()->addHeroById(heroes[index].id());
}

} // namespace

void CheatPopup::subMenuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    // The tests run from special to general: the cross, the heroes, the grid blocks, the silent
    // tags, and last the text buttons, whose actions are in the map. Text tags lie below 1068 and
    // so match no block.
    if (tag == kCloseTag) return closeSubMenu();
    if (tag >= TagHeroes) return addHeroOfRecord(tag - TagHeroes);
    // Tag 1270, for example, falls in the dish block and becomes 10010002 for addDishes.
    for (const TagBlock& block : kGridBlocks)
        if (tag >= block.first && tag <= block.last) return block.press(tag + block.idOffset);
    if (std::ranges::find(kSilentTags, tag) != std::end(kSilentTags)) return;
    perform(tag);
}

void CheatPopup::addCheatAddMoney() {
    // The entries made with money, contracts and items ask for their amount again on each tap. Tag
    // 1054 instead writes the fixed value 1, so tapping it twice in a row does not count up.
    const std::vector<TextButton> buttons{
        {1049, "골드", money(MoneyType::Gold, 999'998)},
        {1050, "보석", money(MoneyType::Gem, 10'000)},
        {1051, "훈장", money(MoneyType::Medal, 10'000)},
        {1052, "캔디", money(MoneyType::Candy, 1000)},
        {1053, "눈", money(MoneyType::Snow, 1000)},
        {1054, "소원의 성소", [] { GameData::getInstance()->setUserDataInt(UserDataKey::FortuneCnt, 1); }},
        {1055, "일반 쿠폰", contracts(HeroCoupon::Normal)},
        {1056, "고급 쿠폰", contracts(HeroCoupon::Premium)},
        {1057, "5성 쿠폰", contracts(HeroCoupon::FiveStar)},
        {1058, "대회 티켓", money(MoneyType::ContestTicket, 3)},
        {1059, "4,5성조각", items(ObjectId::ContractFragment, 300)},
        {1060, "독수리상조각", items(ObjectId::Statue4Fragment, 300)},
        {1061, "드래곤상조각", items(ObjectId::Statue5Fragment, 300)},
        {1062, "5성용사패키지", cheats::buyFiveHeroPackage},
        {1063, "피버쿠폰", items(ObjectId::FeverTicket, 1)},
        {1064, "체리빌 꽃잎", money(MoneyType::Petal, 1000)},
        {1065, "세팅", [this] { ui::open<OptionPopup>(this, this, 10); }},
        {1066, "모두열기", cheats::openEverything},
    };
    // openSubMenu has to run first: it hides the main menu and returns the new one. Because that
    // differs from mainMenu, addTextButtons connects its buttons to subMenuButtonClicked.
    addTextButtons(openSubMenu(), buttons, 0);
}

void CheatPopup::addCheatShowVideoAds() {
    // Functions without parameters are stored as they are; tag 1029 needs a lambda to supply its
    // slot.
    const std::vector<TextButton> buttons{
        {1028, "애드몹", GameUtil::showAdmobVideoAds},
        {1029, "페이스북", [] { GameUtil::showFacebookVideoAds(VideoSlot::ShopGem); }},
        {1030, "유니티", GameUtil::showUnityVideoAds},
        {1031, "탭조이", GameUtil::showTapjoyVideoAds},
        {1032, "앱러빈", GameUtil::showAppLovinVideoAds},
        {1033, "애드몹 전면", GameUtil::showInterstitialAds},
        {1034, "민티그럴", GameUtil::showMintegralVideoAds},
        {1035, "앱러빈 dismiss 테스트", GameUtil::appLovinDissmissTest},
    };
    addTextButtons(openSubMenu(), buttons, 0);
}

void CheatPopup::addCheatLogin() {
    // The lambdas fetch their singletons when tapped, not when the menu is built.
    const std::vector<TextButton> buttons{
        {1037, " 페이스북 로그인", [] { GameUtil::loginFacebook(); }},
        {1038, "구글 로그인", [] { GameUtil::loginGoogle(); }},
        {1039, "로그아웃", [] { GameData::getInstance()->logOutReplaceTitle(); }},
        {1040, "페북 링크 끊기", [] { cheats::unlinkProvider("facebook.com"); }},
        {1041, "구글 링크 끊기", [] { cheats::unlinkProvider("google.com"); }},
        {1042, "리스너 지우기", [] { UserDatabase::getInstance()->removeListener(); }},
    };
    addTextButtons(openSubMenu(), buttons, 0);
}

void CheatPopup::addCheatGooglePlayService() {
    const std::vector<TextButton> buttons{
        {1044, "업적", GameUtil::showAchievement},
        {1045, "랭킹", GameUtil::showLeaderboard},
        {1046, "로그인", GameUtil::googlePlayLogin},
        {1047, "로그아웃", GameUtil::googlePlayLogout},
    };
    addTextButtons(openSubMenu(), buttons, 0);
}

void CheatPopup::addCheatNpc() {
    Menu* menu = openSubMenu();
    const float width = frameSize().width;
    const float height = frameSize().height;
    for (int k = 0; k < kVillagerButtons; ++k) {
        MenuItem* button = makeVillagerButton(kFirstVillager + k);
        button->setCallback(subMenuCallback());
        // With a frame 620 wide the columns are 120 apart and centre on 70, 190, 310, 430 and 550;
        // 20 villagers fill four rows. The tag must be TagVillagers + k, as the block's offset
        // turns it back into kFirstVillager + k.
        ui::add(menu, button,
                ui::at(gridPlace(k, 5, (width - 20) / 5 - 50, height - 120, (width - 20) / 5, 100))
                    .tag(TagVillagers + k));
    }
}

void CheatPopup::addCheatFood() {
    Menu* menu = openSubMenu();
    const float width = frameSize().width;
    const float height = frameSize().height;
    for (int k = 0; k < kDishButtons; ++k) {
        const int dishId = kFirstDish + k;
        // Ownership is read while the grid is built. A tap that adds the dish does not repaint its
        // icon, which is lit when the sub-menu is next opened.
        MenuItem* button = makeDishButton(dishId, !GameData::getInstance()->isExistRecipe(dishId));
        button->setCallback(subMenuCallback());
        // The scale brings the button to 80 points wide whatever its picture measures, so that
        // eight fit in a row. The 67 dishes take nine rows, the last holding three.
        ui::add(menu, button,
                ui::at(gridPlace(k, 8, (width - 20) / 8 - 25, height - 80, (width - 20) / 8, 80))
                    .scale(kDishButtonWidth / button->getWidth())
                    .tag(TagDishes + k));
    }
}

void CheatPopup::addCheatFoodRecipe() {
    Menu* menu = openSubMenu();
    const float width = frameSize().width;
    const float height = frameSize().height;
    for (int k = 0; k < kRecipeGradeButtons; ++k) {
        const int dishId = kFirstDish + k;
        const gmFoodData* recipe = GameData::getInstance()->getFoodRecipeData(dishId);
        // The null test has to come first, because grade is read through the pointer.
        MenuItem* button = makeDishButton(dishId, !recipe || recipe->grade >= kMaxGrade);
        button->setCallback(subMenuCallback());
        // These are the first 53 dishes of the other grid under tags of their own, so that a press
        // reaches masterRecipe instead of addDishes.
        ui::add(menu, button,
                ui::at(gridPlace(k, 6, (width - 20) / 6 - 40, height - 80, (width - 20) / 6, 100))
                    .tag(TagRecipeGrades + k));
    }
}

// One button for each record, counted from the first ingredient after the basic one; an id past the last
// record has no button.
void CheatPopup::addCheatMaterial() {
    Menu* menu = openSubMenu();
    const float width = frameSize().width;
    const float height = frameSize().height;
    const int count = static_cast<int>(catalog::ingredients().size());
    // The block has 201 tags, so k may reach 200; the next tag would already be the first dish.
    for (int k = 0; k < count; ++k) {
        const int ingredientId = kFirstGridIngredient + k;
        // A missing id is skipped while k runs on. Its cell stays empty, and later buttons keep
        // the tag that matches their id: k = 3 has tag 1071, which gives 10000105.
        if (!catalog::ingredient(ingredientId)) continue;
        MenuItem* button = makeIngredientButton(ingredientId);
        button->setCallback(subMenuCallback());
        ui::add(menu, button,
                ui::at(gridPlace(k, 5, (width - 20) / 5 - 50, height - 120, (width - 20) / 5, 100))
                    .tag(TagIngredients + k));
    }
}

void CheatPopup::addCheatHeroSubMenu() {
    Menu* menu = openSubMenu();
    const float width = frameSize().width;
    const float height = frameSize().height;
    // Here the tag carries the position in this list, not an id, and addHeroOfRecord looks the id
    // up from it.
    const std::vector<catalog::Hero> heroes = catalog::heroes();
    for (int k = 0; k < std::ssize(heroes); ++k) {
        MenuItem* button = makeHeroButton(heroes[k].id());
        button->setCallback(subMenuCallback());
        ui::add(menu, button,
                ui::at(gridPlace(k, 7, (width - 10) / 7 - 40, height - 80, (width - 20) / 7, 60))
                    .tag(TagHeroes + k));
    }
}
