// What the player does with lots. Each deed changes the records and saves them.
#pragma once

#include "state/Codes.h"

#include <functional>

/// How many lots hold that BuildingId.
int countBuildings(int type);
int countBuiltLots();

/// Pays for one more lot; false when there is no room or not enough gold. `paid` runs between the payment
/// and the new lot.
bool buyLot(const std::function<void()>& paid = {});
/// Puts a building on an empty lot, moves its residents in and opens its business. `placed` runs once the
/// building stands and its business is stocked, before the village is stored.
void buildOnLot(int villageNum, int type, const std::function<void()>& placed = {});

struct Harvest {
    int amount = 0;
    int ingredientId = 0; ///< 0 when the harvest is money.
    MoneyType money = MoneyType::Gold;
};

/// Takes what a producer has made and starts its next production. `shown` runs once the harvest is known,
/// before it is given; `paid` once a money harvest is paid, before its quest count and saves.
Harvest collectProduction(int villageNum, const std::function<void(const Harvest&)>& shown = {},
                          const std::function<void()>& paid = {});
