/*
 * Saves the top-level objects of the document's first layer, except pictures, to the stream and
 * loads them back into a given layer. The stream holds the length of the header text, the text, an
 * object count and then the objects one after another. Reader and writer must take the fields in
 * the same order, as nothing marks where an object begins. The header calls come first, and the
 * count that ReadMaskHeaderFromStream returns is meant for ReadMaskObjectsFromStream.
 */
#include "model/mask_file.h"

#include <cstdlib>
#include <cstring>

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/design_settings_record.h"
#include "base/message_box.h"
#include "base/translation.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/exchange_read.h"
#include "model/exchange_write.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/scene_hooks.h"

const char kMaskHeaderText[] = "Quarl! Pictrel 7.0 Overlay Mask File (QOM)";

namespace {

// The terminating zero is not part of the stored text.
constexpr int32_t kHeaderTextLength = sizeof kMaskHeaderText - 1;
// The attribute block, the point count and the ten bounds values.
constexpr int64_t kSmallestObject = 185 + 4 + 40;

void Warn(const char* text)
{
    ShowTaskModalBox(TranslateText(text), TranslateText("Warning!"), kBoxIconWarning);
}

bool WroteAll(int32_t result, int32_t count) { return result == count; }

bool PutMaskLong(int32_t value) { return WroteAll(WriteExchangeLong(value), 4); }
bool PutMaskFloat(float value) { return WroteAll(WriteExchangeFloat(value), 4); }

// Fixes the order of the ten bounds values in the stream for reader and writer alike: 0 to 3 are
// the view bounds, 4 to 9 the model box, with y before x and z. Changing it would make existing
// files load with swapped bounds.
float* BoundsValue(DesignObject* o, int i)
{
    float* view[] = {&o->viewBounds.top, &o->viewBounds.left, &o->viewBounds.bottom, &o->viewBounds.right};
    float* box[] = {&o->modelBox.minY, &o->modelBox.minX, &o->modelBox.minZ,
                    &o->modelBox.maxY, &o->modelBox.maxX, &o->modelBox.maxZ};
    return i < 4 ? view[i] : box[i - 4];
}

bool IsMaskObject(const DesignObject* o) { return o->kind != KindPicture; }

// One object; null, with nothing left behind, when the file ends inside it.
DesignObject* ReadMaskObject(LayerRecord* layer)
{
    // Fewer than 229 remaining bytes cannot hold an object, so nothing is allocated for them.
    if (!StreamHasBytes(kSmallestObject))
        return nullptr;
    // Zero-filled, without the creation defaults: what the file does not carry stays 0.
    DesignObject* o = AllocateObjectRecord();
    if (!o)
        return nullptr;
    // Mask objects keep the serials of the file and take none of the counter's.
    const uint32_t serials = ObjectSerialCounter;
    TakeAttributesAndPoints(o);
    ObjectSerialCounter = serials;
    for (int i = 0; i < 10; ++i)
        TakeFloat(BoundsValue(o, i));
    if (o->paintKind == PaintReplicate) {
        // Read and dropped, to bring the stream to the start of the next object.
        int32_t attachment = 0;
        TakeLong(&attachment);
    }
    // One test covers the reads above, which report failure through this shared flag.
    if (ExchangeReadFailed) {
        DeleteObject(o);
        return nullptr;
    }
    return o;
}

} // namespace

int32_t CountMaskObjects()
{
    const DocumentRecord* document = CurrentDocument;
    if (!document || !document->firstLayer)
        return 0;
    int32_t count = 0;
    // Uses the same layer and filter as WriteMaskObjectsToStream, so the count in the header
    // matches the objects that follow.
    for (const DesignObject* o = document->firstLayer->firstObject; o; o = o->next)
        count += IsMaskObject(o) ? 1 : 0;
    return count;
}

int32_t ReadMaskHeaderFromStream()
{
    ExchangeReadFailed = false;
    int32_t length = 0;
    char text[kHeaderTextLength] = {};
    // A header of any other length cannot be the text.
    if (!TakeLong(&length) || length != kHeaderTextLength || !TakeBytes(text, kHeaderTextLength) ||
        std::memcmp(text, kMaskHeaderText, kHeaderTextLength) != 0) {
        // A wrong header gives a warning and -1, whereas a missing or negative count gives 0
        // without a message.
        Warn("Overlay Mask file is not valid.");
        return -1;
    }
    int32_t count = 0;
    if (!TakeLong(&count) || count < 0)
        return 0;
    // Limits the count to what the remaining bytes could hold: with 1000 bytes left, 1000 / 229
    // allows 4 objects, so a stored count of 50 is returned as 4.
    const int64_t room = StreamBytesRemaining() / kSmallestObject;
    return count > room ? static_cast<int32_t>(room) : count;
}

int32_t ReadMaskObjectsFromStream(int32_t count, LayerRecord* layer)
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !layer)
        return 0;
    ExchangeReadFailed = false;
    int32_t added = 0;
    for (int32_t i = 0; i < count; ++i) {
        DesignObject* o = ReadMaskObject(layer);
        // Objects read before the failure stay on the layer, and the result is then smaller than
        // count.
        if (!o)
            break;
        // Replaces the category bits of the loaded record with those from the current settings.
        if (document->settings)
            o->categoryBits = static_cast<uint32_t>(document->settings->categoryWords[9]);
        AddObjectToLayer(o, layer);
        ModelAsks.BuildObjectFaces(o);
        ++added;
    }
    return added;
}

bool WriteMaskHeaderToStream()
{
    return PutMaskLong(kHeaderTextLength) &&
           WroteAll(WriteStreamBytes(kMaskHeaderText, kHeaderTextLength), kHeaderTextLength) &&
           PutMaskLong(CountMaskObjects());
}

bool WriteMaskObjectsToStream()
{
    const DocumentRecord* document = CurrentDocument;
    if (!document || !document->firstLayer)
        return false;
    ExchangeWriteFailed = false;
    for (DesignObject* o = document->firstLayer->firstObject; o; o = o->next) {
        if (!IsMaskObject(o))
            continue;
        if (!WriteExchangeObjectAttributes(o) || !WriteExchangePoints(o))
            return false;
        for (int i = 0; i < 10; ++i)
            if (!PutMaskFloat(*BoundsValue(o, i)))
                return false;
        // Stands where the reader expects one more value for this paint kind; leaving it out would
        // shift every object after it.
        if (o->paintKind == PaintReplicate && !PutMaskLong(0))
            return false;
    }
    return true;
}
