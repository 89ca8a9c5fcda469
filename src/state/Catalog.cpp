/*
 * Looks up fixed game data and hands it out as typed records. The typed getters ask GameData for
 * one document, through find() or all(), and wrap what comes back in a struct that adds named
 * readers but no fields. Nothing is cached here, so a list getter builds a new vector on each
 * call. object() goes through getJsonData() instead and returns the plain record.
 */
#include "state/Catalog.h"

#include "state/GameData.h"

namespace catalog {
namespace {

using Document = StaticDataDocument;

StaticRecord find(Document document, int id) {
    return GameData::getInstance()->document(document).find(id);
}

// Record has to stay an aggregate over StaticRecord: the braces in the loop fill that base
// directly, so a private field in a struct such as Food would stop this from compiling.
template <typename Record>
std::vector<Record> all(Document document) {
    std::vector<Record> typed;
    for (StaticRecord record : GameData::getInstance()->document(document).records())
        typed.push_back({record});
    return typed;
}

} // namespace

// mt1 to mt4 become indexes 0 to 3. Empty slots are not squeezed out, so callers have to skip
// them.
std::array<IngredientNeed, 4> Food::ingredients() const {
    return {{{getInt("mt1"), getInt("mt1_cnt")},
             {getInt("mt2"), getInt("mt2_cnt")},
             {getInt("mt3"), getInt("mt3_cnt")},
             {getInt("mt4"), getInt("mt4_cnt")}}};
}

std::array<int, 4> Npc::favouriteFoods() const {
    return {getInt("food1"), getInt("food2"), getInt("food3"), getInt("food4")};
}

// The level is part of the field name: level 3 reads "lv3". No range is checked here.
int Passive::valueAt(int level) const {
    return getInt("lv" + std::to_string(level));
}

Food food(int id) {
    return {find(Document::Food, id)};
}
Ingredient ingredient(int id) {
    return {find(Document::Ingredient, id)};
}
Weapon weapon(int id) {
    return {find(Document::Weapon, id)};
}
Npc npc(int id) {
    return {find(Document::Npc, id)};
}
Hero hero(int id) {
    return {find(Document::Hero, id)};
}
Armor armor(int id) {
    return {find(Document::Armor, id)};
}
Achievement achievement(int id) {
    return {find(Document::Achievement, id)};
}
Monster monster(int id) {
    return {find(Document::Monster, id)};
}
Building building(int id) {
    return {find(Document::Building, id)};
}
Passive passive(int id) {
    return {find(Document::Passive, id)};
}
Quest quest(int id) {
    return {find(Document::Quest, id)};
}
Totem totem(int id) {
    return {find(Document::Totem, id)};
}
Dress dress(int id) {
    return {find(Document::Dress, id)};
}
StaticRecord object(int id) {
    return GameData::getInstance()->getJsonData(id);
}

std::vector<Food> foods() {
    return all<Food>(Document::Food);
}
std::vector<Ingredient> ingredients() {
    return all<Ingredient>(Document::Ingredient);
}
std::vector<Weapon> weapons() {
    return all<Weapon>(Document::Weapon);
}
std::vector<Npc> npcs() {
    return all<Npc>(Document::Npc);
}
std::vector<Hero> heroes() {
    return all<Hero>(Document::Hero);
}
std::vector<Achievement> achievements() {
    return all<Achievement>(Document::Achievement);
}
std::vector<Monster> monsters() {
    return all<Monster>(Document::Monster);
}
std::vector<Building> buildings() {
    return all<Building>(Document::Building);
}
std::vector<Totem> totems() {
    return all<Totem>(Document::Totem);
}
std::vector<Dress> dresses() {
    return all<Dress>(Document::Dress);
}

// Copies the whole document before filtering; a group without lines gives an empty list.
std::vector<Talk> talks(int group) {
    std::vector<Talk> lines = all<Talk>(Document::Talk);
    // erase_if keeps the order of what remains, so the dialogue stays in file order.
    std::erase_if(lines, [group](const Talk& line) { return line.group() != group; });
    return lines;
}

} // namespace catalog
