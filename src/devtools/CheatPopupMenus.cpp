// The developer panel's nine sub-menus.
#include "devtools/CheatPopup.h"

#include "devtools/Cheats.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "shell/GamesService.h"
#include "shell/OptionPopup.h"
#include "shell/SignIn.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

enum FirstTag {
    TagVideoAds = 1028,
    TagSignIn = 1037,
    TagGamesService = 1044,
    TagGrants = 1049,
    TagIngredients = 1068,
    TagDishes = 1269,
    TagVillagers = 1337,
    TagRecipeGrades = 1358,
    TagHeroes = 1412,
};

constexpr size_t kRecipeGradeButtons = 53;
constexpr ui::Style kName = ui::brown(14).outlined(Colors::Blush);

template <class Records>
std::vector<int> idsOf(const Records& records) {
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(record.id());
    return ids;
}

MenuItem* makeBlankButton() {
    return create<MenuItem>("button_hassan_upgrade_on.png", "button_hassan_upgrade_off.png", nullptr);
}

void addName(MenuItem* button, int id, float y = 10) {
    ui::addLabel(button, id, kName.fit(button->getWidth() - 2), ui::at(button->getWidth() / 2, y).z(1));
}

Sprite* addFittedIcon(MenuItem* button, int id) {
    Sprite* icon = GameUtil::getGameIcon(id, true);
    return ui::add(button, icon, ui::centerOf(button).scale((button->getHeight() - 10) / icon->getHeight()));
}

MenuItem* makeDishButton(int dishId, bool darkened) {
    MenuItem* button = makeBlankButton();
    Sprite* icon = addFittedIcon(button, dishId);
    if (darkened) {
        icon->setCascadeOpacityEnabled(true);
        icon->setOpacity(60);
        icon->setColor(Color::Black);
    }
    // The dishes' grids are shrunk the most, so their names are larger and may take two lines.
    ui::addLabel(button, dishId, kName.sized(18).boxed(button->getWidth(), 44), {button->getWidth() / 2, 4});
    return button;
}

MenuItem* makeStockButton(int dishId) {
    return makeDishButton(dishId, !GameData::getInstance()->isExistRecipe(dishId));
}

MenuItem* makeGradeButton(int dishId) {
    const gmFoodData* recipe = GameData::getInstance()->getFoodRecipeData(dishId);
    return makeDishButton(dishId, !recipe || recipe->grade >= kMaxGrade);
}

MenuItem* makeIngredientButton(int ingredientId) {
    MenuItem* button = makeBlankButton();
    ui::addCaption(button, ingredientId,
                   ui::brown(20).boxed(button->getWidth() - 8, button->getHeight() - 8));
    return button;
}

MenuItem* makeVillagerButton(int npcId) {
    MenuItem* button = makeBlankButton();
    ui::add(button, ui::makeVillager(npcId, 0.4f), {button->getWidth() / 2, 20});
    addName(button, npcId);
    return button;
}

MenuItem* makeHeroButton(int heroId) {
    auto* button = create<MenuItem>("button_herojob_change.png", nullptr);
    addFittedIcon(button, heroId);
    addName(button, heroId, button->getHeight() - 8);
    return button;
}

auto money(MoneyType type, int amount) {
    return [=] {
        UserInventory::getInstance()->addMoney(type, amount);
        if (type != MoneyType::ContestTicket) playSound(Sound::Coin);
    };
}

auto contracts(int coupon) {
    return [=] { GameData::getInstance()->addHeroCoupon(coupon, 10); };
}

auto items(int id, int count) {
    return [=] { UserInventory::getInstance()->addItem(id, count); };
}

} // namespace

