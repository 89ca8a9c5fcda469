#pragma once

#include "expedition/Creature.h"
#include "expedition/LootRules.h"
#include "framework/FollowAction.h"

class Monsters;

enum class ExpeditionSlotState {
    Idle = 0,       ///< No party.
    FloorStart = 1, ///< Resolves at once to Battle, Idle or BagFull.
    Battle = 2,
    Cleared = 3,
    Wiped = 4,
    BagFull = 5, ///< The party camps until the bag is brought home.
};

/// An expedition slot: one row of the dungeon screen, in which a party fights its way up a map's floors,
/// whether the row is shown or not. Its origin is the row's top left corner.
class Dungeons : public Layer, public CommonPopupDelegate, public FollowAction {
public:
    bool init() override;
    void update(float dt) override;
    /// Hears the curtain between two floors.
    void popupCallback(int code, int value) override;
    void touchEndDungeon(Vec2 screenPoint);

    /// Binds the slot to its record. Only the bag's count is stored, so its contents are rolled anew.
    void setDungeonData(const gmDungeonData* data);
    void saveRecord();

    // The party

    void clearParty() { party.clear(); }
    void insertHeroData(const gmHeroData* hero) { party.push_back(*hero); }
    bool hasParty() const { return !party.empty(); }
    void resetHeroStat();
    int getPartyBattlePoint() const;
    int getMonsterBattlePoint() const;

    // Floors

    /// Builds the floor that the record holds.
    void setFloor(int floor);
    void setState(ExpeditionSlotState newState);
    ExpeditionSlotState getState() const { return state; }
    /// `force` moves on even in repeat mode.
    void startNextFloor(bool withChest, bool force);
    void startBeforeFloor();
    /// Takes a running curtain away before it reports.
    void removeNextEffect();

    // Loot (DungeonsLoot.cpp)

    void gainDropItem(int count, int itemId, int grade);
    void setInvenLabel();
    /// Moves the bag's contents to the inventory.
    void bringBagItem(bool doubled);
    /// The slot's share of a delivery: the icons fly off, the bag is empty, and a camp breaks up.
    void emptyBag();
    /// Credits what was found since the slot's last progress.
    void setReturn();
    void addBox(int floor);
    void setChest(ExpeditionChestKind kind, int value);
    void openBox();
    /// The video of a video chest has started.
    void openAdBox();

    const std::vector<invenItem>& getBag() const { return bag; }
    const std::vector<Creature*>& getMonsters() const { return monsters; }

    DungeonDelegate* delegate = nullptr;

private:
    static constexpr int kAnyGrade = -1;
    static constexpr int kChestTag = 8;

    gmDungeonData& record();
    void report(int type, int value = 0);

    void setUI();
    void toggleRepeat();
    std::string repeatKey() const;

    void setBackground();
    void noteProgress(int floor, int map);
    void setMonsters(int floor);
    Monsters* addMonster(int floor, int grade);
    void makeHero(bool camp);
    /// Whether the party has that passive, and its chance comes up.
    bool rollSkill(int passiveId) const;
    void checkPolymorph(int floor);

    void startFloor();
    void startBattle();
    void addNextEffect(int type);
    void countFloorChange();
    void removeFallen();

    int getRandomDropItem(int floor);
    static int getRandObject(int grade, int map);
    int getDropItemCnt() const;
    void setDropItem(const Monsters* monster);
    /// The icon of a bag entry flies from the bag into the list.
    void flyBagIcon(size_t index);
    /// The bag's count is stored as empty.
    void clearBag();
    /// A party that camped with a full bag moves on.
    void breakCamp();
    void showChestOpening(const char* animation, GainKind kind, int amount);

    Sprite* world = nullptr; ///< The floor's scenery, and the parent of everything on it.
    Sprite* bagIcon = nullptr;
    Label* bagLabel = nullptr;
    Sprite* partyButton = nullptr;
    Sprite* mapButton = nullptr;
    Spines* repeatToggle = nullptr;
    Label* floorLabel = nullptr;

    std::vector<gmHeroData> party;
    std::vector<Creature*> heroes;
    std::vector<Creature*> monsters;
    std::vector<partySkill> skills;
    std::vector<invenItem> bag;

    ExpeditionSlotState state = ExpeditionSlotState::Idle;
    int dungeonNum = 0;
    bool bagFull = false;
    ExpeditionChestKind chestKind = ExpeditionChestKind::None;
    int chestValue = 0;
    int unsavedFloorChanges = 0;
    bool repeat = false;
    /// Stands in for the record in the frames between a sign-out and the end of the scene.
    gmDungeonData orphanRecord;
};
