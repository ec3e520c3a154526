/*
 * Paints cells, headers, pictures and the cell being edited into a GDI device context at any
 * scale. The functions share a GridDrawContext that remembers the font, colours and text alignment
 * last set on the device context, so runs of similar cells skip those GDI calls; code that sets
 * one of them directly must update the remembered value too. The context can also carry caches of
 * scaled fonts, bold fonts, heights and widths, keyed by font handle. GridDrawCell looks up a
 * cell's type, colours and text, then hands over to DrawPicture, OpaqueText or GridFillSolid.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "estimator/grid/grid_text.h"
#include "estimator/grid/grid_window_state.h"

namespace {

// Without colour, ink turns black and paper white together, so light text on a dark cell stays
// readable as black on white.
COLORREF Ink(const GridDrawContext& draw, uint32_t rgb) { return draw.colour ? rgb : RGB(0, 0, 0); }
COLORREF Paper(const GridDrawContext& draw, uint32_t rgb) {
    return draw.colour ? rgb : RGB(255, 255, 255);
}

// The picture takes the draw scale first, then shrinks if the style asks for a fit, and is clipped
// to the cell. A null or unreadable bitmap draws nothing; the caller has already filled the cell.
void DrawPicture(const GridDrawContext& draw, HBITMAP bitmap, uint32_t style, const RECT& rect) {
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
        return;
    }
    const int32_t cellWidth = rect.right - rect.left;
    const int32_t cellHeight = rect.bottom - rect.top;
    double width = info.bmWidth * draw.scale;
    double height = info.bmHeight * draw.scale;
    // Fitting only shrinks and keeps the proportions: 200 by 50 in a cell of 100 by 40 takes the
    // smaller of 0.5 and 0.8 and becomes 100 by 25.
    if ((style & kGridPictureFit) && (width > cellWidth || height > cellHeight)) {
        const double fit = std::min(cellWidth / width, cellHeight / height);
        width *= fit;
        height *= fit;
    }
    // A strong reduction can truncate a side to 0, which would draw nothing, so one pixel is the
    // least.
    const int32_t w = std::max(1, static_cast<int32_t>(width));
    const int32_t h = std::max(1, static_cast<int32_t>(height));
    // A picture wider than the cell gets a negative offset here, so centring cuts it about equally
    // on both sides.
    const int32_t x = (style & kGridPictureCentre) ? rect.left + (cellWidth - w) / 2 : rect.left;
    const int32_t y = (style & kGridPictureMiddle) ? rect.top + (cellHeight - h) / 2 : rect.top;
    // The faster way, for callers that supply a memory context. The old bitmap goes back in
    // afterwards because a bitmap can be selected into only one device context at a time.
    if (draw.pictureSource) {
        HGDIOBJ old = SelectObject(draw.pictureSource, bitmap);
        // The saved state takes back the clip region and the stretch mode; without it the clip
        // would also cut the cells drawn next.
        const int saved = SaveDC(draw.dc);
        IntersectClipRect(draw.dc, rect.left, rect.top, rect.right, rect.bottom);
        SetStretchBltMode(draw.dc, COLORONCOLOR);
        StretchBlt(draw.dc, x, y, w, h, draw.pictureSource, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        RestoreDC(draw.dc, saved);
        SelectObject(draw.pictureSource, old);
        return;
    }
    // Through device-independent bits: any device context takes them.
    BITMAPINFO header = GridTopDownBitmapInfo(info.bmWidth, info.bmHeight);
    // Four bytes a pixel, so rows need no padding. The size_t comes first to keep the product out
    // of 32-bit arithmetic.
    std::vector<uint8_t> bits(size_t(info.bmWidth) * info.bmHeight * 4);
    HDC screen = GetDC(nullptr);
    const int got = GetDIBits(screen, bitmap, 0, info.bmHeight, bits.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (!got) {
        return;
    }
    const int saved = SaveDC(draw.dc);
    IntersectClipRect(draw.dc, rect.left, rect.top, rect.right, rect.bottom);
    SetStretchBltMode(draw.dc, COLORONCOLOR);
    StretchDIBits(draw.dc, x, y, w, h, 0, 0, info.bmWidth, info.bmHeight, bits.data(), &header,
                  DIB_RGB_COLORS, SRCCOPY);
    RestoreDC(draw.dc, saved);
}

}  // namespace

// An opaque text call with no characters fills the rectangle in the background colour, so no brush
// has to be created. It leaves that colour set on the device context, which later text output
// relies on.
void GridFillSolid(const GridDrawContext& draw, const RECT& rect, COLORREF colour) {
    if (draw.currentBack != colour) {
        SetBkColor(draw.dc, colour);
        draw.currentBack = colour;
    }
    ExtTextOutW(draw.dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

BITMAPINFO GridTopDownBitmapInfo(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height tells GDI that the first row in memory is the top one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

HFONT GridFontOrDefault(uint64_t font) {
    return font ? reinterpret_cast<HFONT>(static_cast<uintptr_t>(font))
                : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Font 0 stands for the stock GUI font, fetched once per context. At scale 1, or without a
// scaledFonts map, the base font is used as it is; otherwise each base font is scaled once and
// kept in the map.
HFONT GridDrawFont(const GridDrawContext& draw, uint64_t font) {
    if (!font && !draw.guiFont) draw.guiFont = GridFontOrDefault(0);
    HFONT base = font ? GridFontOrDefault(font) : draw.guiFont;
    if (draw.scale == 1.0 || !draw.scaledFonts) {
        return base;
    }
    auto it = draw.scaledFonts->find(base);
    if (it != draw.scaledFonts->end()) {
        return it->second;
    }
    LOGFONTW logFont{};
    // If GDI cannot describe or create the font, the base font is stored as its own scaled form,
    // so the attempt is not repeated for each cell.
    HFONT scaled = base;
    if (GetObjectW(base, sizeof logFont, &logFont)) {
        // Height 0 asks GDI for a default size and would stay 0 at any scale. With -11 there is
        // something to multiply: scale 4 gives -44.
        if (logFont.lfHeight == 0) {
            logFont.lfHeight = -11;
        }
        logFont.lfHeight = static_cast<LONG>(std::lround(logFont.lfHeight * draw.scale));
        logFont.lfWidth = static_cast<LONG>(std::lround(logFont.lfWidth * draw.scale));
        if (HFONT made = CreateFontIndirectW(&logFont)) {
            scaled = made;
        }
    }
    (*draw.scaledFonts)[base] = scaled;
    return scaled;
}

// Entries that map to themselves are base fonts this map did not create, so they are left alone.
// The scaled fonts must no longer be selected into a device context when this runs.
void GridDeleteScaledFonts(std::map<HFONT, HFONT>& fonts) {
    for (const auto& [base, scaled] : fonts) {
        if (scaled && scaled != base) {
            DeleteObject(scaled);
        }
    }
    fonts.clear();
}

namespace {

// The scale is truncated, with one pixel as the least: 0.5 gives 1 and 2.9 gives 2.
int32_t LineWidth(const GridDrawContext& draw) { return std::max(1, static_cast<int32_t>(draw.scale)); }

// Measures whatever font the device context has selected; the argument is only the cache key.
// Select the font first, or a wrong height is kept under its handle.
int32_t FontHeight(const GridDrawContext& draw, HFONT font) {
    if (draw.fontHeights) {
        auto it = draw.fontHeights->find(font);
        if (it != draw.fontHeights->end()) return it->second;
    }
    TEXTMETRICW metrics{};
    const int32_t height = GetTextMetricsW(draw.dc, &metrics) ? metrics.tmHeight : 0;
    if (draw.fontHeights) (*draw.fontHeights)[font] = height;
    return height;
}

// A font without a bold form is stored as null, so the failed attempt is not repeated and the
// plain font is used. Without the map the text stays plain, as nothing would own the new font.
HFONT BoldForm(const GridDrawContext& draw, HFONT font) {
    if (!draw.boldFonts) return font;
    auto it = draw.boldFonts->find(font);
    if (it != draw.boldFonts->end()) return it->second ? it->second : font;
    HFONT bold = nullptr;
    LOGFONTW logFont{};
    if (GetObjectW(font, sizeof logFont, &logFont)) {
        logFont.lfWeight = FW_BOLD;
        bold = CreateFontIndirectW(&logFont);
    }
    (*draw.boldFonts)[font] = bold;
    return bold ? bold : font;
}

enum class Align { Left, Centre, Right };

// What a cell shows when its text does not fit in width.
enum class Overflow { Clip, Ellipsis, Hashes };

int32_t TextWidth(const GridDrawContext& draw, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(draw.dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &size);
    return size.cx;
}

// True when the text's advance widths, with a pixel to spare for each
// character, fit in room; false when unsure. Saves measuring most numbers.
bool SurelyFits(const GridDrawContext& draw, HFONT font, const std::u16string& text, int32_t room) {
    // Each character counts for at least its spare pixel, so a text with more characters than
    // pixels cannot pass. This also turns away a negative room.
    if (!draw.charWidths || static_cast<int64_t>(text.size()) > room) return false;
    auto it = draw.charWidths->find(font);
    if (it == draw.charWidths->end()) {
        // One entry for each code from 0x20 to 0xFF. A failed query leaves the table empty, which
        // is remembered and answers false from then on.
        std::vector<int32_t> widths(0xE0);
        static_assert(sizeof(INT) == sizeof(int32_t), "GetCharWidth32W fills INT");
        if (!GetCharWidth32W(draw.dc, 0x20, 0xFF, reinterpret_cast<INT*>(widths.data()))) widths.clear();
        it = draw.charWidths->emplace(font, std::move(widths)).first;
    }
    const std::vector<int32_t>& widths = it->second;
    if (widths.empty()) return false;
    // The total starts with the spare pixels: five digits of 7 pixels need 5 + 35 = 40, so a room
    // of 40 passes and 39 goes on to be measured.
    int64_t total = static_cast<int64_t>(text.size());
    for (const char16_t c : text) {
        // Characters outside the table, such as the euro sign at 0x20AC, leave the answer open and
        // the caller measures the text.
        if (c < 0x20 || c > 0xFF || widths[c - 0x20] < 0) return false;
        total += widths[c - 0x20];
    }
    return total <= room;
}

// Fills box with back and writes one line of text in it, vertically
// centred: one output call, the cost of every cell.
void OpaqueText(const GridDrawContext& draw, const RECT& box, COLORREF back, COLORREF ink, HFONT font,
                const std::string& text, Align align, Overflow overflow) {
    // The font must be selected before anything below, since all measuring uses the font of the
    // device context.
    if (draw.currentFont != font) {
        SelectObject(draw.dc, font);
        draw.currentFont = font;
    }
    const int32_t pad = std::max(1, static_cast<int32_t>(std::lround(2 * draw.scale)));
    // The buffer belongs to the context and is reused from cell to cell, which saves an allocation
    // each time.
    std::u16string& wide = draw.wide;
    Cp1252ToUtf16(text, &wide);
    if (overflow == Overflow::Hashes) {
        // A number is never shown cut: one that does not fit shows as a row of
        // marks across the cell.
        const int32_t room = box.right - box.left - 2 * pad;
        if (!SurelyFits(draw, font, wide, room) && TextWidth(draw, wide) > room) {
            SIZE mark{};
            GetTextExtentPoint32W(draw.dc, L"#", 1, &mark);
            // With a room of 50 pixels and a mark of 7 the cell shows seven marks. A cell too
            // narrow for one mark shows only its background.
            wide.assign(mark.cx > 0 && room > 0 ? static_cast<size_t>(room / mark.cx) : 0, u'#');
        }
    }
    const auto* chars = reinterpret_cast<LPCWSTR>(wide.c_str());
    const int count = static_cast<int>(wide.size());
    const bool ellipsis = overflow == Overflow::Ellipsis;
    if (draw.currentBack != back) {
        SetBkColor(draw.dc, back);
        draw.currentBack = back;
    }
    if (draw.currentInk != ink) {
        SetTextColor(draw.dc, ink);
        draw.currentInk = ink;
    }
    if (ellipsis) {
        SIZE size{};
        GetTextExtentPoint32W(draw.dc, chars, count, &size);
        if (size.cx > box.right - box.left - 2 * pad) {
            // DrawText does not fill the box, so the background is painted first and the text
            // drawn transparently over it. Opaque mode is put back afterwards because the other
            // text calls count on it.
            GridFillSolid(draw, box, back);
            RECT inner{box.left + pad, box.top, box.right - pad, box.bottom};
            // DrawText places the text itself: the context's own alignment must be plain.
            if (draw.currentAlign != (TA_LEFT | TA_TOP)) {
                SetTextAlign(draw.dc, TA_LEFT | TA_TOP);
                draw.currentAlign = TA_LEFT | TA_TOP;
            }
            const UINT side = align == Align::Right ? DT_RIGHT : (align == Align::Centre ? DT_CENTER : DT_LEFT);
            SetBkMode(draw.dc, TRANSPARENT);
            // DT_NOPREFIX keeps an ampersand in the text from being taken as an underline mark.
            DrawTextW(draw.dc, chars, count, &inner, side | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
            SetBkMode(draw.dc, OPAQUE);
            return;
        }
    }
    // The text is anchored at its left, right or middle point through the alignment setting, so
    // its width need not be measured.
    int32_t x = box.left + pad;
    UINT textAlign = TA_LEFT | TA_TOP;
    if (align == Align::Right) {
        x = box.right - pad;
        textAlign = TA_RIGHT | TA_TOP;
    } else if (align == Align::Centre) {
        x = (box.left + box.right) / 2;
        textAlign = TA_CENTER | TA_TOP;
    }
    if (draw.currentAlign != textAlign) {
        SetTextAlign(draw.dc, textAlign);
        draw.currentAlign = textAlign;
    }
    // Text taller than the box starts above it and is cut evenly by the clipping below.
    const int32_t y = box.top + (box.bottom - box.top - FontHeight(draw, font)) / 2;
    ExtTextOutW(draw.dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &box, chars, static_cast<UINT>(count), nullptr);
}

}  // namespace

// Floods the area with the line colour before the cells are painted; what the cells leave
// uncovered then shows as lines.
void GridFillGridLines(const GridDrawContext& draw, const RECT& area) {
    if (draw.gridLines) GridFillSolid(draw, area, RGB(192, 192, 192));
}

namespace {

// Each strip lies just inside the edge it is given: at width 1, a right edge of 100 covers pixel
// 99, the one GridCellBox leaves free.
void DrawLineStrips(const GridDrawContext& draw, const std::vector<int32_t>& rights,
                    const std::vector<int32_t>& bottoms, const RECT& area, COLORREF line) {
    const int32_t width = LineWidth(draw);
    for (const int32_t x : rights) GridFillSolid(draw, RECT{x - width, area.top, x, area.bottom}, line);
    for (const int32_t y : bottoms) GridFillSolid(draw, RECT{area.left, y - width, area.right, y}, line);
}

}  // namespace

void GridDrawGridLines(const GridDrawContext& draw, const std::vector<int32_t>& rights,
                       const std::vector<int32_t>& bottoms, const RECT& area) {
    if (draw.gridLines) DrawLineStrips(draw, rights, bottoms, area, RGB(192, 192, 192));
}

void GridDrawHeaderLines(const GridDrawContext& draw, const GridSheet& sheet,
                         const std::vector<int32_t>& rights, const std::vector<int32_t>& bottoms,
                         const RECT& area) {
    // Header lines use the header shadow colour and are drawn even when grid lines are off.
    DrawLineStrips(draw, rights, bottoms, area, Ink(draw, sheet.headerColors[2]));
}

void GridFillHeaderLines(const GridDrawContext& draw, const GridSheet& sheet, const RECT& area) {
    GridFillSolid(draw, area, Ink(draw, sheet.headerColors[2]));
}

// Takes the line strip off the right and bottom so that a cell's background does not paint over
// its grid lines.
RECT GridCellBox(const GridDrawContext& draw, const RECT& rect) {
    RECT box = rect;
    if (draw.gridLines) {
        box.right -= LineWidth(draw);
        box.bottom -= LineWidth(draw);
    }
    return box;
}

// True means the cell is painted. With fillOnly given, a cell without text is left unpainted and
// false is returned with its background colour, so the caller has to fill it.
bool GridDrawCell(const GridDrawContext& draw, const GridSheet& sheet, int32_t column, int32_t row,
                  const RECT& rect, COLORREF* fillOnly) {
    const RECT box = GridCellBox(draw, rect);
    const COLORREF back = Paper(draw, GridEffectiveBack(sheet, column, row));
    const GridCell* cell = GridFindCell(sheet, column, row);
    const GridCellType type = cell && cell->hasType ? cell->type : GridCellType{};
    if (type.kind == GridCellKind::Picture) {
        GridFillSolid(draw, box, back);
        DrawPicture(draw, reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(type.picture)), type.style, box);
        return true;
    }
    const std::string text = cell ? GridDisplayText(sheet, column, row) : std::string();
    if (text.empty()) {
        if (fillOnly) {
            *fillOnly = back;
            return false;
        }
        GridFillSolid(draw, box, back);
        return true;
    }
    Align align = Align::Left;
    Overflow overflow = Overflow::Clip;
    HFONT font = GridDrawFont(draw, GridEffectiveFont(sheet, column, row));
    if (type.kind == GridCellKind::StaticText) {
        // The two low style bits hold the alignment; a value that is neither right nor centre
        // counts as left.
        const uint32_t bits = type.style & 3;
        align = bits == kGridTextRight ? Align::Right : (bits == kGridTextCentre ? Align::Centre : Align::Left);
        if ((type.style & kGridTextEllipsis) != 0 || draw.cutText) overflow = Overflow::Ellipsis;
        // The text is not empty here, which means the cell exists, so reading its value needs no
        // null test.
        if (type.style & kGridTextBold) font = BoldForm(draw, font);
    } else if (type.kind == GridCellKind::Number || cell->value == GridValueKind::Number) {
        align = Align::Right;
        overflow = Overflow::Hashes;
    } else if (draw.cutText) {
        overflow = Overflow::Ellipsis;
    }
    OpaqueText(draw, box, back, Ink(draw, GridEffectiveFore(sheet, column, row)), font, text, align, overflow);
    return true;
}

// CLR_INVALID stands for no highlight, which is the answer unless headers are both raised and
// shaded.
COLORREF GridHeaderHighlight(const GridDrawContext& draw, const GridSheet& sheet) {
    return draw.raisedHeaders && draw.shadows ? Paper(draw, sheet.headerColors[3]) : CLR_INVALID;
}

void GridDrawHeaderCell(const GridDrawContext& draw, const GridSheet& sheet, const RECT& rect,
                        const std::string& text) {
    const int32_t line = LineWidth(draw);
    RECT box{rect.left, rect.top, rect.right - line, rect.bottom - line};
    const COLORREF back = Paper(draw, draw.shadows ? sheet.headerColors[0] : GridRgb(255, 255, 255));
    const COLORREF ink = Ink(draw, sheet.headerColors[1]);
    const COLORREF light = GridHeaderHighlight(draw, sheet);
    if (light != CLR_INVALID) {
        // The caller may have filled the highlight strips already. The box shrinks in either case,
        // so the text fill below leaves them visible.
        if (!draw.headerHighlightFilled) {
            GridFillSolid(draw, RECT{box.left, box.top, box.right, box.top + line}, light);
            GridFillSolid(draw, RECT{box.left, box.top, box.left + line, box.bottom}, light);
        }
        box.left += line;
        box.top += line;
    }
    // Row numbers always fit: only longer headers are measured for an ellipsis.
    OpaqueText(draw, box, back, ink, GridDrawFont(draw, sheet.defaultFont), text, Align::Centre,
               text.size() > 6 ? Overflow::Ellipsis : Overflow::Clip);
}

// Draws at scale 1 in the cell's own font, always black on white, whatever the cell's colours or
// type.
void GridDrawEditCell(const GridDrawContext& draw, const GridSheet& sheet, int32_t column, int32_t row,
                      const RECT& rect, const std::string& text, size_t caret) {
    const HFONT font = GridFontOrDefault(GridEffectiveFont(sheet, column, row));
    if (draw.currentFont != font) {
        SelectObject(draw.dc, font);
        draw.currentFont = font;
    }
    // The text and the caret are placed from the left edge: whatever a
    // header cell left in the context (centred) must not move them.
    if (draw.currentAlign != (TA_LEFT | TA_TOP)) {
        SetTextAlign(draw.dc, TA_LEFT | TA_TOP);
        draw.currentAlign = TA_LEFT | TA_TOP;
    }
    if (draw.currentInk != RGB(0, 0, 0)) {
        SetTextColor(draw.dc, RGB(0, 0, 0));
        draw.currentInk = RGB(0, 0, 0);
    }
    GridFillSolid(draw, rect, RGB(255, 255, 255));
    const std::u16string wide = Cp1252ToUtf16(text);
    const auto* chars = reinterpret_cast<LPCWSTR>(wide.c_str());
    SIZE before{};
    // The caret position is an index into the text and is capped at its end, so a stale one cannot
    // read past it.
    GetTextExtentPoint32W(draw.dc, chars, static_cast<int>(std::min(caret, wide.size())), &before);
    const RECT inner{rect.left + 2, rect.top, rect.right - 2, rect.bottom};
    // A text longer than the cell slides left so that the caret stays in view.
    const int32_t room = std::max<int32_t>(1, inner.right - inner.left - 1);
    // In a cell 60 pixels wide the room is 55. A caret 80 pixels into the text slides it left by
    // 25, and the caret lands at 2 + 80 - 25 = 57, the last pixel of the inner box.
    const int32_t slide = std::max<int32_t>(0, before.cx - room);
    const int32_t height = FontHeight(draw, font);
    const int32_t y = rect.top + (rect.bottom - rect.top - height) / 2;
    ExtTextOutW(draw.dc, inner.left - slide, y, ETO_CLIPPED, &inner, chars, static_cast<UINT>(wide.size()), nullptr);
    const int32_t x = inner.left + before.cx - slide;
    // The caret is a filled strip one pixel wide, drawn last so that the text does not cover it.
    GridFillSolid(draw, RECT{x, y, x + 1, y + height}, RGB(0, 0, 0));
}
