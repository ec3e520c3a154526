/*
 * Fills the current estimate with an exchange file's option snapshots and palette groups, and
 * steps over two host blocks whose contents are not kept. The stream has one position, so each
 * part begins where the last one stopped and a field read at the wrong width shifts what follows.
 * Small helpers take single values and runs; the list readers above them loop on a count or an end
 * tag and stop once ExchangeReadFailed is set. Snapshots start from the current settings, so the
 * settings record has to be read first.
 */
#include "estimator/exchange/exchange_host_blocks.h"

#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

#include <cstdlib>
#include <cstring>

bool OptionSnapshotsRead = false;

namespace {

constexpr int kHostBlockASize = 234;
constexpr int kHostGridHeadSize = 30;
constexpr int kEntryTextSize = 512;

uint32_t SettingsBits(const EstimateSettings* s, int at)
{
    return static_cast<uint32_t>(SettingsLong(s, at));
}

// Gives the bit pattern of the float, not its rounded value: 270.0f becomes 0x43870000. Snapshots
// hold such values as raw bits, the form in which TakeBits and SettingsBits deliver them.
uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool TakeBits(uint32_t* value)
{
    int32_t v = 0;
    const bool taken = TakeLong(&v);
    if (taken)
        *value = static_cast<uint32_t>(v);
    return taken;
}

// Stops at the first value that cannot be read: those before it are stored, the rest keep what
// they held.
bool TakeBitsRun(uint32_t* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!TakeBits(&values[i]))
            return false;
    }
    return true;
}

bool AtEnd() { return StreamBytesRemaining() == 0; }

// Reads the fields in file order, which differs from the order of their names: k comes before i
// and j. The results are not checked here; the loop in ReadOptionSnapshots stops on
// ExchangeReadFailed instead.
void TakeSnapshot(OptionSnapshot* p)
{
    TakeBoundedText(p->name, sizeof p->name);
    TakeShort(&p->a);
    TakeByte(&p->b);
    TakeBitsRun(p->c, 10);
    TakeShort(&p->d);
    TakeBits(&p->e);
    TakeByte(&p->f);
    TakeBits(&p->g);
    TakeByte(&p->h);
    TakeShort(&p->k);
    TakeByte(&p->i);
    TakeShort(&p->j);
    TakeByte(&p->l);
    TakeShort(&p->m);
    TakeBits(&p->n);
    TakeByte(&p->o);
    TakeBitsRun(p->p, 2);
    TakeShort(&p->q);
    TakeBitsRun(p->r, 2);
    TakeByte(&p->s);
    const EstimateSettings* s = CurrentEstimateSettings();
    if (ExchangeFileVersion >= 12000) {
        TakeBitsRun(p->t, 3);
        TakeByte(&p->u);
        TakeBitsRun(p->v, 2);
    } else {
        // Files before 12000 do not hold these values, so t comes from the settings at 3676, 3680
        // and 3684 and the others are fixed. NewOptionSnapshot leaves these fields zero, so both
        // branches must fill them.
        for (int i = 0; i < 3; ++i)
            p->t[i] = SettingsBits(s, 3676 + 4 * i);
        p->u = 0;
        p->v[0] = FloatBits(270.0f);
        p->v[1] = FloatBits(2400.0f);
    }
    if (ExchangeFileVersion >= 14000) {
        TakeBitsRun(p->w, 4);
        TakeBytes(p->x, 2);
    } else {
        // The same for files before 14000: w comes from 3698, 3702, 3706 and 3710, and x from the
        // two bytes that follow.
        for (int i = 0; i < 4; ++i)
            p->w[i] = SettingsBits(s, 3698 + 4 * i);
        p->x[0] = SettingsByte(s, 3714);
        p->x[1] = SettingsByte(s, 3715);
    }
}

// An owned copy of a text kept only when its first byte is not zero.
char* TakeEntryText()
{
    // Null stands for an empty text, a failed read and a failed allocation alike. Otherwise the
    // caller owns a malloc block that just fits the text and its terminator.
    char text[kEntryTextSize] = {};
    if (!TakeBoundedText(text, sizeof text) || text[0] == '\0')
        return nullptr;
    const size_t n = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(n));
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}

