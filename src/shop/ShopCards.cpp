/*
 * Builds the cards of the shop tab, page by page. fillShopPage picks the filler of a page; that
 * opens a CardShelf, which empties the list, and adds the cards from left to right, and small
 * helpers put picture, title, amount and footer on each. Prices, grants and the choice of packages
 * come from the shop rules and the purchase data, while the large amounts on the cards are fixed
 * strings. A card that changes later is updated through the tags of its children, so showGiftWait
 * and showCrossPromoTaken need a card that addState has dressed.
 */
#include "shop/ShopCards.h"

#include "framework/ScrollLayer.h"
#include "shell/Device.h"
#include "shell/Purchases.h"
#include "shop/ShopRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/rewards.h"
#include "text/shop.h"

namespace shop {
namespace {

// Tags of a card's children, not of the cards. Only the two children that are looked up later get
// one.
enum ChildTag { TagState = 0, TagNewMark = 1 };

// The distance between the centres of neighbouring cards, and so also the width that each card
// adds to the content.
constexpr float kCardPitch = 210;
constexpr float kShopCardY = 190;
constexpr float kTitleY = 250;
constexpr float kFooterY = 24;
constexpr float kIconGap = 30;
constexpr Color kStoreTitle{255, 195, 225};
// Shared by dressCrossPromoCard and showCrossPromoTaken, so a card updated in place reads like one
// built anew.
constexpr const char* kOpenOtherGame = "Open";

/// The gold and gem cards show their amounts as a base and an extra, written as they stand.
constexpr std::array<const char*, 3> kGoldBase{"2500", "10000", "50000"};
// The place is the deal's place in kGoldDeals, and an empty bonus is not drawn. These strings are
// for display only: the title takes its number from the deal, so a changed deal needs its strings
// changed as well.
constexpr std::array<const char*, 3> kGoldBonus{"", "+2000", "+25000"};
// The place is the gem pack's number from 0, the same in kGemPackBonus. The title's number comes
// from getInappGrant, so the strings have to be kept in step with the grants.
constexpr std::array<const char*, 6> kGemPackBase{"300", "500", "1000", "3000", "5000", "    10000"};
constexpr std::array<const char*, 6> kGemPackBonus{"", "+50", "+200", "+900", "+2000", "+5000"};

/// Where and how large a card's base amount and bonus stand.
struct AmountLook {
    Color color;
    // Both points are the right end of their text, so a longer amount grows to the left.
    Vec2 base;
    float baseSize;
    Vec2 bonus;
    float bonusSize;
};
// In both looks the bonus stands 30 below the base: 120 and 90 here, 130 and 100 for gems.
constexpr AmountLook kGoldAmount{Colors::Maroon, {170, 120}, 28, {180, 90}, 26};
constexpr AmountLook kGemAmount{Colors::Umber, {170, 130}, 24, {180, 100}, 22};

float titleSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isJapanese() || texts->isSpanish()) return 18;
    return texts->isGerman() ? 16 : 20;
}

// Differs from titleSize in two languages: Spanish keeps 20 instead of 18, and German has 17
// instead of 16.
float gemTitleSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isJapanese()) return 18;
    return texts->isGerman() ? 17 : 20;
}

float noAdsSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish() || texts->isJapanese()) return 15;
    return texts->isGerman() ? 14 : 18;
}

constexpr float kStorePriceSize = 20;
constexpr float kPackagePriceSize = 24;

// The picture numbers start at 1 while tags and packs start at 0, so callers that count from 0
// pass one more: gold tag 0 uses img_inappshop_gold1.png.
std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number) + ".png";
}

// English puts the number before the word and the other languages put it after, so 500 reads as
// "500 word" or "word 500".
std::string amountTitle(int amount, int word) {
    const std::string number = std::to_string(amount);
    return TextData::getInstance()->isEnglish() ? number + " " + tr(word) : tr(word) + " " + number;
}

