// The editing fixture with painted squares, groups and their children, for
// the object commands' cases.
#pragma once

#include "model/design_object.h"
#include "model/object_commands.h"
#include "model/object_tree.h"
#include "support/edit_fixture.h"

class ObjectCommandsTest : public EditFixture {
protected:
    // A 40 by 40 square. Its red of 11 lets the colour cases see whether a command replaced the
    // pen colour.
    DesignObject* Paint(int32_t paintKind, float x = 0, LayerRecord* layer = nullptr)
    {
        DesignObject* o = MakeObject(KindPolygon, layer ? layer : first,
                                     {{x, 0}, {x + 40, 0}, {x + 40, 40}, {x, 40}}, 1);
        o->paintKind = paintKind;
        o->penColor = {11, 22, 33};
        return o;
    }

    // With a null layer the group stays out of the layer lists, ready to be nested with AddChild.
    DesignObject* Library(LayerRecord* layer)
    {
        DesignObject* g = NewDesignObject(KindLibraryObject, 0, 0, kUnsetColor, Rgb16{}, 0, 6, 0,
                                          ViewBounds{}, nullptr, nullptr, nullptr, layer, nullptr);
        if (layer)
            AddObjectToLayer(g, layer);
        return g;
    }

    static void AddChild(DesignObject* parent, DesignObject* child)
    {
        // A child made by Paint is still in its layer's list, and its one pair of links cannot
        // serve two lists.
        UnlinkObject(child);
        child->parent = parent;
        // Walking the address of the link makes an empty list no special case: the child is stored
        // in firstChild or in the last next.
        DesignObject** link = &parent->firstChild;
        DesignObject* previous = nullptr;
        while (*link) {
            previous = *link;
            link = &(*link)->next;
        }
        *link = child;
        child->previous = previous;
    }

    void Apply(uint8_t selectedOnly, int32_t code, void* argument = nullptr)
    {
        ApplyCommandToLayers(document->firstLayer, selectedOnly, code, PointerArgument(argument));
    }
};
