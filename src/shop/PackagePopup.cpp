/*
 * Shows packages as a column of posters and buys the tapped one through the store. posterOf turns
 * a package into its picture, texts and sizes, and addPackageRow lays them out. PackageListPopup
 * holds the list, the product behind each row and the wait for the purchase's answer; its two
 * subclasses choose the packages and how rows are tagged. addPackageList has to run before
 * showPackages, which fills the list it creates.
 */
#include "shop/PackagePopup.h"

#include "platform/engine/Log.h"
#include "shell/NetworkModule.h"
#include "shell/Purchases.h"
#include "shop/EventStalls.h"
#include "shop/ShopRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/rewards.h"
#include "text/shop.h"

namespace {

// Height given to each row, whatever its picture's size: three packages make a content 960 high,
// and the third row starts 10 + 640 = 650 from the top.
constexpr float kRowPitch = 320;
constexpr int kPriceButtonTag = 0;
// PackagePopup::updateSec finds the countdown by this tag, so it must differ from the price
// button's, which hangs on the same row.
constexpr int kSaleLabelTag = 1;
constexpr const char* kSaleClock = "updateSec";
constexpr Color kPlum{102, 53, 100};
/// Where a poster's lines end, from the first to the fourth.
constexpr std::array<Vec2, 4> kLineEnds{{{540, 220}, {550, 180}, {560, 140}, {560, 100}}};
constexpr Vec2 kTitleAt{302, 275};

// One line of goods on a poster. `end` is the middle of its right edge, so lines of different
// lengths stay flush on the right.
struct PackageLine {
    ui::Words words;
    float size;
    Color color;
    Vec2 end;
    Size box{}; ///< Right-aligned in this box when it has a size.
};

// All that sets one package's row apart, apart from its price and sale badge, which addPackageRow
// asks for itself.
struct PackagePoster {
    const char* picture;
    int title;
    float titleSize;
    Color titleOutline;
    std::vector<PackageLine> lines;
    Vec2 titleAt = kTitleAt;
};

/// Sizes of a poster's title (T) and of its large (L) and small (S) lines.
struct PosterSizes {
    float title;
    float large;
    float small;
};

float mainTitleSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish() || texts->isJapanese()) return 26;
    return texts->isGerman() || texts->isSpanish() ? 21 : 32;
}

PosterSizes premiumSizes() {
    const TextData* texts = TextData::getInstance();
    // Spanish takes the smaller lines here but shares its title size with German: Spanish gets 21,
    // 24 and 22, German 21, 28 and 26.
    const bool shorter = texts->isEnglish() || texts->isJapanese() || texts->isSpanish();
    return {mainTitleSize(), shorter ? 24.0f : 28.0f, shorter ? 22.0f : 26.0f};
}

PosterSizes eventSizes() {
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish()) return {30, 26, 24};
    if (texts->isGerman() || texts->isSpanish()) return {30, 24, 19};
    return {32, 28, 26};
}

std::vector<PackageLine> plainLines(const std::vector<std::pair<ui::Words, Color>>& lines, float first,
                                    float others) {
    std::vector<PackageLine> placed;
    for (int index = 0; const auto& [words, color] : lines) {
        // There are four line ends, so at() throws on a fifth line. Only the first line takes the
        // larger size.
        placed.push_back({words, index == 0 ? first : others, color, kLineEnds.at(index)});
        ++index;
    }
    return placed;
}

PackagePoster beginnerPoster() {
    using namespace Colors;
    // Gems, contracts and medals are written from the grant itself. The gold line is a fixed text
    // shared with the starter poster.
    const InappGrant& goods = GameUtil::getInappGrant(InappProduct::BeginnerPack);
    PackagePoster poster{"img_4900package.png", Text::BeginnerTitle, mainTitleSize(), Navy,
                         plainLines({{formatText("%s %d", tr(Text::RewardGems), goods.gems), Navy},
                                     {formatText("+%s %s", tr(Text::PremiumContract),
                                                 tr(Text::PieceCount, goods.premiumContracts)),
                                      Umber},
                                     {Text::StarterGold, Maroon},
                                     {formatText("+%s %d", tr(Text::RewardMedals), goods.medals), Umber}},
                                    28, 26)};
    // This poster's title stands 30 further right than the usual place.
    poster.titleAt = {332, 275};
    return poster;
}

PackagePoster eventPoster(const char* picture, int title, int hero, int truck, int remark) {
    using namespace Colors;
    const PosterSizes sizes = eventSizes();
    return {picture,
            title,
            sizes.title,
            kPlum,
            {{hero, sizes.large, Umber, kLineEnds[0]},
             {truck, sizes.small, Maroon, kLineEnds[1]},
             {remark, sizes.small, Maroon, kLineEnds[2]}}};
}

