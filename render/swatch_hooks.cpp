/*
 * Carries a swatch choice over to the selection. A material is written straight into the selected
 * objects of the first layer and their faces are rebuilt, while a colour goes through the layer
 * command. Custom materials and drops on the 3D view change nothing.
 */
#include "render/swatch_hooks.h"

#include "editor/selection.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_commands.h"
#include "render/scene.h"

void ApplyMaterialToSelection(int32_t materialId)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->firstLayer)
        return;
    for (DesignObject* o = document->firstLayer->firstObject; o; o = o->next) {
        if (o->paintKind != PaintMaterial || !IsObjectSelected(o))
            continue;
        o->texture1 = materialId;
        o->penColor = o->brushColor = o->slot1Color = o->slot2Color = kUnsetColor;
        for (int i = 0; i < 4; ++i)
            o->scales[i] = 100;
        o->horizontalFlip = 0;   // the custom-material flag
        // The points hold their own materials and scales, so they must be changed along with the
        // object.
        for (PointRecord* p = o->firstPoint; p; p = p->next) {
            p->texture1 = p->texture2 = materialId;
            for (int16_t& scale : p->scales)
                scale = 100;
        }
        RebuildObjectFaces(o);
    }
}

void ApplyCustomMaterialToSelection(int32_t, int32_t, const void*, int16_t) {}

void ApplyColorToSelection(uint32_t colour)
{
    DocumentRecord* document = CurrentDocument;
    if (!document)
        return;
    // Multiplying by 257 stretches a byte over the full 16 bits: 255 becomes 65535 and 128 becomes
    // 32896. Red is in the lowest byte.
    Rgb16 rgb = {static_cast<uint16_t>((colour & 0xFF) * 257), static_cast<uint16_t>((colour >> 8 & 0xFF) * 257),
                 static_cast<uint16_t>((colour >> 16 & 0xFF) * 257)};
    ApplyCommandToLayers(document->firstLayer, 1, CommandSetPaintColor, PointerArgument(&rgb));
}

bool DropMaterialOnRenderView(POINT, const void*) { return false; }

bool DropCustomMaterialOnRenderView(POINT, const void*) { return false; }

bool DropColorOnRenderView(POINT, const void*) { return false; }