void TakeEntry(PaletteEntry* e)
{
    int32_t dropped = 0;
    int16_t kind = 0;
    if (!TakeLong(&dropped) || !TakeShort(&kind))
        return;
    // The kind is set before the reset and the file's values after it, so the reset cannot undo
    // what was read.
    e->entryKind = kind;
    ResetPaletteEntry(e);
    int16_t words[3] = {};
    // color2 precedes color1 in the file. A colour is copied only when all three of its shorts
    // were read.
    if (TakeShorts(words, 3))
        for (int i = 0; i < 3; ++i)
            e->color2[i] = static_cast<uint16_t>(words[i]);
    TakeBits(&e->materialId);
    TakeShorts(e->paintRef, 2);
    if (TakeShorts(words, 3))
        for (int i = 0; i < 3; ++i)
            e->color1[i] = static_cast<uint16_t>(words[i]);
    e->textureName = TakeEntryText();
    e->text2 = TakeEntryText();
}

void TakeSlots(PaletteGroup* group)
{
    int32_t slots = 0;
    if (!TakeEntryCount(&slots, 5))
        return;
    for (int32_t i = 0; i < slots && !ExchangeReadFailed; ++i) {
        uint8_t flag = 0;
        char name[kPaletteSlotNameSize] = {};
        if (!TakeByte(&flag) || !TakeBoundedText(name, sizeof name))
            return;
        // Surplus slots are still read in full before being dropped, so the stream stays in step
        // for the entries that follow.
        if (i >= kPaletteSlotCount)
            continue;
        group->slotFlags[i] = flag;
        // An empty name leaves the slot's present name alone, though its flag has been stored
        // already.
        if (name[0])
            std::memcpy(group->slotNames[i], name, sizeof name);
    }
}

// Entries by position: the n-th record read fills entry n.
void TakeEntries(PaletteGroup* group)
{
    int32_t count = 0;
    int32_t tag = 0;
    // A count of zero or less ends the list at once, without a tag being read.
    if (!TakeLong(&count) || count <= 0 || !TakeLong(&tag))
        return;
    PaletteEntry* entry = group->firstEntry;
    for (int32_t handled = 0; handled < count && handled < kPaletteEntryCount && entry &&
                              tag != kTagPaletteEntriesEnd && !AtEnd() && !ExchangeReadFailed;
         ++handled) {
        if (tag == kTagPaletteEntryBegin)
            TakeEntry(entry);
        // The entry moves on whatever the tag was, so an unknown tag leaves its entry as it stood.
        // A tag is read after each step: two entries take the tags 620, 620 and 621.
        entry = entry->next;
        if (!TakeLong(&tag))
            return;
    }
}

} // namespace

OptionSnapshot* NewOptionSnapshot()
{
    const EstimateSettings* s = CurrentEstimateSettings();
    if (!s)
        return nullptr;
    // Zeroed memory gives the empty name and the null links, and leaves t to x at zero for
    // TakeSnapshot to fill.
    auto* p = static_cast<OptionSnapshot*>(std::calloc(1, sizeof(OptionSnapshot)));
    if (!p)
        return nullptr;
    p->a = SettingsShort(s, 410);
    p->b = SettingsByte(s, 3519);
    // Settings offsets in the order of c, which is not ascending: c[2] comes from 354, c[9] from
    // 1628.
    const int c[10] = {412, 416, 354, 358, 362, 1724, 1728, 1732, 1736, 1628};
    for (int i = 0; i < 10; ++i)
        p->c[i] = SettingsBits(s, c[i]);
    p->d = SettingsShort(s, 1632);
    p->e = SettingsBits(s, 1614);
    p->f = SettingsByte(s, 420);
    p->g = SettingsBits(s, 1414);
    p->h = SettingsByte(s, 2953);
    p->i = SettingsByte(s, 3520);
    p->j = SettingsShort(s, 1492);
    p->k = SettingsShort(s, 234);
    p->l = SettingsByte(s, 1490);
    p->m = SettingsShort(s, 1488);
    p->n = SettingsBits(s, 1382);
    p->o = SettingsByte(s, 1882);
    p->p[0] = SettingsBits(s, 1884);
    p->p[1] = SettingsBits(s, 1888);
    p->q = SettingsShort(s, 1894);
    p->r[0] = SettingsBits(s, 1896);
    p->r[1] = SettingsBits(s, 1900);
    p->s = SettingsByte(s, 3516);
    return p;
}