void addSticker(Node* card, const ui::Words& words, const ui::Style& style, Vec2 rightEnd) {
    ui::addLabel(card, words, style.outlined(Colors::Blush, 4), ui::at(rightEnd).anchor(Anchor::Right));
}

/// The amount without its bonus, and the bonus below it.
void addAmount(Node* card, const std::string& base, const std::string& bonus, const AmountLook& look) {
    addSticker(card, base, ui::text(look.baseSize, look.color), look.base);
    if (!bonus.empty()) addSticker(card, bonus, ui::text(look.bonusSize, look.color), look.bonus);
}

void addState(Node* card, const ui::Words& state, bool isNew) {
    // The label is made and tagged even for an empty text, because showGiftWait later finds it by
    // the tag and writes into it.
    addCardFooter(card, state, kStorePriceSize)->setTag(TagState);
    if (isNew) ui::addSprite(card, "new_mark.png", ui::at(card->getWidth() - 30, 250).tag(TagNewMark));
}

void dress(Node* card, CardKind kind, const std::string& picture, const ui::Words& title, float size) {
    addCardPicture(card, picture);
    addCardTitle(card, kind, title, size);
}

Sprite* addGoodsCard(CardShelf& shelf, int tag, const std::string& picture, const ui::Words& title) {
    Sprite* card = shelf.add(CardKind::Goods, tag);
    dress(card, CardKind::Goods, picture, title, titleSize());
    return card;
}

void fillMedalPage(ScrollLayer* list) {
    constexpr float kMedalPriceSize = 22;
    // The tag that each card gets is its place in kMedalGoods, the same number that buyMedalGoods
    // uses to look up the price.
    CardShelf shelf(list, std::ssize(kMedalGoods), kShopCardY);
    for (int tag = 0; const MedalGoods& goods : kMedalGoods) {
        Sprite* card = addGoodsCard(shelf, tag, goods.picture, goods.nameText);
        addCardPrice(card, MoneyType::Medal, goods.price, kMedalPriceSize, true);
        // The totem box opens as soon as it is bought.
        if (&goods == &kMedalGoods[0]) card->setPicturesAhead({"eff_ui_boxopen.page.png"});
        ++tag;
    }
}

void fillGoldPage(ScrollLayer* list) {
    CardShelf shelf(list, std::ssize(kGoldDeals), kShopCardY);
    // One index reads three tables. The amount arrays need an entry for each deal, since [] on an
    // array does not check its range.
    for (int tag = 0; tag < std::ssize(kGoldDeals); ++tag) {
        const GemDeal& deal = kGoldDeals[tag];
        Sprite* card = addGoodsCard(shelf, tag, numbered("img_inappshop_gold", tag + 1),
                                    amountTitle(deal.gold, Text::RewardGold));
        addAmount(card, kGoldBase[tag], kGoldBonus[tag], kGoldAmount);
        addCardPrice(card, MoneyType::Gem, deal.price);
    }
}

void dressGiftCard(Node* card, int tag) {
    dress(card, CardKind::Store, "img_inappshop_gem1.png",
          tag == GemCard::Free ? Text::FreeGemCard : Text::VideoGemsCard, gemTitleSize());
    // The text stays empty until showGiftWait sets it. Only a gift that can be taken now gets the
    // new mark; less than a whole second left counts as that too.
    addState(card, "", secondsLeft(kTimedGifts[tag].timer) == 0);
}

void dressGemPackCard(Node* card, int pack) {
    // The products of the gem packs must follow FirstGems without a gap. Pack 2 is FirstGems + 2,
    // with picture 3 and the amounts 1000 and +200.
    const int product = InappProduct::FirstGems + pack;
    const InappGrant& goods = GameUtil::getInappGrant(product);
    dress(card, CardKind::Store, numbered("img_inappshop_gem", pack + 1),
          amountTitle(goods.gems, Text::RewardGems), gemTitleSize());
    addAmount(card, kGemPackBase[pack], kGemPackBonus[pack], kGemAmount);
    if (goods.removesBanner)
        ui::addLabel(card, "+" + tr(Text::NoBannerAds),
                     ui::text(noAdsSize(), Colors::Umber).outlined(Colors::Blush).boxed(160, 100),
                     ui::at(180, 64).anchor(Anchor::Right));
    addCardFooter(card, GameUtil::getInappPrice(product), kStorePriceSize);
}

