/*
 * Turns a document or a single object into lines of text and finds the first line where two such
 * texts part. A document gives a settings line, then each layer line followed by its objects; a
 * single object starts the same walk at depth 0. Both go through DescribeInto, which appends an
 * object's own lines, then its points, then its children one level deeper, to one stream handed
 * down by reference. List order is therefore part of the text: the same points in another order
 * describe differently.
 */
#include "model_description.h"

#include <cstring>
#include <sstream>

#include "base/design_settings.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_stream.h"

namespace {

void Put(std::ostringstream& out, const Rgb16& c)
{
    out << '(' << c.red << ',' << c.green << ',' << c.blue << ')';
}

void Put(std::ostringstream& out, const Vector3& v)
{
    out << '(' << v.x << ',' << v.y << ',' << v.z << ')';
}

// N comes from the field's own array type, so no count is passed. A comma goes before each value
// but the first: {1, 2, 3} gives [1,2,3].
template <typename T, size_t N>
void PutArray(std::ostringstream& out, const T (&values)[N])
{
    out << '[';
    for (size_t i = 0; i < N; ++i)
        out << (i ? "," : "") << values[i];
    out << ']';
}

// Two hex digits a byte, high half first and nothing between them: 0x3a gives "3a". The byte at
// offset n is thus found at digits 2n and 2n + 1.
void PutBytes(std::ostringstream& out, const void* bytes, size_t count)
{
    static const char kHex[] = "0123456789abcdef";
    const auto* b = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < count; ++i)
        out << kHex[b[i] >> 4] << kHex[b[i] & 15];
}

bool IsPictureTexture(const DesignObject* o)
{
    return o->kind == KindPicture || o->kind == KindPictureQuad;
}

// Two picture ids never show as a difference, while ids of other kinds are written as numbers.
// Points are judged by the kind of the object that holds them.
void PutTexture(std::ostringstream& out, const DesignObject* o, int32_t id)
{
    if (IsPictureTexture(o))
        out << "picture";
    else
        out << id;
}

