/*
 * Looks up the fixed traits of a festival's stall and builds the small pieces its popups show:
 * coin, price plate and purse. The plate and the purse frame both take their coin from
 * addEventCoin, so the event number alone decides the currency drawn. The purse is put together
 * from getEventPointFrame, which draws the frame without an amount, and eventCoinText, which reads
 * the balance at that moment.
 */
#include "shop/EventStalls.h"

#include "framework/Formatting.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/shop.h"

namespace shop {

const EventStall& stallOf(int event) {
    // The rows stand in the order of SeasonalEvent from Dark on, because the event becomes an
    // index by subtraction. An event outside that range makes at() throw.
    static constexpr std::array<EventStall, SeasonalEvent::Count> stalls{{
        {Text::DarkStall, Text::DarkStallLocked, PackageIndex::DarkVillage, Text::DarkPackCard,
         "img_eventshop_halloween.png", 10190002},
        {Text::SantaStall, Text::SantaStallLocked, PackageIndex::SantaVillage, Text::SantaPackCard,
         "img_eventshop_xmas.png", 10190005},
        {Text::CherryStall, Text::CherryStallLocked, PackageIndex::CherryVillage, Text::CherryPackCard,
         "img_eventshop_spring.png", 10190014},
        {Text::SummerStall, Text::SummerStallLocked, PackageIndex::SummerVillage, Text::SummerPackCard,
         "img_eventshop_summer.png", 10190017},
    }};
    return stalls.at(event - SeasonalEvent::Dark);
}

Sprite* addEventCoin(Node* parent, int event, const ui::Place& place) {
    return ui::addSprite(parent, ui::moneyIcon(SeasonalEvent::currency(event)), place);
}

Sprite* addEventPrice(Node* parent, const char* plate, int event, int amount, const ui::Place& place,
                      float coinInset) {
    Sprite* box = ui::addSprite(parent, plate, place);
    const Size size = box->getContentSize();
    addEventCoin(box, event, {size.width - coinInset, size.height / 2});
    // The amount is centred on the plate less its last 20 points, whatever the inset: on a plate
    // 120 wide it stands at 50.
    ui::addLabel(box, std::to_string(amount), ui::onPicture(20), {(size.width - 20) / 2, size.height / 2});
    return box;
}

Label* addEventPurse(Node* parent, int event, const ui::Place& place) {
    Sprite* frame = ui::add(parent, GameUtil::getEventPointFrame(event), place);
    return ui::addLabel(frame, eventCoinText(event), ui::caption(20).fit(100),
                        ui::at(frame->getWidth() - 60, frame->getHeight() / 2).anchor(Anchor::Right));
}

float offerNameSize(const std::string& name) {
    // size() counts bytes, so in UTF-8 an accented letter counts twice. A name of exactly 26 bytes
    // already gets 12.
    constexpr size_t kShortName = 26; // bytes
    if (!TextData::getInstance()->isSpanish()) return 15;
    return name.size() < kShortName ? 14 : 12;
}

std::string eventCoinText(int event) {
    return GameUtil::long2comma(UserInventory::getInstance()->getUserMoney(SeasonalEvent::currency(event)));
}

} // namespace shop

Sprite* GameUtil::getEventPointFrame(int event) {
    auto* frame = create<Sprite>("txtbox_coin_all.png");
    const float width = frame->getWidth();
    const float middle = frame->getHeight() / 2;
    const TextData* texts = TextData::getInstance();
    const float captionSize = texts->isEnglish() ? 18 : texts->isSpanish() || texts->isGerman() ? 17 : 20;
    ui::addLabel(frame, Text::FestivalPurse, ui::onPicture(captionSize, Colors::Medal).boxed(220, 200),
                 ui::at(5, middle).anchor(Anchor::Left));
    ui::addSprite(frame, "txtbox_coin_num.png", ui::at(width - 10, middle).anchor(Anchor::Right));
    shop::addEventCoin(frame, event, {width - 40, middle});
    return frame;
}
