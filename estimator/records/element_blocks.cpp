/*
 * Fills the fixed head of an opening block from little-endian bytes and frees the attachment
 * blocks together with elements they own. The block routines take null as nothing to do, release
 * the contents first and the block itself last. Element lists are detached from their block before
 * they are freed.
 */
#include "estimator/records/element_blocks.h"

#include "base/byte_order.h"
#include "estimator/records/design_element.h"

#include <cstdlib>
#include <initializer_list>

void FreeTrimSlot(TrimSlot* slot)
{
    // Only the element and the present mark are reset; material, scales and colour keep their
    // values.
    FreeDesignElement(slot->element);
    slot->element = nullptr;
    slot->present = 0;
}

void ReadOpeningBlockHead(const uint8_t* bytes, OpeningBlock* block)
{
    block->styleA = static_cast<int16_t>(LoadLittleEndian16(bytes));
    block->styleB = static_cast<int16_t>(LoadLittleEndian16(bytes + 2));
    block->pointIndexA = static_cast<int32_t>(LoadLittleEndian32(bytes + 4));
    block->pointIndexB = static_cast<int32_t>(LoadLittleEndian32(bytes + 8));
    for (int i = 0; i < 5; ++i)
        block->values[i] = static_cast<int32_t>(LoadLittleEndian32(bytes + 12 + 4 * i));
    // The five values end with byte 31. Bytes 32 to 43 and byte 45 are not read, and the block's
    // pointers are left alone.
    block->flag = bytes[44];
    block->value5 = static_cast<int32_t>(LoadLittleEndian32(bytes + 46));
    for (int i = 0; i < 3; ++i)
        block->words[i] = static_cast<int16_t>(LoadLittleEndian16(bytes + 50 + 2 * i));
    block->value6 = static_cast<int32_t>(LoadLittleEndian32(bytes + 56));
}

void FreeOpeningBlock(OpeningBlock* block)
{
    if (!block)
        return;
    // Closing the gap in the chain lets one block be freed while its neighbours stay linked to
    // each other.
    if (block->prevBlock)
        block->prevBlock->nextBlock = block->nextBlock;
    if (block->nextBlock)
        block->nextBlock->prevBlock = block->prevBlock;
    for (DesignElement** list : {&block->firstList, &block->listA, &block->listB, &block->listC,
                                 &block->furtherList, &block->listD, &block->furtherList2,
                                 &block->furtherList3}) {
        // The block's own pointer is emptied before the free, so the list can no longer be reached
        // through the block while it is being taken apart.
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
        // The link must be read before the item holding it is freed.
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
