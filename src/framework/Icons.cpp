/*
 * Builds the sprites, cards and captioned buttons that show game objects, starting from an object
 * id. bareIcon is the common root: the id's prefix picks the atlas and the name to look up, and
 * the slots, cards and ui helpers put frames, marks or badges around its result. It returns null
 * for a kind without an icon, so its callers have to settle what happens then. Problems met while
 * building a card are sent as tracking events.
 */
#include "framework/Icons.h"

#include "framework/ImageManager.h"
#include "state/GameData.h"
#include "state/StateHost.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/framework.h"

namespace {

constexpr const char* kListButton = "button_herosell.png";

/// Gear and faces are drawn pixel by pixel; the materials' icons stay smooth.
Sprite* pixelated(Sprite* icon) {
    // Smoothing belongs to the texture, so the change reaches every sprite that shares it. A null
    // icon or a sprite without a texture passes through unchanged.
    if (icon && icon->getTexture()) icon->getTexture()->setSmooth(false);
    return icon;
}

// Null comes back only for a prefix outside the list. A listed object whose picture is not in the
// atlas yields an empty sprite, so a non-null result does not prove that there is a picture.
Sprite* bareIcon(int objectId) {
    const ImageManager* images = ImageManager::getInstance();
    using enum ObjectIdPrefix;
    switch (prefixOf(objectId)) {
    case Ingredient:
    case Food:
    case Building:
    case Passive:
    case Totem:
    case Dress:
    case EtcItem: return images->getSpriteWithAtlas(IconAtlas::Materials, objectId);
    // Weapons and heroes are looked up by the picture number or skin from the catalogue instead of
    // their id, so several objects can share one picture.
    case Weapon:
        return pixelated(images->getSpriteWithAtlas(IconAtlas::Gear, catalog::weapon(objectId).weapon()));
    case Armor: return pixelated(images->getSpriteWithAtlas(IconAtlas::Gear, objectId));
    case Hero: return pixelated(images->getSpriteWithAtlas(IconAtlas::Faces, catalog::hero(objectId).skin()));
    default: return nullptr;
    }
}

Sprite* makeBackground(IconBackground type) {
    if (type != IconBackground::SkillOn && type != IconBackground::SkillOff)
        return create<Sprite>("icon_bg.png");
    const char* state = type == IconBackground::SkillOn ? "on" : "off";
    auto* background = create<Sprite>(formatText("icon_bg_skillselect_%s.png", state));
    ui::addSprite(background, formatText("icon_line_skillselect_%s.png", state),
                  ui::centerOf(background).z(1));
    return background;
}

void trackIconError(const std::string& label, const std::string& value) {
    StateHost::get().sendTrackEvent("getGameIcon", "Error", label, value, 1);
}

// The second event, which ties the object id to the player's uid, needs a current user; without
// one only the picture is reported.
void trackMissingFrame(const std::string& picture, int objectId) {
    trackIconError(picture, "gradeWrong");
    const UserDatabase* database = UserDatabase::getInstance();
    if (database->getCurrentUser()) trackIconError(formatText("objId_%d", objectId), database->getUid());
}

// A hero id that the catalogue does not know appears as the starter hero in black. A dress gets no
// icon here, although bareIcon has one for it, and is reported as null like a kind without an
// icon.
Sprite* cardIcon(int objectId) {
    if (prefixOf(objectId) == ObjectIdPrefix::Hero && !catalog::hero(objectId).exists()) {
        Sprite* stranger = bareIcon(ObjectId::StarterHero);
        stranger->setColor(Color::Black);
        return stranger;
    }
    Sprite* icon = prefixOf(objectId) == ObjectIdPrefix::Dress ? nullptr : bareIcon(objectId);
    if (!icon) trackIconError(formatText("objId:%d", objectId), "iconNull");
    return icon;
}

// The cooking type follows a literal 0, so type 3 reads icon_howcook_03.png. That mark hangs on
// the ring's top right corner, the large-order mark on the frame at the ring's height. The starter
// dish never gets the latter.
void addDishMarks(Sprite* frame, Sprite* ring, int dishId, bool showCookingWay) {
    if (showCookingWay)
        ui::addSprite(ring, formatText("icon_howcook_0%d.png", catalog::food(dishId).cookType()),
                      ui::at(ring->getWidth(), ring->getHeight()).anchor(Anchor::TopRight));
    if (dishId != ObjectId::StarterDish && GameData::getInstance()->isLargeOrder(dishId))
        ui::addSprite(frame, "icon_cookquest.png", ui::at(0, ring->getHeight()).anchor(Anchor::TopLeft));
}

/// Captions of the narrow list buttons are smaller in the languages with long words.
float listButtonCaptionSize(float english, float german, float spanish) {
    constexpr float kOtherLanguages = 24;
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish()) return english;
    if (texts->isGerman()) return german;
    if (texts->isSpanish()) return spanish;
    return kOtherLanguages;
}

// Cascading colour makes a tint on the sprite reach its caption too.
Sprite* captionedSprite(const std::string& picture, const ui::Words& text, const ui::Style& style) {
    auto* sprite = create<Sprite>(picture);
    sprite->setCascadeColorEnabled(true);
    ui::addCaption(sprite, text, style);
    return sprite;
}

} // namespace

