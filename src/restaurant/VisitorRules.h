#pragma once

#include <array>
#include <vector>

// Who comes to the truck, what they order, and what a sale brings.

struct VisitorOrder {
    int dish = 0; ///< 0 when the menu is empty.
    bool liked = false;
};

/// The last dish of the menu that is a favourite, else any dish of it.
VisitorOrder chooseOrder(const std::vector<int>& menu, const std::array<int, 4>& favourites);

/// How far left of the street's end a visitor stands for a dish; past the last stand when it is off the menu.
float counterSpotOffset(const std::vector<int>& menu, int dish);

/// A villager's own pause between visits plus up to 19 seconds.
int drawRevisitWait(int npcId);
/// Each dress beyond the first takes 1 % off a wait, 20 % at most.
float shortenedByDresses(float wait, int dressCount);

/// The first active villager whose wait is over, or 0. The second in which someone is called counts
/// towards nobody's wait: see holdRevisitWaits.
int nextVisitor();
void holdRevisitWaits();

int likabilityGain(int dish, int dishGrade, bool liked);

struct Sale {
    int npcId = 0; ///< 0 for a hero.
    int dish = 0;
    int count = 1;
    int price = 0;
    bool liked = false;
};

/// Takes the dish from the stock and credits gold, experience, likability, quests and achievements; the
/// event currency follows once the coin has sounded. The villager's record is saved later, once the visitor
/// has turned to go.
void bookSale(const Sale& sale);

/// How many heroes a fever time sends.
int feverHeroCount(int truckSkin);
/// A random guest of a seasonal event.
int drawEventHero(int event);
