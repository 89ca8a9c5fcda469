// The cards of the shop tab and of the festival stall.
#pragma once

#include "framework/Ui.h"

class ScrollLayer;

namespace shop {

/// Store cards sell for real money or give things away; Goods cards sell for gems and medals.
enum class CardKind { Store, Goods };

/// A row of cards in a horizontal list.
class CardShelf {
public:
    /// Empties the list. `y` is the height of the cards' centres.
    CardShelf(ScrollLayer* list, int cardCount, float y);
    /// The same with a content of that size.
    CardShelf(ScrollLayer* list, Size content, float y);
    /// The next card from the left, still empty.
    Sprite* add(CardKind kind, int tag);
    Sprite* add(const char* background, int tag);

private:
    Node* content;
    float y;
    int count = 0;
};

void addCardPicture(Node* card, const std::string& picture);
Label* addCardTitle(Node* card, CardKind kind, const ui::Words& title, float size = 20);
/// Words in the price's place.
Label* addCardFooter(Node* card, const ui::Words& words, float size = 22);
/// The price in the middle, and its money's icon to its left.
void addCardPrice(Node* card, MoneyType money, int price, float size = 22, bool bold = false);

/// Fills a list with the cards of a ShopPage.
void fillShopPage(ScrollLayer* list, int page);
/// Shows the wait of a timed gift's card, or that it can be taken.
void showGiftWait(Node* card, int seconds);
/// For a card whose gift has been taken.
void removeCardMark(Node* card);
void showCrossPromoTaken(Node* card);

} // namespace shop
