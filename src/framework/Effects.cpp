/*
 * Shows counting numbers, rising gain icons and a health bar. Numbers count in `update`, which
 * `count` schedules and the final value unschedules, while rising, fading and removal are left to
 * engine actions. A gain effect needs no `update`: the functions at the end create it, place it
 * and fill it in one go.
 */
#include "framework/Effects.h"

#include "framework/Icons.h"

namespace {

constexpr Vec2 kRise{0, 50};

struct NumberLook {
    Color color;
    float scale;
};

std::optional<NumberLook> lookOf(NumberKind kind) {
    switch (kind) {
    case NumberKind::Hit: return NumberLook{{255, 231, 12}, 1};
    case NumberKind::CriticalHit: return NumberLook{{255, 115, 12}, 1};
    case NumberKind::Heal: return NumberLook{{2, 195, 0}, 1};
    case NumberKind::ScoreUp: return NumberLook{{20, 20, 245}, 1.5f};
    case NumberKind::ScoreDown: return NumberLook{{245, 20, 20}, 1.5f};
    }
    // Reached by a value outside the enum. `startAction` then only counts: the number neither
    // rises nor removes itself.
    return std::nullopt;
}

Sprite* addGainIcon(Node* effect, GainKind kind, int itemId) {
    // The icon extends to the right of the effect's position, while `setItem` puts the amount to
    // the left of it.
    const ui::Place place = ui::Place().anchor(Anchor::Left);
    switch (kind) {
    case GainKind::Gold: return ui::addSprite(effect, ui::moneyIcon(MoneyType::Gold), place);
    case GainKind::Medal: return ui::addSprite(effect, ui::moneyIcon(MoneyType::Medal), place);
    case GainKind::Gem: return ui::addSprite(effect, ui::moneyIcon(MoneyType::Gem), place);
    case GainKind::Contract: return ui::addSprite(effect, "icon_contract01.png", place.scale(0.7f));
    case GainKind::PremiumContract: return ui::addSprite(effect, "icon_contract02.png", place.scale(0.7f));
    // Takes `Item` and any kind not listed above. Only here does `itemId` matter.
    default: return ui::addIcon(effect, itemId, place.scale(0.8f));
    }
}

} // namespace

bool ActionNumber::init() {
    label = ui::addLabel(this, "", ui::onPicture(40, Colors::White), {});
    return true;
}

void ActionNumber::startAction(NumberKind kind, int first, int last) {
    if (const auto look = lookOf(kind)) {
        label->setColor(look->color);
        label->setScale(look->scale);
        // Rising takes 0.8 seconds and counting 0.1, so the final number can be read for about 0.7
        // seconds before the node goes.
        runAction(act::sequence(act::easeSineOut(act::moveBy(0.8f, kRise)), act::removeSelf()));
    }
    count(first, last, 0.1f);
}

void ActionNumber::startActionWithoutRemove(int first, int last, Color color, float seconds) {
    label->setTextColor(color);
    label->enableOutline(Colors::Brown, 4);
    count(first, last, seconds);
}

// Resets everything the count depends on, so a new call replaces a count that is still running.
// With zero seconds the first update already counts as done, and the division by `duration` is
// never reached.
void ActionNumber::count(int first, int last, float seconds) {
    from = first;
    to = last;
    duration = seconds;
    elapsed = 0;
    label->setString(std::to_string(from));
    startSchedule();
}

void ActionNumber::update(float dt) {
    elapsed += dt;
    const bool done = elapsed >= duration;
    // Counting from 0 to 10 in 0.1 seconds, the value after 0.025 seconds is 2.5, shown as 2. The
    // last step takes `to` itself, so rounding can't miss the target. Subtracting as doubles keeps
    // distant ends from overflowing an int.
    const int value =
        done ? to : static_cast<int>(from + elapsed * (static_cast<double>(to) - from) / duration);
    label->setString(std::to_string(value));
    if (done) endSchedule();
}

void GainEffect::setItem(GainKind kind, int64_t amount, int itemId) {
    // The fade runs on the effect, but the amount is a child of the icon. Both the effect and the
    // icon must pass opacity on, or the text would stay solid until removal.
    setCascadeOpacityEnabled(true);
    Sprite* icon = addGainIcon(this, kind, itemId);
    icon->setCascadeOpacityEnabled(true);
    ui::addLabel(icon, "+" + std::to_string(amount), ui::onPicture(28, Colors::Light),
                 ui::at(-4, icon->getHeight() / 2).anchor(Anchor::Right));
    // Two tracks run side by side: a rise of one second, and a wait of 0.5 followed by a fade of
    // 0.5. They end together, and only then is the node removed.
    runAction(
        act::sequence(act::spawn(act::moveBy(1, kRise), act::sequence(act::delay(0.5f), act::fadeOut(0.5f))),
                      act::removeSelf()));
}

float HpBar::setHpBarType(HpBarType type) {
    // Leaves before anything is built, so `bar` stays null and later `setHpBarPer` calls do
    // nothing.
    if (type != HpBarType::Hero && type != HpBarType::Monster) return 0;
    ui::addSprite(this, "ui_hp_base.png");
    bar = ui::add(this, create<ProgressTimer>("ui_hp_bar.png"), ui::Place().anchor(Anchor::Center));
    bar->setColor(type == HpBarType::Hero ? Color{141, 238, 46} : Color{238, 141, 46});
    bar->setPercentage(100);
    return bar->getWidth() + 40;
}

void HpBar::setHpBarPer(float percent) {
    if (bar) bar->setPercentage(percent);
}

namespace ui {

GainEffect* addGain(Node* parent, GainKind kind, int64_t amount, const Place& place) {
    auto* effect = add(parent, create<GainEffect>(), place);
    // Passes no object id, so `GainKind::Item` would look up the icon of id 0; objects go through
    // `addItemGain`.
    effect->setItem(kind, amount);
    return effect;
}

GainEffect* addItemGain(Node* parent, int itemId, int64_t amount, const Place& place) {
    auto* effect = add(parent, create<GainEffect>(), place);
    effect->setItem(GainKind::Item, amount, itemId);
    return effect;
}

} // namespace ui
