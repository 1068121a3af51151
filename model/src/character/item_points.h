// The character points an item carries, by its type code: what the character charges
// when it files the item and refunds when it removes it.
#pragma once
#include "platform/cobject.h"

// An item's points in the order they are charged: a super power's power cost comes
// first, then the points that every skill carries. Notes, equipment and objects of the
// model's other kinds carry none.
struct ItemPoints {
    double amounts[2] = {0.0, 0.0};
    int count = 0;
};
ItemPoints PointsOfItem(const CObject* item);
