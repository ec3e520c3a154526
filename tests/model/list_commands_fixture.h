// The editing fixture with squares and the list commands run over every floor.
#pragma once

#include "model/design_object.h"
#include "model/list_commands.h"
#include "model/object_commands.h"
#include "support/edit_fixture.h"

class ListCommandsTest : public EditFixture {
protected:
    DesignObject* Square(LayerRecord* layer, float x, int32_t paintKind = PaintColor)
    {
        DesignObject* o =
            MakeObject(KindPolygon, layer, {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, 1);
        o->paintKind = paintKind;
        return o;
    }

    void Run(int32_t code)
    {
        ApplyListCommandToLayers(document->firstLayer, code, PointerArgument(document->settings));
    }
};
