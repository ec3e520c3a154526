/*
 * Frees the forward chain, reading each next before its node goes.
 */
#include "estimator/records/option_snapshots.h"

#include <cstdlib>

void FreeOptionSnapshots(OptionSnapshot* first)
{
    while (first) {
        OptionSnapshot* next = first->next;
        std::free(first);
        first = next;
    }
}
