// A frame with an MDI client and one real document window, whose image view
// the tests press on, paint and read back. The frame records the popup
// menus it is told about, presses the keys a test queued once a menu waits
// for input, and records the commands it receives.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/app_globals.h"
#include "base/design_settings.h"
#include "base/program_handles.h"
#include "editor/image_view.h"
#include "editor/view_scroll.h"
#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/tool_palettes.h"
#include "framework/window_classes.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/view_projection.h"
#include "support/bmp_bytes.h"
#include "support/render_windows.h"
#include "support/temp_dir.h"

struct MenuItem {
    std::string text;
    UINT id;
    bool grey, checked, popup;
};

// The items of a popup menu as it opened, with those of its submenus by position.
struct MenuSnapshot {
    std::vector<MenuItem> items;
    std::map<int, std::vector<MenuItem>> submenus;
};

inline std::vector<MenuItem> ItemsOf(HMENU menu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        items.push_back({text, GetMenuItemID(menu, i), (state & MF_GRAYED) != 0, (state & MF_CHECKED) != 0,
                         GetSubMenu(menu, i) != nullptr});
    }
    return items;
}

class ImageViewTest : public ::testing::Test {
protected:
    static constexpr COLORREF kRed = RGB(255, 0, 0);

    static inline std::vector<MenuSnapshot> OpenedMenus;
    static inline std::vector<std::pair<WPARAM, LPARAM>> FrameCommands;
    static inline std::vector<WORD> MenuKeys;
    static inline HWND Client = nullptr;
    // WM_APP messages the frame received.
    static inline int AppMessages = 0;

    static void SetUpTestSuite()
    {
        static bool registered = false;
        if (registered)
            return;
        registered = true;
        ProgramInstance = GetModuleHandleA(nullptr);
        ResourceInstance = ProgramInstance;
        RegisterWindowClasses(ProgramInstance);
        WNDCLASSA wc{};
        wc.lpfnWndProc = TestFrameProc;
        wc.hInstance = ProgramInstance;
        wc.lpszClassName = "ImageViewTestFrame";
        RegisterClassA(&wc);
    }

