/*
 * Paints one cell or header cell at a time into the device context of a GridDrawContext, at its
 * scale and with or without colour. A cell is built up from back to front: solid background, then
 * picture or text, then grid lines. Scaled and bold fonts are made on first use and kept in maps
 * that the context points to, so they outlive the call and their owner must delete them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "estimator/app/grid/grid_text.h"
#include "estimator/app/grid/grid_window_state.h"

namespace {

// Without colour, ink turns black and paper white whatever the sheet says, so light text on a dark
// fill stays readable.
COLORREF Ink(const GridDrawContext& draw, uint32_t rgb) { return draw.colour ? rgb : RGB(0, 0, 0); }
COLORREF Paper(const GridDrawContext& draw, uint32_t rgb) {
    return draw.colour ? rgb : RGB(255, 255, 255);
}

// An opaque text call with no text fills the rectangle without needing a brush. It leaves the
// context's background colour changed.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void DrawText1252(HDC dc, const std::string& text, RECT rect, UINT format) {
    const std::u16string wide = Cp1252ToUtf16(text);
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the next character.
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &rect,
              format | DT_NOPREFIX);
}

void DrawPicture(const GridDrawContext& draw, HBITMAP bitmap, uint32_t style, const RECT& rect) {
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
        return;
    }
    const int32_t cellWidth = rect.right - rect.left;
    const int32_t cellHeight = rect.bottom - rect.top;
    double width = info.bmWidth * draw.scale;
    double height = info.bmHeight * draw.scale;
    if ((style & kGridPictureFit) && (width > cellWidth || height > cellHeight)) {
        // The smaller ratio keeps the proportions and fits both sides: 200 x 100 in a cell of 100
        // x 80 gives min(0.5, 0.8) = 0.5, so 100 x 50. Pictures that already fit are not enlarged.
        const double fit = std::min(cellWidth / width, cellHeight / height);
        width *= fit;
        height *= fit;
    }
    // The cast cuts off fractions, so a tiny picture could reach 0; at least one pixel is kept.
    const int32_t w = std::max(1, static_cast<int32_t>(width));
    const int32_t h = std::max(1, static_cast<int32_t>(height));
    // A picture wider than its cell gets a negative offset here and is cut evenly on both sides by
    // the clip below.
    const int32_t x = (style & kGridPictureCentre) ? rect.left + (cellWidth - w) / 2 : rect.left;
    const int32_t y = (style & kGridPictureMiddle) ? rect.top + (cellHeight - h) / 2 : rect.top;
    if (draw.pictureSource) {
        HGDIOBJ old = SelectObject(draw.pictureSource, bitmap);
        // Saving the context lets RestoreDC undo both the clip and the stretch mode, so the next
        // cell is not clipped to this one.
        const int saved = SaveDC(draw.dc);
        IntersectClipRect(draw.dc, rect.left, rect.top, rect.right, rect.bottom);
        SetStretchBltMode(draw.dc, COLORONCOLOR);
        StretchBlt(draw.dc, x, y, w, h, draw.pictureSource, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        RestoreDC(draw.dc, saved);
        SelectObject(draw.pictureSource, old);
        return;
    }
    // Through device-independent bits: any device context takes them.
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks for the rows from top to bottom.
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel, rows need no padding. Starting with size_t keeps the product from
    // overflowing an int.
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

HFONT GridFontOrDefault(uint64_t font) {
    return font ? reinterpret_cast<HFONT>(static_cast<uintptr_t>(font))
                : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Returns the font for the context's scale, made once per base font. The caller must not delete
// the result: it is either the base font or owned by the map.
HFONT GridDrawFont(const GridDrawContext& draw, uint64_t font) {
    HFONT base = GridFontOrDefault(font);
    if (draw.scale == 1.0 || !draw.scaledFonts) {
        return base;
    }
    auto it = draw.scaledFonts->find(base);
    if (it != draw.scaledFonts->end()) {
        return it->second;
    }
    LOGFONTW logFont{};
    HFONT scaled = base;
    if (GetObjectW(base, sizeof logFont, &logFont)) {
        // Height 0 means a default size and would stay 0 when multiplied, so a real height is put
        // in first: -11 at scale 2 becomes -22.
        if (logFont.lfHeight == 0) {
            logFont.lfHeight = -11;
        }
        logFont.lfHeight = static_cast<LONG>(std::lround(logFont.lfHeight * draw.scale));
        logFont.lfWidth = static_cast<LONG>(std::lround(logFont.lfWidth * draw.scale));
        // If this fails, the base font itself goes into the map, and the attempt is not repeated
        // for each cell.
        if (HFONT made = CreateFontIndirectW(&logFont)) {
            scaled = made;
        }
    }
    (*draw.scaledFonts)[base] = scaled;
    return scaled;
}

void GridDeleteScaledFonts(std::map<HFONT, HFONT>& fonts) {
    for (const auto& [base, scaled] : fonts) {
        // An entry may hold the base font itself, which the map does not own. Call this only when
        // none of the fonts is still selected into a device context, since GDI cannot delete a
        // selected font.
        if (scaled && scaled != base) {
            DeleteObject(scaled);
        }
    }
    fonts.clear();
}

void GridDrawCell(const GridDrawContext& draw, const GridSheet& sheet, int32_t column, int32_t row,
                  const RECT& rect) {
    // Filled before the cell is looked up, so a position without a cell still gets its background.
    FillSolid(draw.dc, rect, Paper(draw, GridEffectiveBack(sheet, column, row)));
    const GridCell* cell = GridFindCell(sheet, column, row);
    if (cell) {
        const GridCellType& type = cell->hasType ? cell->type : GridCellType{};
        if (type.kind == GridCellKind::Picture) {
            DrawPicture(draw, reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(type.picture)),
                        type.style, rect);
        } else {
            const std::string text = GridDisplayText(sheet, column, row);
            if (!text.empty()) {
                // The side margin follows the scale but never vanishes: scale 1.5 gives 3 pixels,
                // scale 0.2 gives 1.
                const int32_t pad = std::max(1, static_cast<int32_t>(std::lround(2 * draw.scale)));
                RECT inner{rect.left + pad, rect.top, rect.right - pad, rect.bottom};
                UINT format = DT_SINGLELINE | DT_VCENTER;
                bool bold = false;
                if (type.kind == GridCellKind::StaticText) {
                    // The low two bits hold the alignment; a value that is neither right nor
                    // centre means left.
                    const uint32_t align = type.style & 3;
                    format |= align == kGridTextRight ? DT_RIGHT : (align == kGridTextCentre ? DT_CENTER : DT_LEFT);
                    if (type.style & kGridTextEllipsis) {
                        format |= DT_END_ELLIPSIS;
                    }
                    bold = (type.style & kGridTextBold) != 0;
                } else if (type.kind == GridCellKind::Number || cell->value == GridValueKind::Number) {
                    format |= DT_RIGHT;
                }
                HFONT font = GridDrawFont(draw, GridEffectiveFont(sheet, column, row));
                HFONT boldFont = nullptr;
                // The map is keyed by the font after scaling, so each size has its own bold
                // version. A failed creation is stored as null, and the text is then drawn in the
                // plain font.
                if (bold && draw.boldFonts) {
                    auto it = draw.boldFonts->find(font);
                    if (it != draw.boldFonts->end()) {
                        boldFont = it->second;
                    } else {
                        LOGFONTW logFont{};
                        if (GetObjectW(font, sizeof logFont, &logFont)) {
                            logFont.lfWeight = FW_BOLD;
                            boldFont = CreateFontIndirectW(&logFont);
                        }
                        (*draw.boldFonts)[font] = boldFont;
                    }
                }
                HGDIOBJ old = SelectObject(draw.dc, boldFont ? boldFont : font);
                SetBkMode(draw.dc, TRANSPARENT);
                SetTextColor(draw.dc, Ink(draw, GridEffectiveFore(sheet, column, row)));
                DrawText1252(draw.dc, text, inner, format);
                SelectObject(draw.dc, old);
            }
        }
    }
    if (draw.gridLines) {
        // Right and bottom edges as thin fills: no pen per cell.
        const int32_t line = std::max(1, static_cast<int32_t>(draw.scale));
        const COLORREF grey = RGB(192, 192, 192);
        // Each cell draws only two of its edges, so neighbours do not double the line between
        // them. Coming last, the lines lie over the text or picture.
        FillSolid(draw.dc, RECT{rect.right - line, rect.top, rect.right, rect.bottom}, grey);
        FillSolid(draw.dc, RECT{rect.left, rect.bottom - line, rect.right, rect.bottom}, grey);
    }
}

void GridDrawHeaderCell(const GridDrawContext& draw, const GridSheet& sheet, const RECT& rect,
                        const std::string& text) {
    // Of the header colours, 0 is the background, 1 the text, 2 the dark edge and 3 the light
    // edge.
    const uint32_t back = draw.shadows ? sheet.headerColors[0] : GridRgb(255, 255, 255);
    FillSolid(draw.dc, rect, Paper(draw, back));
    const int width = std::max(1, static_cast<int>(draw.scale));
    HPEN dark = CreatePen(PS_SOLID, width, Ink(draw, sheet.headerColors[2]));
    HGDIOBJ old = SelectObject(draw.dc, dark);
    MoveToEx(draw.dc, rect.right - 1, rect.top, nullptr);
    LineTo(draw.dc, rect.right - 1, rect.bottom - 1);
    // LineTo leaves out its end point, so going one past the left side still paints the corner
    // pixel.
    LineTo(draw.dc, rect.left - 1, rect.bottom - 1);
    if (draw.raisedHeaders && draw.shadows) {
        HPEN light = CreatePen(PS_SOLID, width, Paper(draw, sheet.headerColors[3]));
        SelectObject(draw.dc, light);
        // Starts one pixel above the dark bottom line and ends short of the dark right one, so at
        // width 1 the light edge covers neither.
        MoveToEx(draw.dc, rect.left, rect.bottom - 2, nullptr);
        LineTo(draw.dc, rect.left, rect.top);
        LineTo(draw.dc, rect.right - 1, rect.top);
        // The light pen must be out of the context before it can be deleted.
        SelectObject(draw.dc, dark);
        DeleteObject(light);
    }
    SelectObject(draw.dc, old);
    DeleteObject(dark);
    HGDIOBJ oldFont = SelectObject(draw.dc, GridDrawFont(draw, sheet.defaultFont));
    // Keeps the text from painting a box in the background colour that the fill left behind.
    SetBkMode(draw.dc, TRANSPARENT);
    SetTextColor(draw.dc, Ink(draw, sheet.headerColors[1]));
    DrawText1252(draw.dc, text, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
    SelectObject(draw.dc, oldFont);
}