PackagePoster cherryPoster() {
    using namespace Colors;
    const PosterSizes sizes = eventSizes();
    return {"img_springpackage.png",
            Text::CherryPackTitle,
            sizes.title,
            kPlum,
            {{Text::CherryPackHero, sizes.large, Umber, kLineEnds[0]},
             {Text::CherryPackTruck, sizes.small, Maroon, {570, 170}, {500, 100}},
             {Text::CherryPackRemark, sizes.small, Maroon, {560, 120}}}};
}

PackagePoster summerPoster() {
    using namespace Colors;
    // The sizes are the same in every language, so long translations rely on the width limit in
    // addPosterLine.
    return {"img_summerpackage.png",
            Text::SummerPackTitle,
            32,
            kPlum,
            {{Text::SummerPackHero, 28, Umber, kLineEnds[0]},
             {Text::SummerPackTruck, 26, Maroon, kLineEnds[1]},
             {Text::SummerPackRemark, 26, Maroon, kLineEnds[2]}}};
}

PackagePoster posterOf(int package) {
    using namespace Colors;
    switch (package) {
    case PackageIndex::Starter:
        // The title is chosen when the row is built, so the list must be rebuilt when the sale
        // ends; updateSec does that.
        return {
            "img_starterpack.png", shop::isStarterSaleOn() ? Text::StarterSaleTitle : Text::StarterTitle,
            mainTitleSize(), Navy,
            plainLines({{Text::NoBannerAds, Navy}, {Text::StarterGems, Umber}, {Text::StarterGold, Maroon}},
                       28, 26)};
    case PackageIndex::SecondStarter: return beginnerPoster();
    case PackageIndex::FiveHero:
        return {"img_5starpackage.png", Text::FiveHeroTitle, mainTitleSize(), Brown,
                plainLines({{Text::FiveHeroContract, Maroon},
                            {Text::FiveHeroMoney, Umber},
                            {Text::FiveHeroNoAds, Maroon}},
                           28, 26)};
    case PackageIndex::Premium: {
        const PosterSizes sizes = premiumSizes();
        return {"img_5starpackage2.png", Text::PremiumTitle, sizes.title, Brown,
                plainLines({{Text::PremiumHeroes, Maroon},
                            {Text::PremiumContracts, Umber},
                            {Text::PremiumStatues, Maroon},
                            {Text::PremiumGems, Umber}},
                           sizes.large, sizes.small)};
    }
    case PackageIndex::DarkVillage:
        return eventPoster("img_halloweenpackage.png", Text::DarkPackTitle, Text::DarkPackHero,
                           Text::DarkPackTruck, Text::DarkPackRemark);
    case PackageIndex::SantaVillage:
        return eventPoster("img_xmaspackage.png", Text::SantaPackTitle, Text::SantaPackHero,
                           Text::SantaPackTruck, Text::SantaPackRemark);
    case PackageIndex::CherryVillage: return cherryPoster();
    // Any package without a case of its own gets the summer poster, so a new package needs its
    // case added above.
    default: return summerPoster();
    }
}

void addPosterLine(Node* row, const PackageLine& line) {
    ui::Style style = ui::text(line.size, line.color).outlined(Colors::Blush, 4);
    // Without a box the line may be as wide as its end allows less a margin of 30: ending at x 540
    // it gets 510.
    style = line.box.width > 0 ? style.boxed(line.box.width, line.box.height).aligned(HAlign::Right)
                               : style.fit(line.end.x - 30);
    ui::addLabel(row, line.words, style, ui::at(line.end).anchor(Anchor::Right));
}

/// `priceButton` is where the button's lower-right corner stands on the poster.
void addPackageRow(Node* parent, int package, Vec2 top, int tag, Vec2 priceButton) {
    const PackagePoster poster = posterOf(package);
    Sprite* row = ui::addSprite(parent, poster.picture, ui::at(top).anchor(Anchor::Top).tag(tag));
    ui::addLabel(row, poster.title, ui::white(poster.titleSize).outlined(poster.titleOutline, 4).fit(420),
                 poster.titleAt);
    for (const PackageLine& line : poster.lines)
        addPosterLine(row, line);
    Sprite* button = ui::addSprite(row, "button_5starpackage.png",
                                   ui::at(priceButton).anchor(Anchor::BottomRight).tag(kPriceButtonTag));
    const bool countdown = package == PackageIndex::Starter && shop::isStarterSaleOn();
    // The price hangs on the row and not on the button, so it is centred with the button's
    // bounding box, which is in the row's coordinates. During the starter sale it begins empty and
    // updateSec writes the remaining time into it.
    Label* price =
        ui::addLabel(row, countdown ? "" : GameUtil::getInappPrice(shop::productOfPackage(package)),
                     ui::white(24).outlined(Colors::Brown, 4).fit(button->getWidth() - 10),
                     button->getBoundingBox().center());
    if (countdown) price->setTag(kSaleLabelTag);
    if (shop::isOnSale(package)) ui::addSprite(row, "icon_sale_50.png", {40, row->getHeight() - 50});
}

} // namespace

