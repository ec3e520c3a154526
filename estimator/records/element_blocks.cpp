#include "estimator/records/element_blocks.h"

#include <cstdlib>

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