void CheatPopup::addCheatAddMoney() {
    const std::vector<TextButton> buttons{
        {"골드", money(MoneyType::Gold, 999'998)},
        {"보석", money(MoneyType::Gem, 10'000)},
        {"훈장", money(MoneyType::Medal, 10'000)},
        {"캔디", money(MoneyType::Candy, 1000)},
        {"눈", money(MoneyType::Snow, 1000)},
        {"소원의 성소", [] { GameData::getInstance()->setUserDataInt(UserDataKey::FortuneCnt, 1); }},
        {"일반 쿠폰", contracts(HeroCoupon::Normal)},
        {"고급 쿠폰", contracts(HeroCoupon::Premium)},
        {"5성 쿠폰", contracts(HeroCoupon::FiveStar)},
        {"대회 티켓", money(MoneyType::ContestTicket, 3)},
        {"4,5성조각", items(ObjectId::ContractFragment, 300)},
        {"독수리상조각", items(ObjectId::Statue4Fragment, 300)},
        {"드래곤상조각", items(ObjectId::Statue5Fragment, 300)},
        {"5성용사패키지", cheats::buyFiveHeroPackage},
        {"피버쿠폰", items(ObjectId::FeverTicket, 1)},
        {"체리빌 꽃잎", money(MoneyType::Petal, 1000)},
        {"세팅", [this] { ui::open<OptionPopup>(this, this, 10); }},
        {"모두열기", cheats::openEverything},
    };
    addTextButtons(openSubMenu(), TagGrants, buttons);
}

void CheatPopup::addCheatShowVideoAds() {
    const std::vector<TextButton> buttons{
        {"애드몹", GameUtil::showAdmobVideoAds},
        {"페이스북", [] { GameUtil::showFacebookVideoAds(VideoSlot::ShopGem); }},
        {"유니티", GameUtil::showUnityVideoAds},
        {"탭조이", GameUtil::showTapjoyVideoAds},
        {"앱러빈", GameUtil::showAppLovinVideoAds},
        {"애드몹 전면", GameUtil::showInterstitialAds},
        {"민티그럴", GameUtil::showMintegralVideoAds},
        {"앱러빈 dismiss 테스트", GameUtil::appLovinDissmissTest},
    };
    addTextButtons(openSubMenu(), TagVideoAds, buttons);
}

void CheatPopup::addCheatLogin() {
    const std::vector<TextButton> buttons{
        {" 페이스북 로그인", [] { GameUtil::loginFacebook(); }},
        {"구글 로그인", [] { GameUtil::loginGoogle(); }},
        {"로그아웃", [] { GameData::getInstance()->logOutReplaceTitle(); }},
        {"페북 링크 끊기", [] { cheats::unlinkProvider("facebook.com"); }},
        {"구글 링크 끊기", [] { cheats::unlinkProvider("google.com"); }},
        {"리스너 지우기", [] { UserDatabase::getInstance()->removeListener(); }},
    };
    addTextButtons(openSubMenu(), TagSignIn, buttons);
}

void CheatPopup::addCheatGooglePlayService() {
    const std::vector<TextButton> buttons{
        {"업적", GameUtil::showAchievement},
        {"랭킹", GameUtil::showLeaderboard},
        {"로그인", GameUtil::googlePlayLogin},
        {"로그아웃", GameUtil::googlePlayLogout},
    };
    addTextButtons(openSubMenu(), TagGamesService, buttons);
}

void CheatPopup::addCheatNpc() {
    addPictureGrid(TagVillagers, idsOf(catalog::npcs()), {5, 100}, makeVillagerButton, cheats::befriend);
}

void CheatPopup::addCheatFood() {
    addPictureGrid(TagDishes, idsOf(catalog::foods()), {8, 80}, makeStockButton, cheats::addDishes);
}

void CheatPopup::addCheatFoodRecipe() {
    std::vector<int> ids = idsOf(catalog::foods());
    ids.resize(std::min(ids.size(), kRecipeGradeButtons));
    addPictureGrid(TagRecipeGrades, ids, {6, 100}, makeGradeButton, cheats::masterRecipe);
}

void CheatPopup::addCheatMaterial() {
    std::vector<int> ids = idsOf(catalog::ingredients());
    std::erase(ids, ObjectId::BasicIngredient);
    addPictureGrid(TagIngredients, ids, {5, 100}, makeIngredientButton, cheats::addIngredients);
}

void CheatPopup::addCheatHeroSubMenu() {
    addPictureGrid(TagHeroes, idsOf(catalog::heroes()), {7, 60}, makeHeroButton,
                   [](int heroId) { GameData::getInstance()->addHeroById(heroId); });
}