void DescribeInto(std::ostringstream& out, const DesignObject* o, int depth)
{
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // The int{} makes numbers of the byte-sized flags; a stream would write a uint8_t as a
    // character.
    out << indent << "object kind=" << o->kind << " closed=" << int{o->closed}
        << " flag=" << int{o->objectFlag} << " pen=";
    Put(out, o->penColor);
    out << " third=";
    Put(out, o->thirdColor);
    out << " brush=";
    Put(out, o->brushColor);
    out << " width=" << o->penWidth << " style=" << o->penStyle << " fill=" << o->fillMode
        << " rings=" << o->ringCount << " points=" << o->pointCount
        << " flip=" << int{o->horizontalFlip} << " winding=" << o->windingSign
        << " paint=" << o->paintKind << " frame=";
    PutArray(out, o->materialFrame);
    out << " frameCopy=";
    PutArray(out, o->frameCopy);
    out << " plane=" << o->planeCode << " plant=" << o->plantSize << " sub=" << o->subKind
        << " textures=";
    PutTexture(out, o, o->texture1);
    out << ',';
    PutTexture(out, o, o->texture2);
    out << ',';
    PutTexture(out, o, o->texture3);
    out << ',' << o->texture4 << " slots=";
    for (const Rgb16* c : {&o->slot1Color, &o->slot2Color, &o->slot3Color, &o->slot4Color})
        Put(out, *c);
    out << " base=" << o->baseHeight << " face=" << int{o->faceFlag} << " scales=";
    PutArray(out, o->scales);
    out << " categories=" << o->categoryBits << " shape=";
    PutArray(out, o->shapeParams);
    // A picture quad's serial is written as 0, here and for its points below, so quads that differ
    // only in serials describe alike.
    out << " orientation=" << o->orientation << " stored=" << o->storedValue
        << " serial=" << (o->kind == KindPictureQuad ? 0 : o->serial) << '\n';
    // The attachment's type depends on the kind: a C string for the text kinds, an OpeningRecord
    // for the opening kinds. Test the kind before either cast.
    if ((o->kind == KindText || o->kind == KindText2) && o->attachment)
        out << indent << " text=\"" << static_cast<const char*>(o->attachment) << "\"\n";
    if (o->kind == KindPicture && o->text)
        out << indent << " path=\"" << o->text << "\"\n";
    // Compared as 60 raw bytes, so a change anywhere in the block shows, even in bytes that no
    // named field covers.
    if (o->fontBlock) {
        out << indent << " font=";
        PutBytes(out, o->fontBlock, 60);
        out << '\n';
    }
    // The segment's ends are pointers to points of the parent. They are written as indexes there,
    // since addresses differ between two documents that hold the same opening.
    if (IsOpeningKind(o->kind) && o->attachment) {
        const auto* r = static_cast<const OpeningRecord*>(o->attachment);
        out << indent << " opening " << r->field0 << ',' << r->styleCode << " at "
            << IndexOfPoint(o->parent, r->segmentStart) << '-'
            << IndexOfPoint(o->parent, r->segmentEnd) << " values=";
        PutArray(out, r->values);
        PutArray(out, r->sizes);
        out << " height=" << r->height << " side=" << int{r->side} << " swing=" << r->swingAngle
            << " hand=" << r->handCode << '\n';
    }
    for (const PointRecord* p = o->firstPoint; p; p = p->next) {
        out << indent << " point kind=" << p->kind << " sel=" << int{p->selected}
            << " selectable=" << int{p->selectable} << " locked=" << int{p->locked} << ' ';
        Put(out, p->incoming);
        Put(out, p->position);
        Put(out, p->outgoing);
        Put(out, p->fourth);
        out << " tex=";
        PutTexture(out, o, p->texture1);
        out << ',';
        PutTexture(out, o, p->texture2);
        out << " uv=" << p->textureU << ',' << p->textureV << " ring=" << p->ringDistance << ','
            << p->ringLength << " slots=";
        Put(out, p->slot1Color);
        Put(out, p->slot2Color);
        out << " segment=" << p->segmentHeight << " host=" << p->hostValue;
        PutArray(out, p->hostShorts);
        PutArray(out, p->hostWords);
        PutArray(out, p->hostFloats);
        out << " scales=";
        PutArray(out, p->scales);
        out << " serial=" << (o->kind == KindPictureQuad ? 0 : p->serial) << '\n';
    }
    for (const DesignObject* c = o->firstChild; c; c = c->next)
        DescribeInto(out, c, depth + 1);
}

} // namespace

std::string DescribeObject(const DesignObject* object)
{
    std::ostringstream out;
    if (object)
        DescribeInto(out, object, 0);
    return out.str();
}

// A null document gives an empty text, and one without settings simply lacks the settings line.
std::string DescribeDocument(const DocumentRecord* document)
{
    std::ostringstream out;
    if (!document)
        return out.str();
    if (document->settings) {
        uint8_t block[kDesignSettingsBlockSize];
        StoreDesignSettingsBlock(document->settings, block);
        // The modified flag and the readout summary are the document's
        // bookkeeping, renewed by every restore.
        std::memset(block + 1410, 0, 4);
        // Only the local copy is cleared, bytes 1410 to 1413 and 1498 to 1503. They still print as
        // zeros, so the digits after them keep their places.
        std::memset(block + 1498, 0, 6);
        out << "settings ";
        PutBytes(out, block, sizeof block);
        out << '\n';
    }
    // The current layer is told by its address, not its name, so two layers of the same name stay
    // distinct.
    for (const LayerRecord* layer = document->firstLayer; layer; layer = layer->next) {
        out << "layer \"" << layer->name << "\" visible=" << int{layer->visible}
            << " active=" << int{layer->active} << " height=" << layer->height
            << (layer == document->currentLayer ? " current" : "") << '\n';
        for (const DesignObject* o = layer->firstObject; o; o = o->next)
            DescribeInto(out, o, 1);
    }
    return out.str();
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    for (int line = 1;; ++line) {
        // Both sides are read before either result is tested, which keeps them on the same line
        // number.
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight)
            return std::string();
        if (!moreLeft || !moreRight || l != r)
            return "line " + std::to_string(line) + ":\n  " + (moreLeft ? l : "(end)") + "\n  " +
                   (moreRight ? r : "(end)");
    }
}