void PackageListPopup::addPackageList(float drop, int code) {
    boughtCode = code;
    const float width = winSize().width;
    // The list fills the window below the banner and a heading strip of height `drop`: a window
    // 960 high with a banner of 100 and a drop of 120 leaves 740. The frame and the close button
    // are placed from this edge.
    const float top = winSize().height - GameData::getInstance()->bannerHeight - drop;
    ui::addSprite(this, "frame_terms.png", {width / 2, top + 4});
    list = addList(this, {0, 0, width, top}, [this](Node* row, Vec2) { buy(row->getTag()); });
    mainMenu = ui::addMenu(this, 1);
    addMenuButton("button_close.png", kCloseTag, {width - 40, top + 32});
    setSwallowTouches(true);
}

void PackageListPopup::showPackages(const std::vector<int>& packages, Vec2 priceButton) {
    // rowProducts must match the rows one to one, since buy walks it to find the tapped row. An
    // empty package list leaves an empty page.
    rowProducts.clear();
    Node* content = list->resetContent({winSize().width, kRowPitch * std::ssize(packages)});
    for (int index = 0; int package : packages) {
        const int product = shop::productOfPackage(package);
        rowProducts.push_back(product);
        addPackageRow(content, package, list->fromTop(winSize().width / 2, 10 + kRowPitch * index),
                      rowTag(index, product), priceButton);
        ++index;
    }
}

Node* PackageListPopup::rowAt(int tag) const {
    return list->contentLayer->getChildByTag(tag);
}

void PackageListPopup::buy(int tag) {
    for (int index = 0; index < std::ssize(rowProducts); ++index) {
        // The tag is compared with what rowTag gives for each row, so this works whether a
        // subclass tags by index or by product. A tag that matches no row is ignored.
        if (rowTag(index, rowProducts[index]) != tag) continue;
        if (logsPurchases) logInfo("%d", tag);
        // Set before the purchase starts, so that its answer arrives at this popup's
        // networkCallback.
        NetworkModule::getInstance()->delegate = this;
        return GameUtil::buyInapp(rowProducts[index]);
    }
}

void PackageListPopup::networkCallback(int requestType, int state, int, int) {
    // Any answer ends the listening, a failed one too. The popup closes only on a granted
    // purchase; otherwise it stays open, and the next tap registers again.
    NetworkModule::getInstance()->delegate = nullptr;
    if (requestType == networkRequestType::PurchaseGranted && state == NetworkModule::kStateOk)
        close(boughtCode);
}

void PackageListPopup::menuButtonClicked(MenuItem*) {
    // Rows are bought through the list's own callback, so a menu click is taken as the close
    // button without looking at the item.
    close();
}

bool PackagePopup::init() {
    if (!CommonPopup::init()) return false;
    // A purchase closes this popup with the same code as a plain close.
    addPackageList(120, PopupCallbackCode::Closed);
    logsPurchases = true;
    setPackage();
    if (shop::isStarterSaleOn()) {
        schedule(kSaleClock, 1, [this](float) { updateSec(); });
        // Called at once because the countdown label is built empty and would stay blank until the
        // first tick.
        updateSec();
    }
    return true;
}

void PackagePopup::setPackage() {
    showPackages(shop::packagesOnOffer(), {593, 13});
}

int PackagePopup::rowTag(int index, int /*product*/) const {
    // Tagging by index lets updateSec fetch the first row without knowing its product.
    return index;
}

void PackagePopup::updateSec() {
    // When the sale runs out, the clock stops and the rows are rebuilt, which brings back the
    // ordinary title and the store price.
    if (!shop::isStarterSaleOn()) {
        unschedule(kSaleClock);
        return setPackage();
    }
    // The countdown is looked for in the first row only, so the starter package must lead the
    // offer during its sale. If that row or its label is missing, nothing is written.
    const Node* row = rowAt(0);
    if (auto* label = row ? dynamic_cast<Label*>(row->getChildByTag(kSaleLabelTag)) : nullptr)
        label->setString(shop::saleCountdown(shop::secondsLeft(TimerId::PackageOffer)));
}

bool PackageDarkvilPopup::init() {
    if (!CommonPopup::init()) return false;
    // The list stays empty until setPackage names the event. A purchase closes with kBought, so
    // the opener can tell it from a plain close.
    addPackageList(150, kBought);
    return true;
}

void PackageDarkvilPopup::setPackage(int event) {
    const int package = shop::stallOf(event).package;
    // A package already bought is not offered again; the list is then shown without rows.
    showPackages(GameData::getInstance()->getBuyPackageFlag(package) ? std::vector<int>{}
                                                                     : std::vector{package},
                 {580, 20});
}

int PackageDarkvilPopup::rowTag(int /*index*/, int product) const {
    return product;
}
