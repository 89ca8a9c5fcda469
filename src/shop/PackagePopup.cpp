#include "shop/PackagePopup.h"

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

constexpr float kRowPitch = 320;
constexpr int kPriceButtonTag = 0;
constexpr const char* kSaleClock = "updateSec";
constexpr Color kPlum{102, 53, 100};

struct PackageLine {
    ui::Words words;
    Color color;
};

struct PackagePoster {
    const char* picture;
    int title;
    Color titleOutline;
    std::vector<PackageLine> lines;
};

PackagePoster beginnerPoster() {
    const InappGrant& goods = GameUtil::getInappGrant(InappProduct::BeginnerPack);
    return {"img_4900package.png",
            Text::BeginnerTitle,
            Colors::Navy,
            {{tr(Text::RewardGems) + " " + std::to_string(goods.gems), Colors::Navy},
             {"+" + tr(Text::PremiumContract) + " " + tr(Text::PieceCount, goods.premiumContracts),
              Colors::Umber},
             {Text::StarterGold, Colors::Maroon},
             {"+" + tr(Text::RewardMedals) + " " + std::to_string(goods.medals), Colors::Umber}}};
}

PackagePoster eventPoster(const char* picture, int title, int hero, int truck, int remark) {
    return {
        picture, title, kPlum, {{hero, Colors::Umber}, {truck, Colors::Maroon}, {remark, Colors::Maroon}}};
}

PackagePoster posterOf(int package) {
    using namespace Colors;
    switch (package) {
    case PackageIndex::Starter:
        return {"img_starterpack.png",
                shop::isStarterSaleOn() ? Text::StarterSaleTitle : Text::StarterTitle,
                Navy,
                {{Text::NoBannerAds, Navy}, {Text::StarterGems, Umber}, {Text::StarterGold, Maroon}}};
    case PackageIndex::SecondStarter: return beginnerPoster();
    case PackageIndex::FiveHero:
        return {
            "img_5starpackage.png",
            Text::FiveHeroTitle,
            Brown,
            {{Text::FiveHeroContract, Maroon}, {Text::FiveHeroMoney, Umber}, {Text::FiveHeroNoAds, Maroon}}};
    case PackageIndex::Premium:
        return {"img_5starpackage2.png",
                Text::PremiumTitle,
                Brown,
                {{Text::PremiumHeroes, Maroon},
                 {Text::PremiumContracts, Umber},
                 {Text::PremiumStatues, Maroon},
                 {Text::PremiumGems, Umber}}};
    case PackageIndex::DarkVillage:
        return eventPoster("img_halloweenpackage.png", Text::DarkPackTitle, Text::DarkPackHero,
                           Text::DarkPackTruck, Text::DarkPackRemark);
    case PackageIndex::SantaVillage:
        return eventPoster("img_xmaspackage.png", Text::SantaPackTitle, Text::SantaPackHero,
                           Text::SantaPackTruck, Text::SantaPackRemark);
    case PackageIndex::CherryVillage:
        return eventPoster("img_springpackage.png", Text::CherryPackTitle, Text::CherryPackHero,
                           Text::CherryPackTruck, Text::CherryPackRemark);
    default:
        return eventPoster("img_summerpackage.png", Text::SummerPackTitle, Text::SummerPackHero,
                           Text::SummerPackTruck, Text::SummerPackRemark);
    }
}

void addPackageRow(Node* parent, int package, Vec2 top) {
    const PackagePoster poster = posterOf(package);
    Sprite* row = ui::addSprite(parent, poster.picture, ui::at(top).anchor(Anchor::Top).tag(package));
    ui::addLabel(row, poster.title, ui::white(28).outlined(poster.titleOutline, 4).fit(420), {305, 275});
    for (int index = 0; const PackageLine& line : poster.lines) {
        ui::addLabel(row, line.words,
                     ui::text(index == 0 ? 28 : 24, line.color).outlined(Colors::Blush, 4).fit(310),
                     ui::at(586, 220 - 38 * index).anchor(Anchor::Right));
        ++index;
    }
    ui::addPlate(row, "button_5starpackage.png", GameUtil::getInappPrice(shop::productOfPackage(package)),
                 ui::white(24).outlined(Colors::Brown, 3),
                 ui::at(593, 17).anchor(Anchor::BottomRight).tag(kPriceButtonTag));
    if (shop::isOnSale(package)) ui::addSprite(row, "icon_sale_50.png", {44, row->getHeight() - 44});
}

} // namespace

void PackageListPopup::addPackageList(float drop, int code) {
    boughtCode = code;
    const float width = winSize().width;
    const float top = winSize().height - GameData::getInstance()->bannerHeight - drop;
    ui::addSprite(this, "frame_terms.png", {width / 2, top + 4});
    list = addList(this, {0, 0, width, top}, [this](Node* row, Vec2) { buy(row->getTag()); });
    mainMenu = ui::addMenu(this, 1);
    addMenuButton("button_close.png", kCloseTag, {width - 40, top + 32});
    setSwallowTouches(true);
}

void PackageListPopup::showPackages(const std::vector<int>& packages) {
    Node* content = list->resetContent({winSize().width, kRowPitch * std::ssize(packages)});
    for (int index = 0; int package : packages)
        addPackageRow(content, package, list->fromTop(winSize().width / 2, 10 + kRowPitch * index++));
}

Node* PackageListPopup::priceButtonOf(int package) const {
    Node* row = list->contentLayer->getChildByTag(package);
    return row ? row->getChildByTag(kPriceButtonTag) : nullptr;
}

void PackageListPopup::buy(int package) {
    NetworkModule::getInstance()->delegate = this;
    GameUtil::buyInapp(shop::productOfPackage(package));
}

void PackageListPopup::networkCallback(int requestType, int state, int, int) {
    NetworkModule::getInstance()->delegate = nullptr;
    if (requestType == networkRequestType::PurchaseGranted && state == NetworkModule::kStateOk)
        close(boughtCode);
}

void PackageListPopup::menuButtonClicked(MenuItem*) {
    close();
}

bool PackagePopup::init() {
    if (!CommonPopup::init()) return false;
    addPackageList(120, PopupCallbackCode::Closed);
    setPackage();
    if (shop::isStarterSaleOn()) {
        schedule(kSaleClock, 1, [this](float) { updateSec(); });
        updateSec();
    }
    return true;
}

void PackagePopup::setPackage() {
    showPackages(shop::packagesOnOffer());
}

void PackagePopup::updateSec() {
    if (!shop::isStarterSaleOn()) {
        unschedule(kSaleClock);
        return setPackage();
    }
    if (Node* button = priceButtonOf(PackageIndex::Starter))
        ui::setCaption(button, shop::saleCountdown(shop::secondsLeft(TimerId::PackageOffer)));
}

bool PackageDarkvilPopup::init() {
    if (!CommonPopup::init()) return false;
    addPackageList(150, kBought);
    return true;
}

void PackageDarkvilPopup::setPackage(int event) {
    const int package = shop::stallOf(event).package;
    showPackages(GameData::getInstance()->getBuyPackageFlag(package) ? std::vector<int>{}
                                                                     : std::vector{package});
}
