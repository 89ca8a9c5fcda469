/*
 * Builds animated skeletons. Standing figures and loops all pass through `makeFigure`, and the
 * hero and villager functions only supply a skeleton name and a skin from the catalog. `addBurst`
 * creates its skeleton directly, because its animation must end and take the node with it.
 */
#include "framework/Figures.h"

#include "state/Catalog.h"

namespace ui {

Spines* addLoop(Node* parent, const std::string& skeleton, const std::string& animation, const Place& place) {
    return add(parent, makeFigure(skeleton, "", animation), place);
}

Spines* addBurst(Node* parent, const std::string& skeleton, const std::string& animation,
                 const Place& place) {
    Spines* effect = add(parent, Spines::createWithFile(skeleton), place);
    // The node removes itself after the animation, so callers must not keep the returned pointer
    // beyond that.
    effect->startAnimationWithRemove(animation);
    return effect;
}

Spines* makeFigure(const std::string& skeleton, const std::string& skin, const std::string& animation,
                   float scale) {
    Spines* figure = Spines::createWithFile(skeleton, scale);
    if (!skin.empty()) figure->setSkin(skin);
    figure->startAnimation(animation, true);
    return figure;
}

Spines* makeHero(int heroId, float scale) {
    return makeHeroInSkin(catalog::hero(heroId).skin(), scale);
}

Spines* makeHeroInSkin(const std::string& skin, float scale) {
    Spines* hero = makeFigure("hero_ani", skin, "idle1", scale);
    // Comes after the skin is chosen, since setting a Spine skin can attach parts to slots again.
    // A weapon slot missing from this list would keep whatever it holds.
    for (const char* slot : {"bow", "sword", "shield", "axe", "spear", "pistol", "crossbow", "shotgun"})
        hero->skeleton->setAttachment(slot, "blank");
    return hero;
}

Spines* makeVillager(int npcId, float scale) {
    return makeFigure("human_ani", catalog::npc(npcId).skin(), "idle", scale);
}

} // namespace ui
