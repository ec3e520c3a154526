// A document of three floors with a group helper, for the design object's cases.
#pragma once

#include "support/records_fixture.h"

class DesignObjectTest : public RecordsTest {
protected:
    // A group on the first floor with the children a and b.
    void GroupOfTwo(DesignObject** group, DesignObject** a, DesignObject** b)
    {
        *group = MakeObject(KindLibraryObject, first, {});
        *a = MakeObject(KindPolygon, nullptr, {});
        *b = MakeObject(KindPolygon, nullptr, {});
        (*a)->parent = (*b)->parent = *group;
        (*a)->layer = (*b)->layer = first;
        (*group)->firstChild = *a;
        (*a)->next = *b;
        (*b)->previous = *a;
    }
};