void ReadOptionSnapshots()
{
    OptionSnapshotsRead = false;
    EstimateDocument* document = CurrentEstimate;
    EstimateSettings* s = CurrentEstimateSettings();
    if (!document || !s)
        return;
    int32_t count = 0;
    // With no list in the file the document keeps its snapshots and OptionSnapshotsRead stays
    // false.
    if (!TakeLong(&count) || count <= 0)
        return;
    SetSettingsByte(s, 3521, 0);
    FreeOptionSnapshots(document->optionSnapshots);
    document->optionSnapshots = nullptr;
    OptionSnapshotsRead = true;
    OptionSnapshot* last = nullptr;
    for (int32_t i = 0; i < count && !AtEnd() && !ExchangeReadFailed; ++i) {
        OptionSnapshot* p = NewOptionSnapshot();
        if (!p) {
            FailExchangeRead();
            return;
        }
        TakeSnapshot(p);
        // Linked even when its read was cut short, so that freeing the document's list frees this
        // one too.
        p->prev = last;
        (last ? last->next : document->optionSnapshots) = p;
        last = p;
    }
}

void ReadPaletteGroups()
{
    EstimateDocument* document = CurrentEstimate;
    if (!document || !CurrentEstimateSettings())
        return;
    // Relies on FreePaletteGroup taking the group off document->palettes; otherwise the loop would
    // not end.
    while (document->palettes)
        FreePaletteGroup(document->palettes);
    int32_t count = 0;
    int32_t tag = 0;
    if (!TakeLong(&count) || count <= 0 || !TakeLong(&tag))
        return;
    // A group that cannot be made fails the read rather than leaving the
    // palette numbers of the design unresolved.
    auto nextGroup = [] {
        PaletteGroup* g = InitPaletteGroups();
        if (!g)
            FailExchangeRead();
        return g;
    };
    PaletteGroup* group = tag == kTagPaletteGroupBegin ? nextGroup() : nullptr;
    for (int32_t read = 0; read < count && group && tag != kTagPaletteGroupsEnd && !AtEnd() &&
                           !ExchangeReadFailed;) {
        TakeByte(&group->active);
        TakeBoundedText(group->groupName, sizeof group->groupName);
        TakeSlots(group);
        TakeEntries(group);
        ++read;
        if (!TakeLong(&tag))
            break;
        // Only the first group needs the begin tag; after that, any tag but the end tag starts
        // another.
        group = tag != kTagPaletteGroupsEnd ? nextGroup() : nullptr;
    }
}

void SkipHostBlockA()
{
    if (!CurrentEstimate)
        return;
    SkipBytes(kHostBlockASize);
}

void SkipHostGrid()
{
    int32_t columns = 0;
    int32_t rows = 0;
    if (!SkipBytes(kHostGridHeadSize) || !TakeLong(&columns) || !TakeLong(&rows))
        return;
    if (columns <= 0 || rows <= 0)
        return;
    // Bounded by what is left: a damaged count fails the read.
    const int64_t cells = (int64_t{columns} + 1) * (int64_t{rows} + 1);
    // The file has one more column and row than it counts: 3 by 2 gives 4 * 3 = 12 cells, or 48
    // bytes. The product of two 32-bit counts fits 64 bits, and dividing the remaining bytes keeps
    // the comparison free of overflow.
    if (cells > int64_t{StreamBytesRemaining()} / 4) {
        FailExchangeRead();
        return;
    }
    SkipBytes(cells * 4);
}