namespace GameUtil {

Sprite* getGameIcon(int objectId, bool withBackground, float scale, IconBackground background,
                    bool silhouette) {
    Sprite* icon = bareIcon(objectId);
    if (icon) icon->setScale(scale);
    if (!withBackground) return icon;

    Sprite* slot = makeBackground(background);
    ui::add(slot, icon, ui::centerOf(slot));
    if (icon && silhouette) icon->setColor(Color::Black);
    return slot;
}

// The background picture is checked before anything is built: a grade without one is tracked and
// gives an empty sprite, not null. The scale is set on the frame, so the icon, ring, grade text
// and marks below it in the tree grow or shrink with it.
Sprite* getGameIconWithGrade(int objectId, int grade, float scale, bool showBadges) {
    const ObjectIdPrefix kind = prefixOf(objectId);
    // This must come before the file names are formed, since the background, line and text
    // pictures are all chosen by the grade.
    if (kind == ObjectIdPrefix::Totem) grade = catalog::totem(objectId).grade();

    const std::string picture = formatText("icongrade_bg_%d.png", grade);
    if (!Texture::find(picture)) {
        trackMissingFrame(picture, objectId);
        return create<Sprite>();
    }
    auto* frame = create<Sprite>(picture);
    frame->setScale(scale);
    ui::add(frame, cardIcon(objectId), ui::centerOf(frame));
    Sprite* ring = ui::addSprite(frame, formatText("icongrade_line_%d.png", grade), ui::centerOf(frame));
    if (kind != ObjectIdPrefix::Hero)
        ui::addSprite(frame, formatText("icongrade_txt_%d.png", grade),
                      ui::at(4, frame->getHeight() - 4).anchor(Anchor::TopLeft));
    if (kind == ObjectIdPrefix::Food) addDishMarks(frame, ring, objectId, showBadges);
    return frame;
}

void addNewMark(Node* node, float scale, Vec2 position) {
    if (!node->getChildByTag(kNewMarkTag))
        ui::addSprite(node, "new_mark.png", ui::at(position).scale(scale).tag(kNewMarkTag));
}

Sprite* getButtonSprite(const std::string& picture, const ui::Words& text) {
    return captionedSprite(picture, text, ui::onPicture(24).outlined(Colors::Brick));
}

Sprite* getSellButtonSprite(const ui::Words& text) {
    // The sizes are for English, German and Spanish, in that order; other languages get 24.
    return captionedSprite(kListButton, text, ui::onPicture(listButtonCaptionSize(20, 17, 18)));
}

Sprite* getSortingButtonSprite() {
    // The word may use the whole picture before it is shrunk.
    auto* sprite = create<Sprite>(kListButton);
    sprite->setCascadeColorEnabled(true);
    ui::addCaption(sprite, Text::Sort,
                   ui::onPicture(listButtonCaptionSize(24, 17, 20)).fit(sprite->getWidth()));
    return sprite;
}

Sprite* getSortingHeroButtonSprite() {
    return create<Sprite>("button_hero_list.png");
}

// German takes two points off, and the basic ingredient one more: 20 becomes 18 for a count and 17
// for Unlimited. With 3 in stock, a need of 5 reads 3/5 and a need of -1 reads 3; a need of 0
// still shows the fraction.
Label* getIngredientCntLabel(int itemId, int have, int need, float fontSize) {
    if (TextData::getInstance()->isGerman()) fontSize -= 2;
    if (itemId == ObjectId::BasicIngredient) return ui::makeLabel(Text::Unlimited, ui::white(fontSize - 1));
    return ui::makeLabel(need < 0 ? std::to_string(have) : formatText("%d/%d", have, need),
                         ui::white(fontSize));
}

std::string getTitleSpriteName() {
    switch (TextData::getInstance()->getCurrentLang()) {
    case languageType::Korean: return "title_logo_01.png";
    case languageType::Japanese: return "title_logo_01_jp.png";
    case languageType::SimplifiedChinese:
    case languageType::TraditionalChinese: return "title_logo_01_ch.png";
    case languageType::German: return "title_logo_01_de.png";
    case languageType::Spanish: return "title_logo_01_es.png";
    default: return "title_logo_01_eng.png";
    }
}

// Each pair weighs the source and then what is already drawn. Screen with 0.5 on 0.5 gives 0.5 *
// (1 - 0.5) + 0.5 = 0.75; Multiply with an opaque 0.5 on 0.5 gives 0.25. A fully transparent pixel
// changes nothing in any mode.
void setBlendFunc(BlendType type, Sprite* sprite) {
    // Colours arrive multiplied by their alpha already, so One stands for the source's alpha too.
    using enum BlendFactor;
    switch (type) {
    case BlendType::Screen: return sprite->setBlendFunc({OneMinusDstColor, One});
    case BlendType::Add:
    case BlendType::AddByAlpha: return sprite->setBlendFunc({One, One});
    case BlendType::Normal: return sprite->setBlendFunc({One, OneMinusSrcAlpha});
    case BlendType::Multiply: return sprite->setBlendFunc({DstColor, OneMinusSrcAlpha});
    }
}

} // namespace GameUtil

namespace ui {

Sprite* addIcon(Node* parent, int objectId, const Place& place) {
    Sprite* icon = bareIcon(objectId);
    return add(parent, icon ? icon : create<Sprite>(), place);
}

Sprite* addItemSlot(Node* parent, int objectId, int64_t count, const Place& place) {
    Sprite* slot = add(parent, GameUtil::getGameIcon(objectId, true), place);
    // A count of 0 still gets a badge.
    if (count >= 0) addCountBadge(slot, count);
    return slot;
}

} // namespace ui