void dressCrossPromoCard(Node* card) {
    ui::addSprite(card, "ad_pelmor_01.png", ui::centerOf(card).scale(0.33f));
    addCardTitle(card, CardKind::Store, "1000 Gems", gemTitleSize());
    addSticker(card, "AD", ui::text(20, Colors::Umber), {card->getWidth() - 10, 60});
    // The installation is tested first, so without the other game the card reads "Download" with
    // the mark, even when the gems were taken before. With it installed, the flag decides between
    // taking the gems and just opening the game.
    if (!GameUtil::isInstallPelmorGame())
        addState(card, "Download", true);
    else if (!GameData::getInstance()->getDataFlag(DataFlag::CrossPromoGems))
        addState(card, Text::TakeForFree, true);
    else
        addState(card, kOpenOtherGame, false);
}

void fillGemPage(ScrollLayer* list) {
    CardShelf shelf(list, GemCard::Count, kShopCardY);
    // The order moves only the card's place on the shelf. The tag still tells which card it is, so
    // taps and updates do not depend on the place.
    for (int tag : gemCardOrder()) {
        Sprite* card = shelf.add(CardKind::Store, tag);
        // Tested before the range check below, so this card can't be taken for a gem pack,
        // whatever its number.
        if (tag == GemCard::CrossPromo)
            dressCrossPromoCard(card);
        else if (tag >= GemCard::FirstPack)
            dressGemPackCard(card, tag - GemCard::FirstPack);
        else
            dressGiftCard(card, tag);
    }
}

// Pictures 1, 2 and 6 belong to the fixed cards of fillPackagePage. Any package not named here,
// such as SecondStarter, shows picture 7.
int packagePictureNumber(int package) {
    switch (package) {
    case PackageIndex::Starter: return 3;
    case PackageIndex::FiveHero: return 4;
    case PackageIndex::Premium: return 5;
    default: return 7;
    }
}

void addPackageCard(CardShelf& shelf, int tag, int package) {
    // Spanish names take two lines, and have a card with a deeper head.
    const bool longName = TextData::getInstance()->isSpanish();
    Sprite* card = longName ? shelf.add("card_inappshop3.png", tag) : shelf.add(CardKind::Goods, tag);
    addCardPicture(card, numbered("img_inappshop_pack", packagePictureNumber(package)));
    Label* name = addCardTitle(card, CardKind::Store, GameUtil::getInappPackName(package), titleSize());
    // Gives the name a box of 180 by 100 to wrap in; the Spanish card then needs the smaller type
    // and the lower position set below.
    name->setDimensions(180, 100);
    if (longName) {
        name->setFontSize(17);
        name->setPositionY(245);
    }
    // productOfPackage follows the starter's sale timer, as isOnSale does for the sticker, so the
    // price and the sticker go together.
    addCardFooter(card, GameUtil::getInappPrice(productOfPackage(package)), kPackagePriceSize);
    if (isOnSale(package)) ui::addSprite(card, "icon_sale_50.png", ui::at(50, card->getHeight() - 80).z(1));
}

void fillPackagePage(ScrollLayer* list) {
    const std::vector<int> packages = packagesOnOffer();
    // The width counts the fixed cards before FirstPackage and then the packages still on offer,
    // which may be none.
    CardShelf shelf(list, PackageCard::FirstPackage + static_cast<int>(packages.size()), kShopCardY);
    addCardPrice(
        addGoodsCard(shelf, PackageCard::SmallBundle, "img_inappshop_pack1.png", Text::SmallBundleCard),
        MoneyType::Gem, kBundleDeals[PackageCard::SmallBundle].price, kStorePriceSize);
    addCardPrice(
        addGoodsCard(shelf, PackageCard::LargeBundle, "img_inappshop_pack2.png", Text::LargeBundleCard),
        MoneyType::Gem, kBundleDeals[PackageCard::LargeBundle].price, kStorePriceSize);
    addCardFooter(addGoodsCard(shelf, PackageCard::Fever, "img_inappshop_pack6.png", Text::FeverPack),
                  GameUtil::getInappPrice(InappProduct::FeverTickets), kStorePriceSize);
    // The tags run on through the packages on offer, so they give a place in that list and not a
    // PackageIndex. Once a package is bought, the ones behind it move up a tag when the page is
    // filled again.
    for (int tag = PackageCard::FirstPackage; int package : packages)
        addPackageCard(shelf, tag++, package);
}

} // namespace