    void SetUp() override
    {
        OpenedMenus.clear();
        FrameCommands.clear();
        MenuKeys.clear();
        frame = CreateWindowA("ImageViewTestFrame", "View", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700,
                              nullptr, nullptr, ProgramInstance, nullptr);
        ASSERT_NE(frame, nullptr);
        CLIENTCREATESTRUCT mdi{};
        RECT r;
        GetClientRect(frame, &r);
        Client = CreateWindowA("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, r.right,
                               r.bottom, frame, nullptr, ProgramInstance, &mdi);
        ASSERT_NE(Client, nullptr);
        FrameWindow = frame;
        CurrentToolId = 200;
        // The view paints through the render window's offscreen frame.
        preview = MakeOffDesktopRenderWindow(r.right, r.bottom);
        MDICREATESTRUCTA create{};
        create.szClass = "DocumentClass";
        create.szTitle = "Design";
        create.hOwner = ProgramInstance;
        create.cx = r.right;
        create.cy = r.bottom;
        create.style = WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;
        documentWindow =
            reinterpret_cast<HWND>(SendMessageA(Client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
        ASSERT_NE(documentWindow, nullptr);
        view = reinterpret_cast<HWND>(GetWindowLongPtrA(documentWindow, 0));
        ASSERT_NE(view, nullptr);
        document = reinterpret_cast<DocumentRecord*>(GetWindowLongPtrA(view, 0));
        ASSERT_NE(document, nullptr);
        ActiveImageView = view;
        CurrentDocument = document;
        layer = document->firstLayer;
        document->currentLayer = layer;
        DesignSettings* s = document->settings;
        s->zoom = 1.0f;
        s->extentLeft = -100;
        s->extentRight = 100;
        s->extentTop = -80;
        s->extentBottom = 80;
        ViewTilt = 90.0f;
        ViewHeading = 0.0f;
        PerspectiveOn = 0;
        ViewOrigin = {0.0f, -96.0f, 0.0f};
        SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
        UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
        Pump();
        FrameCommands.clear();   // what the document window sent as it opened
    }

    void TearDown() override
    {
        HoldShift(false);
        DestroyWindow(frame);
        DestroyOffDesktopRenderWindow(preview);
        FrameWindow = nullptr;
        ActiveImageView = nullptr;
        CurrentDocument = nullptr;
        Client = nullptr;
        ViewOrigin = {0.0f, -96.0f, 0.0f};
        // The mode a case chose stays with that case.
        CurrentEditingMode = ModeColorBlending;
    }

    // A colour paint region (rectangle shape) through the picture-plane
    // points (x, z), closed, on the first floor.
    DesignObject* Region(std::initializer_list<std::pair<float, float>> plan)
    {
        DesignObject* o = NewDesignObject(KindPaintRegion, 1, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{},
                                          nullptr, nullptr, nullptr, layer, nullptr);
        for (const auto& xz : plan)
            AppendPointRecord(NewPointRecord(1, 0, 0, Vector3{}, Vector3{xz.first, 0, xz.second}, Vector3{},
                                             Vector3{}, o),
                              o);
        o->subKind = 1;
        o->paintKind = PaintColor;
        o->categoryBits = 1;   // shown under the default display filter
        AddObjectToLayer(o, layer);
        RecomputeObjectBounds(o);
        return o;
    }

    // A photo of a house written to the path, as the Picture of the first
    // floor, 480 units wide about the view's centre; null when it cannot be written.
    DesignObject* HousePicture(const std::string& path)
    {
        BmpLayout layout;
        layout.width = 240;
        layout.height = 180;
        for (int row = 0; row < 180; ++row)   // bottom-up
            for (int x = 0; x < 240; ++x) {
                const int y = 179 - row;
                const bool wall = x > 50 && x < 190 && y > 60;
                const bool roof = !wall && y > 20 && y <= 60 && std::abs(x - 120) < (y - 20) * 2;
                const uint8_t b = wall ? 170 : roof ? 60 : 235, g = wall ? 200 : roof ? 70 : 200,
                              r = wall ? 220 : roof ? 150 : 140;
                layout.bits.insert(layout.bits.end(), {b, g, r});
            }
        const std::vector<uint8_t> bytes = BuildBmp(layout);
        if (!WriteWholeFile(path, bytes.data(), bytes.size()))
            return nullptr;
        DesignObject* picture = NewDesignObject(KindPicture, 0, 1, Rgb16{}, Rgb16{}, 1.0f, 6, 0, ViewBounds{},
                                                nullptr, nullptr, nullptr, layer, nullptr);
        picture->text = static_cast<char*>(std::calloc(path.size() + 1, 1));
        std::copy(path.begin(), path.end(), picture->text);
        for (float x : {-240.0f, 240.0f})
            AppendPointRecord(
                NewPointRecord(1, 0, 0, Vector3{}, Vector3{x, 0, 0}, Vector3{}, Vector3{}, picture), picture);
        AddObjectToLayer(picture, layer);
        return picture;
    }

    // A new drawing plane, with the camera's picture plane made for it as the
    // view's next paint would.
    void UseViewKind(int16_t kind)
    {
        document->settings->viewKind = kind;
        SetUpViewCamera(ViewTilt, ViewHeading, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading,
                        PerspectiveOn);
    }

    // Extents far larger than the view, so that both bars can scroll.
    void UseLargeDesign()
    {
        DesignSettings* s = document->settings;
        s->extentLeft = -2000;
        s->extentRight = 2000;
        s->extentTop = -1500;
        s->extentBottom = 1500;
        UpdateScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
    }

    static void Pump()
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }

    void Repaint()
    {
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        GdiFlush();
    }

    COLORREF PixelAt(int x, int y)
    {
        HDC dc = GetDC(view);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(view, dc);
        return c;
    }

    std::vector<COLORREF> Row(int y, int fromX, int toX)
    {
        std::vector<COLORREF> row;
        for (int x = fromX; x <= toX; ++x)
            row.push_back(PixelAt(x, y));
        return row;
    }

    POINT ViewWindowOrigin()
    {
        POINT p{};
        HDC dc = GetDC(view);
        GetWindowOrgEx(dc, &p);
        ReleaseDC(view, dc);
        return p;
    }

    // A button message at the logical point, as the mouse sends it.
    void Press(UINT message, int x, int y)
    {
        POINT p = {x, y};
        HDC dc = GetDC(view);
        LPtoDP(dc, &p, 1);
        ReleaseDC(view, dc);
        const WPARAM keys = message == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON;
        SendMessageA(view, message, keys, MAKELPARAM(p.x, p.y));
        Pump();
    }

    static void Key(WORD key, bool up)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &input, sizeof input);
    }

    static void HoldShift(bool down)
    {
        Key(VK_SHIFT, !down);
        Pump();
    }

    static LRESULT CALLBACK TestFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_INITMENUPOPUP:
            if (!HIWORD(lParam)) {
                const HMENU menu = reinterpret_cast<HMENU>(wParam);
                MenuSnapshot shot{ItemsOf(menu), {}};
                for (int i = 0; i < GetMenuItemCount(menu); ++i)
                    if (HMENU sub = GetSubMenu(menu, i))
                        shot.submenus[i] = ItemsOf(sub);
                OpenedMenus.push_back(shot);
            }
            break;
        case WM_ENTERIDLE:
            // The keys go to the menu's own window, so that no other
            // program on the display can take them.
            if (wParam == MSGF_MENU && !MenuKeys.empty()) {
                const HWND menuWindow = reinterpret_cast<HWND>(lParam);
                for (WORD key : MenuKeys) {
                    PostMessageA(menuWindow, WM_KEYDOWN, key, 1);
                    PostMessageA(menuWindow, WM_KEYUP, key, 0xC0000001);
                }
                MenuKeys.clear();
                // A menu the keys did not close ends after a while.
                SetTimer(window, 1, 3000, nullptr);
            }
            return 0;
        case WM_TIMER:
            KillTimer(window, 1);
            EndMenu();
            return 0;
        case WM_COMMAND:
            FrameCommands.emplace_back(wParam, lParam);
            return 0;
        case WM_APP:
            ++AppMessages;
            return 0;
        case WM_MOUSEWHEEL:
            // The view passes the wheel up to the frame, which zooms.
            return FrameWindowProc(window, message, wParam, lParam);
        default:
            break;
        }
        return DefFrameProcA(window, Client, message, wParam, lParam);
    }

    HWND frame = nullptr;
    HWND preview = nullptr;
    HWND documentWindow = nullptr;
    HWND view = nullptr;
    DocumentRecord* document = nullptr;
    LayerRecord* layer = nullptr;
};
