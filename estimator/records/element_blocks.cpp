#include "estimator/records/element_blocks.h"

#include "estimator/records/design_element.h"

#include <cstdlib>
#include <initializer_list>

void FreeTrimSlot(TrimSlot* slot)
{
    FreeDesignElement(slot->element);
    slot->element = nullptr;
    slot->present = 0;
}

void FreeOpeningBlock(OpeningBlock* block)
{
    if (!block)
        return;
    if (block->prevBlock)
        block->prevBlock->nextBlock = block->nextBlock;
    if (block->nextBlock)
        block->nextBlock->prevBlock = block->prevBlock;
    for (DesignElement** list : {&block->firstList, &block->listA, &block->listB, &block->listC,
                                 &block->furtherList, &block->listD, &block->furtherList2,
                                 &block->furtherList3}) {
        DesignElement* head = *list;
        *list = nullptr;
        FreeElementList(head);
    }
    FreeTrimSlot(&block->trim[0]);
    FreeTrimSlot(&block->trim[1]);
    std::free(block);
}

void FreeRoofPieceBlock(RoofPieceBlock* block)
{
    if (!block)
        return;
    for (DesignElement*& list : block->lists) {
        DesignElement* head = list;
        list = nullptr;
        FreeElementList(head);
    }
    std::free(block);
}

void FreeOutdoorKitchenBlock(OutdoorKitchenBlock* block)
{
    if (!block)
        return;
    for (DesignElement*& c : block->containers) {
        FreeOwnedElement(c);
        c = nullptr;
    }
    std::free(block);
}

void FreeAttachedPointLists(AttachedPointLists* lists)
{
    if (!lists)
        return;
    AttachedPointItem* item = lists->firstItem;
    while (item) {
        AttachedPointItem* next = item->next;
        std::free(item->triplesA);
        std::free(item->pairs);
        std::free(item->triplesB);
        std::free(item);
        item = next;
    }
    std::free(lists->text);
    std::free(lists);
}
