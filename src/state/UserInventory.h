#pragma once

#include "state/Records.h"

#include <string_view>
#include <vector>

/// The sum of one ability over the totems that somebody wears.
struct TotemStat {
    int ability = 0;
    int total = 0;
};

/// What the player carries, and the one way to money. Entries live in vectors: keep the id, not the pointer.
class UserInventory {
public:
    static constexpr int kMaxIngredientCount = 9999;

    static UserInventory* getInstance();

    /// The set-up at start: empties the other items only, since the starting stock is already there.
    void init();
    /// Empties everything but the other items.
    void reset();

    // Money. Every change is saved.
    int64_t getUserMoney(MoneyType type) const;
    /// A negative amount spends, and may go below zero.
    void addMoney(MoneyType type, int64_t amount);
    bool canAfford(MoneyType type, int64_t price) const { return getUserMoney(type) >= price; }
    /// Pays the price if the player holds enough; else changes nothing and returns false.
    bool spendMoney(MoneyType type, int64_t price);
    /// Grants the running event's currency for selling `count` of a dish that is one of its goals.
    void checkEventMoney(int goalId, int count);

    // Ingredients, dishes and other items.
    /// Adds and saves, the collection included. True when the player has never held that id before.
    bool addItem(int id, int count, int grade = 1);
    /// Adds to the entry of the item's id; a totem always gets an entry of its own, with no owner.
    /// True when the id is a new discovery, after which the caller runs UserDatabase::saveCollection.
    /// A saved other item is no discovery. An id of any other kind changes nothing.
    bool insertItem(const invenItem& item, bool save);
    /// Takes and saves. The basic ingredient is never taken.
    void removeItem(int id, int count);
    int getItemCnt(int id) const;
    /// Null when none is held.
    invenItem* getInvenItem(int id);
    int getTotalFoodCnt() const;
    int getStatueCntWithGrade(int grade) const;

    // Totems.
    /// Adds a new totem with its seq, grade and value, and returns the seq (0 for an unknown id).
    /// Without `save` the caller runs UserDatabase::updateTotemData and saveCollection.
    int addTotem(int totemId, bool save = true);
    invenItem* getInvenTotem(int seq);
    /// Removes it here and online.
    void removeTotem(int seq);
    /// How many totems somebody wears; owner 0 counts the free ones.
    int getTotemCntUserSeq(int owner, int target) const;
    /// Fills totemStats for that owner.
    void setTotemStat(int owner, int target);
    /// One total of totemStats; 0 when the ability is not among them.
    int getTotemStat(int ability) const;

    std::vector<invenItem> ingredients;
    std::vector<invenItem> foods;
    std::vector<invenItem> totems;
    std::vector<invenItem> etcItems;
    /// The totals of the owner last passed to setTotemStat, in the order the abilities first appear.
    std::vector<TotemStat> totemStats;

private:
    UserInventory() = default;
    void changeMoney(MoneyType type, int64_t amount, std::string_view origin);
    std::vector<invenItem>* listOf(int id);

    static UserInventory* pUserInventory;
};
