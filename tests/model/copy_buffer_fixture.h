// The editing fixture with a material square, for the copy buffer's cases.
#pragma once

#include "model/design_object.h"
#include "support/edit_fixture.h"

class CopyBufferTest : public EditFixture {
protected:
    DesignObject* Square(LayerRecord* layer, float x, float z)
    {
        DesignObject* o =
            MakeObject(KindPolygon, layer, {{x, z}, {x + 40, z}, {x + 40, z + 40}, {x, z + 40}}, 1);
        o->paintKind = PaintMaterial;
        o->texture1 = 321;
        return o;
    }
};
