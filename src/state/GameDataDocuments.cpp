/*
 * Loads the JSON tables into one set of documents and finds records in them by object id.
 * initJsonData has to run before the lookups: it sets up the language, loads the text table if
 * that is intact, stops when assets are damaged, and then goes through kDocumentFiles. The same
 * table later maps the prefix of an id to its document, so a row serves both loading and lookup.
 */
#include "platform/engine/Dialog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Manifest.h"
#include "state/Internals.h"
#include "state/JsonParser.h"
#include "state/TextData.h"
#include "text/state.h"

namespace {

using Document = StaticDataDocument;

const std::string kDocumentFolder = "res/json/";

struct DocumentFile {
    Document document;
    ObjectIdPrefix prefix;
    const char* name;
    bool scrambled;
};

// The flag in each row is passed to the parser and has to match how that file is stored. The text
// table has no row, because its file name is asked for at run time.
constexpr DocumentFile kDocumentFiles[] = {
    {Document::Food, ObjectIdPrefix::Food, "food_data.json", true},
    {Document::Ingredient, ObjectIdPrefix::Ingredient, "ingredient_data.json", true},
    {Document::Weapon, ObjectIdPrefix::Weapon, "weapon_data.json", true},
    {Document::Npc, ObjectIdPrefix::Npc, "npc_data.json", true},
    {Document::Hero, ObjectIdPrefix::Hero, "hero_data.json", true},
    {Document::Armor, ObjectIdPrefix::Armor, "armor_data.json", true},
    {Document::Achievement, ObjectIdPrefix::Achievement, "achievement_data.json", true},
    {Document::Monster, ObjectIdPrefix::Monster, "monster_data.json", true},
    {Document::Building, ObjectIdPrefix::Building, "building_data.json", true},
    {Document::Passive, ObjectIdPrefix::Passive, "passive_data.json", true},
    {Document::Talk, ObjectIdPrefix::Talk, "talk_data.json", false},
    {Document::Quest, ObjectIdPrefix::Quest, "quest_data.json", true},
    {Document::Totem, ObjectIdPrefix::Totem, "item_data.json", true},
    {Document::Dress, ObjectIdPrefix::Dress, "dress_data.json", true},
    {Document::EtcItem, ObjectIdPrefix::EtcItem, "etc_data.json", false},
};

// The caller chooses where an id with an unlisted prefix is looked up: getJsonData falls back to
// the texts, checkJsonVauleEnd to the heroes.
Document documentOf(int id, Document otherwise) {
    const DocumentFile* file = findRecord(kDocumentFiles, &DocumentFile::prefix, prefixOf(id));
    return file ? file->document : otherwise;
}

bool load(const std::string& name, StaticDocument& document, bool scrambled) {
    const bool loaded = JsonParser::createJsonWithFile(kDocumentFolder + name, &document, scrambled);
    if (!loaded) logError("The game data file %s is missing or damaged", name.c_str());
    return loaded;
}

void stopForDamagedFile(const std::string& name) {
    // The translated message lives in a table that may itself be the damaged one, so a fixed
    // English sentence takes over when the text is not there.
    const bool textsAreSound = TextData::getInstance()->hasText(Text::DataFileDamaged);
    showDialog({.title = "ERROR",
                .message = textsAreSound ? tr(Text::DataFileDamaged, name)
                                         : name + " is missing or damaged. Please reinstall the game.",
                .onClose = [](int, const std::string&) { Director::getInstance()->end(); }});
}

} // namespace

// Has external linkage, unlike the helpers above, so the text table can be loaded apart from the
// rest. A failure is logged by load and not reported to the caller.
void loadTextTable(GameData& data) {
    load(GameUtil::getTextDataFileName(), data.document(Document::Text), false);
}

bool GameData::initJsonData() {
    TextData::getInstance()->initLanguage();
    // A damaged install stops here, before any of the player's records is read.
    const std::vector<std::string>& damagedAssets = files::damagedAssets();
    // The leading slash makes the whole file name match; a longer name that merely ends the same
    // way does not count.
    const bool textsAreDamaged = std::ranges::any_of(damagedAssets, [](const std::string& path) {
        return path.ends_with("/" + GameUtil::getTextDataFileName());
    });
    // Loaded before the damage is reported, since the dialog takes its wording from this table.
    if (!textsAreDamaged) loadTextTable(*this);
    if (!damagedAssets.empty()) {
        stopForDamagedFile(damagedAssets.front());
        return false;
    }

    const char* damaged = nullptr;
    for (const DocumentFile& file : kDocumentFiles)
        if (!load(file.name, document(file.document), file.scrambled) && !damaged) damaged = file.name;
    // The dialog ends the game only once it is closed, so the caller still needs the false result
    // to stop its own start-up.
    if (damaged) stopForDamagedFile(damaged);
    return !damaged;
}

StaticDocument& GameData::document(Document which) {
    // The enum value is the index, and at() throws on one outside the range instead of reading
    // past the end.
    return documents.at(static_cast<size_t>(which));
}

const StaticDocument& GameData::document(Document which) const {
    return documents.at(static_cast<size_t>(which));
}

StaticRecord GameData::getJsonData(int id) const {
    return document(documentOf(id, Document::Text)).find(id);
}

// True means that no record has this id, so a caller stepping through consecutive ids can stop
// there. With ById the document follows from the prefix of the id.
bool GameData::checkJsonVauleEnd(Document which, int id) const {
    return !document(which == Document::ById ? documentOf(id, Document::Hero) : which).find(id);
}

catalog::Monster GameData::getMonsterDataWithFood(int ingredientId) const {
    // The first monster in catalog order wins when several drop the same ingredient. Without a
    // match the empty record returned tests false, which setWantedMonster relies on.
    for (const catalog::Monster& monster : catalog::monsters())
        if (monster.drop() == ingredientId) return monster;
    return {};
}

std::string GameData::getText(int language, int textId) const {
    return document(Document::Text).find(textId).getString(TextData::getColumn(language));
}
