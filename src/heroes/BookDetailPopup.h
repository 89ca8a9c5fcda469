#pragma once

#include "heroes/ItemCard.h"

/// The card that describes an ingredient, dish, hero, totem or other item.
class BookDetailPopup : public ItemCardPopup {
public:
    /// Once.
    void setItem(int id);

private:
    static int kindText(int id);
    void showDish(int id);
    void showHero(int id);
    void showOtherItem(int id);
};