CardShelf::CardShelf(ScrollLayer* list, int cardCount, float y)
    : CardShelf(list, {kCardPitch * cardCount, list->getHeight()}, y) {}

// A new shelf empties the list again, so all the cards of one page have to come from the same
// shelf.
CardShelf::CardShelf(ScrollLayer* list, Size size, float y) : content(list->resetContent(size)), y(y) {}

Sprite* CardShelf::add(CardKind kind, int tag) {
    return add(kind == CardKind::Store ? "card_inappshop.png" : "card_inappshop2.png", tag);
}

Sprite* CardShelf::add(const char* background, int tag) {
    // The half pitch puts the first centre at 105, the next at 315 and a third at 525, which fills
    // a content 630 wide evenly. `count` moves on here for both overloads.
    return ui::addSprite(content, background, ui::at(kCardPitch * (count++ + 0.5f), y).tag(tag));
}

void addCardPicture(Node* card, const std::string& picture) {
    ui::addSprite(card, picture, ui::centerOf(card));
}

// The kind only chooses the colours and need not match the background: addPackageCard puts a Store
// title on a Goods card.
Label* addCardTitle(Node* card, CardKind kind, const ui::Words& title, float size) {
    const ui::Style style = kind == CardKind::Store ? ui::text(size, kStoreTitle).outlined(Colors::Umber)
                                                    : ui::text(size, Colors::Gold).outlined(Colors::Maroon);
    return ui::addLabel(card, title, style, {card->getWidth() / 2, kTitleY});
}

Label* addCardFooter(Node* card, const ui::Words& words, float size) {
    return ui::addLabel(card, words, ui::text(size, Colors::Blush), {card->getWidth() / 2, kFooterY});
}

void addCardPrice(Node* card, MoneyType money, int price, float size, bool bold) {
    const ui::Style style = ui::text(size, Colors::Blush);
    const Label* label = ui::addLabel(card, std::to_string(price), bold ? style.bold() : style,
                                      {card->getWidth() / 2, kFooterY});
    // The icon is placed from the label's measured width, so the label must exist first. On a card
    // 200 wide, a price 60 wide puts the icon at 100 - 30 - 30 = 40.
    ui::addSprite(card, ui::moneyIcon(money),
                  ui::at(card->getWidth() / 2 - label->getWidth() / 2 - kIconGap, kFooterY).scale(0.7f));
}

// An unknown page leaves the list as it was, because only the page fillers empty it.
void fillShopPage(ScrollLayer* list, int page) {
    switch (page) {
    case ShopPage::Medals: return fillMedalPage(list);
    case ShopPage::Gold: return fillGoldPage(list);
    case ShopPage::Gems: return fillGemPage(list);
    case ShopPage::Packages: return fillPackagePage(list);
    }
}

void showGiftWait(Node* card, int seconds) {
    // The label is used without a null check, so the card must be one that addState has dressed.
    card->getChildByTag<Label>(TagState)->setString(seconds == 0 ? tr(Text::TakeForFree)
                                                                 : giftCountdown(seconds));
}

void removeCardMark(Node* card) {
    card->removeChildByTag(TagNewMark);
}

void showCrossPromoTaken(Node* card) {
    card->getChildByTag<Label>(TagState)->setString(kOpenOtherGame);
    removeCardMark(card);
}

} // namespace shop
