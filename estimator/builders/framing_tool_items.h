// Board counts made by the framing tool, kept in a list of their own and
// turned into framing rows on demand; the estimate run does not call it.
#pragma once
#include <cstdint>

struct FramingToolItem {
    FramingToolItem* previous;
    int32_t itemType;   // 900 a board count of joists, 901 and 902 single items
    int32_t ownerKind;  // the ObjectKind the framing belongs to; 51 a deck
    int32_t boardCount;
    char* name;         // owned
    FramingToolItem* next;
};

extern FramingToolItem* FramingToolItems;

// A new item at the end of the list (name copied); null when memory runs out.
FramingToolItem* AddFramingToolItem(int32_t itemType, int32_t ownerKind, int32_t boardCount, const char* name);
void FreeFramingToolItems();
// The Framing and Deck Framing Schedule rows of every item in list order.
void EstimateFramingToolItems();
