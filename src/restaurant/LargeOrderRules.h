#pragma once

struct LargeOrderTerms {
    int portions = 0;
    int gold = 0;
    int medals = 0;
};

/// Finer dishes are ordered in smaller numbers; an order pays a little less than the street, plus medals.
/// `roll` is in [0, 1).
LargeOrderTerms largeOrderTerms(int dishGrade, int dishPrice, float roll);

/// Puts an order into every slot whose wait is over, and saves them.
void fillDueLargeOrders();

/// Counts a delivery for the quests and achievements, and saves them.
void countLargeOrderDelivery();
