// The swatch bar over a small texture library made here in the library's
// layout, with the editing fixture's document and the state it saves.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "framework/frame_window.h"
#include "framework/swatch_bar.h"
#include "framework/toolbar.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/texture_paths.h"
#include "model/undo_ring.h"
#include "support/bitmap_bytes.h"
#include "support/edit_fixture.h"

namespace {

// The two picture colours differ from each other and from the grey class background, so one pixel
// tells whether a tile shows the brick, the custom preview or no picture.
constexpr COLORREF kBrickColour = RGB(170, 60, 40);
constexpr COLORREF kCustomColour = RGB(20, 120, 200);

class SwatchBarTest : public EditFixture {
protected:
    // The order matters: the base fixture provides the folder, the texture path must point into it
    // before the library is used, and the globals are saved before they are overwritten. The bar
    // window comes last, when the state it works on is ready.
    void SetUp() override
    {
        EditFixture::SetUp();
        // Window classes last for the whole process while SetUp runs for every test, so they are
        // registered just once.
        static bool registered = false;
        if (!registered) {
            Register("SymbarClass", SymbarWindowProc, CS_OWNDC);
            Register("SymEntryClass", SymEntryWindowProc, CS_DBLCLKS);
            registered = true;
        }
        std::memcpy(savedTextures_, HostTextureFolder, sizeof savedTextures_);
        std::snprintf(HostTextureFolder, sizeof HostTextureFolder, "%s\\TEXTURES", folder.path().c_str());
        MakeLibrary();
        // The values must stand in the order of the members of Saved, which is filled by position.
        saved_ = {SwatchListMode, CurrentListId, SwatchListState, SelectedBarEntry, CurrentMaterial,
                  CurrentPaintColor, CustomMaterialChosen};
        SwatchListState.materialFirst = 850;
        SwatchListState.materialCount = 3;
        // Here -1 means that no entry is selected.
        SelectedBarEntry = -1;
        // At 300 pixels high the bar shows only a few tiles, so longer lists have something to
        // scroll.
        bar = CreateWindowExA(0, "SymbarClass", "", WS_POPUP | WS_VSCROLL | WS_BORDER | WS_VISIBLE, 40, 40,
                              kSwatchSize + 20, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SwatchBarWindow = bar;
        ResetUndoRing();
    }

    void TearDown() override
    {
        // The global is cleared before the window goes, so that it does not hold the handle of a
        // destroyed window. The base fixture is taken down last, after the state set on top of it
        // has been put back.
        SwatchBarWindow = nullptr;
        DestroyWindow(bar);
        SwatchListMode = saved_.mode;
        CurrentListId = saved_.list;
        SwatchListState = saved_.state;
        SelectedBarEntry = saved_.selected;
        CurrentMaterial = saved_.material;
        CurrentPaintColor = saved_.paint;
        CustomMaterialChosen = saved_.custom;
        std::memcpy(HostTextureFolder, savedTextures_, sizeof savedTextures_);
        EditFixture::TearDown();
    }

    static void Register(const char* name, WNDPROC procedure, UINT style)
    {
        WNDCLASSA wc{};
        wc.style = style;
        wc.lpfnWndProc = procedure;
        // The slot holds a full pointer; Entry reads the tile's record from offset 0.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = CreateSolidBrush(RGB(203, 203, 203));
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }

    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A
    // failure names the file by its relative path.
    void Write(const std::string& relative, const std::string& bytes)
    {
        ASSERT_TRUE(WriteWholeFile(folder.file(relative), bytes)) << relative;
    }

    // Three bricks (the second without its picture, the third named "Done"),
    // and two custom materials, one with a preview.
    void MakeLibrary()
    {
        // CreateDirectoryA makes one level at a time, so TEXTURES has to come before its
        // subfolders.
        for (const char* dir : {"TEXTURES", "TEXTURES\\BRICK", "TEXTURES\\Custom"})
            CreateDirectoryA(folder.file(dir).c_str(), nullptr);
        Write("TEXTURES\\BRICK\\BRICK1.QTX", SolidBitmapFile(32, 32, kBrickColour));
        Write("TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n");
        Write("TEXTURES\\BRICK\\BRICK2.QTI", "[Description]\r\nName=Used Brick\r\n");
        Write("TEXTURES\\BRICK\\BRICK3.QTI", "[Description]\r\nName=Done\r\n");
        // One custom material has size, colour, name and preview, the other nothing but its
        // source, so that tests can meet both a full description and one with the rest left out.
        Write("TEXTURES\\Custom\\slate.QTI",
              "[Custom]\r\nSource=77\r\n[Size]\r\nWidth=50\r\nHeight=80\r\n[Color]\r\nRed=10\r\nGreen=20\r\n"
              "Blue=30\r\n[Description]\r\nName=My Slate\r\n");
        Write("TEXTURES\\Custom\\slate.QSG", SolidBitmapFile(94, 94, kCustomColour));
        Write("TEXTURES\\Custom\\plain.QTI", "[Custom]\r\nSource=78\r\n");
    }

    // GetWindow walks the children in z-order, which need not be the order of the list. Sorting by
    // control id makes index 0 the entry with the lowest id.
    std::vector<HWND> Tiles() const
    {
        std::vector<HWND> tiles;
        for (HWND t = GetWindow(bar, GW_CHILD); t; t = GetWindow(t, GW_HWNDNEXT))
            tiles.push_back(t);
        std::sort(tiles.begin(), tiles.end(), [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); });
        return tiles;
    }
    static const SwatchEntry* Entry(HWND tile)
    {
        return reinterpret_cast<const SwatchEntry*>(GetWindowLongPtrA(tile, 0));
    }
    // The result is in the bar's client coordinates and becomes negative once the tile has been
    // scrolled above the top.
    int TileTop(HWND tile) const
    {
        RECT r;
        GetWindowRect(tile, &r);
        POINT p = {r.left, r.top};
        ScreenToClient(bar, &p);
        return p.y;
    }
    static COLORREF PixelOf(HWND tile)
    {
        // The tile is erased and painted before this call returns, so the pixel shows its present
        // state and not an older one.
        RedrawWindow(tile, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = GetDC(tile);
        const COLORREF pixel = GetPixel(dc, 40, 40);
        ReleaseDC(tile, dc);
        return pixel;
    }
    void Show(int16_t mode)
    {
        // The mode is set first, as the rebuild works on the current list. Custom materials have a
        // rebuild of their own.
        SwatchListMode = mode;
        if (mode == kCustomMaterials)
            RebuildCustomSwatchList();
        else
            RebuildSwatchBar();
    }
    static std::string LastLabel()
    {
        // UndoCurrent is one slot past the newest label in a ring counted from 1. At 4 the newest
        // label is in slot 3; at 1 it is in slot UndoRingSize. A negative value means that nothing
        // has been recorded, and gives an empty string.
        return UndoCurrent < 0 ? "" : UndoLabel[UndoCurrent == 1 ? UndoRingSize : UndoCurrent - 1];
    }
    // SendMessageA returns after the tile's procedure has run, so a test can check the effect on
    // the next line.
    static void Click(HWND tile) { SendMessageA(tile, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)); }
    static void Hover(HWND tile) { SendMessageA(tile, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)); }

    // The object is a triangle on the first layer with its three corners selected, so a click on a
    // swatch finds something to paint.
    DesignObject* PaintObject(PaintKind kind)
    {
        DesignObject* o = MakeObject(KindPolygon, first, {{0, 0}, {20, 0}, {20, 20}}, 1);
        o->paintKind = kind;
        Select(o, {0, 1, 2});
        return o;
    }

    HWND bar = nullptr;

private:
    struct Saved {
        int16_t mode;
        int32_t list;
        SwatchListStateRecord state;
        int32_t selected;
        MaterialChoice material;
        Rgb16 paint;
        uint8_t custom;
    } saved_ = {};
    char savedTextures_[HostTextureFolderSize] = {};
};

} // namespace
