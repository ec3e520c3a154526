#include "framework/startup.h"

#include <cstring>

#include "editor/image_view.h"
#include "framework/app_globals.h"
#include "framework/document_window.h"
#include "framework/frame_window.h"
#include "framework/language.h"
#include "framework/option_strip.h"
#include "framework/placeholder_windows.h"
#include "framework/program_paths.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"
#include "render/preview_window.h"

LOGFONTA ViewFontA = {};
LOGFONTA ViewFontB = {};

namespace {

void SetFontDefault(LOGFONTA& font, LONG height)
{
    font = LOGFONTA{};
    font.lfHeight = height;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 52;
    std::strcpy(font.lfFaceName, "Arial");
}

enum class ClassCursor { Arrow, Finger, FingerDrag, SizeNorthSouth };
enum class ClassBrush { Grey, ButtonFace, ButtonShadow, NullBrush, None, Preview };

struct WindowClassRow {
    const char* name;
    WNDPROC procedure;
    UINT style;
    ClassCursor cursor;
    ClassBrush background;
    bool windowLong;   // room for a pointer in window long 0
};

constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

const WindowClassRow WindowClasses[] = {
    {"FrameClass", FrameWindowProc, kRedraw, ClassCursor::Arrow, ClassBrush::Grey, false},
    {"DocumentClass", DocumentWindowProc, kRedraw, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"MainClass", ImageViewProc, kRedraw | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNWINDOW,
     ClassCursor::Arrow, ClassBrush::ButtonShadow, true},
    {"ToolbarClass", ToolbarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::NullBrush, true},
    {"SymbarClass", SymbarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::Grey, true},
    {"SymEntryClass", SymEntryWindowProc, CS_DBLCLKS, ClassCursor::FingerDrag, ClassBrush::Grey, true},
    {"MiscClass", MiscWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"ToolClass", ToolWindowProc, CS_DBLCLKS | CS_OWNDC, ClassCursor::Finger, ClassBrush::NullBrush, true},
    {"ToolPaneClass", ToolPaneWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::None, true},
    {"SnapPaneClass", SnapPaneWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::ButtonFace, true},
    {"ReadoutPaneClass", ReadoutPaneWindowProc, CS_OWNDC, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"PatternPaneClass", PatternPaneWindowProc, 0, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"ToolTabClass", ToolTabWindowProc, CS_DBLCLKS, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"RenderClass", RenderViewProc,
     kRedraw | CS_DBLCLKS | CS_OWNDC | CS_SAVEBITS | CS_BYTEALIGNWINDOW, ClassCursor::Arrow,
     ClassBrush::Preview, true},
    {"LookspanClass", LookspanWindowProc, kRedraw | CS_OWNDC | CS_SAVEBITS | CS_BYTEALIGNWINDOW,
     ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"StatusBarClass", StatusBarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::None, true},
    {"PopListClass", PopListWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::Grey, true},
    {"PopEntryClass", PopEntryWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::Grey, true},
    {"ElevationPaneClass", ElevationPaneWindowProc, kRedraw | CS_OWNDC | CS_SAVEBITS,
     ClassCursor::SizeNorthSouth, ClassBrush::ButtonFace, true},
    {"ElevationArrowClass", ElevationArrowWindowProc, kRedraw | CS_OWNDC, ClassCursor::Finger,
     ClassBrush::ButtonFace, true},
    {"SlicePaneClass", SlicePaneWindowProc, kRedraw | CS_OWNDC | CS_SAVEBITS,
     ClassCursor::SizeNorthSouth, ClassBrush::ButtonFace, true},
    {"SliceTrackClass", SliceTrackWindowProc, kRedraw | CS_OWNDC, ClassCursor::Finger,
     ClassBrush::ButtonFace, true},
};

HCURSOR CursorOrArrow(const char* name)
{
    HCURSOR cursor = FindCursor(name);
    return cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW);
}

HCURSOR ClassCursorFor(ClassCursor cursor)
{
    switch (cursor) {
    case ClassCursor::Finger:
        return CursorOrArrow("Finger");
    case ClassCursor::FingerDrag:
        return CursorOrArrow("FingerDrag");
    case ClassCursor::SizeNorthSouth:
        return LoadCursorA(nullptr, IDC_SIZENS);
    default:
        return LoadCursorA(nullptr, IDC_ARROW);
    }
}

HBRUSH ClassBrushFor(ClassBrush brush)
{
    switch (brush) {
    case ClassBrush::Grey:
        return CreateSolidBrush(RGB(203, 203, 203));
    case ClassBrush::ButtonFace:
        return CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    case ClassBrush::ButtonShadow:
        return CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    case ClassBrush::NullBrush:
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case ClassBrush::Preview:
        return CreateSolidBrush(RGB(248, 248, 255));
    default:
        return nullptr;
    }
}

const COLORREF StartCustomColors[16] = {
    RGB(249, 242, 211), RGB(224, 174, 100), RGB(176, 124, 30),  RGB(244, 188, 151),
    RGB(255, 255, 162), RGB(137, 193, 68),  RGB(238, 214, 168), RGB(193, 255, 224),
    RGB(0, 193, 224),   RGB(255, 255, 255), RGB(199, 155, 112), RGB(170, 90, 0),
    RGB(87, 174, 162),  RGB(117, 137, 174), RGB(199, 139, 79),  RGB(255, 211, 192),
};

} // namespace

void SetViewFontDefaults()
{
    SetFontDefault(ViewFontA, -16);
    SetFontDefault(ViewFontB, -28);
}

void BuildHelpPath(char* buffer, size_t size)
{
    if (!BuildProgramPath(ProgramFolder, kHelpFileTail, buffer, size))
        BuildProgramPath(nullptr, kHelpFileTail, buffer, size);
}

bool RegisterWindowClasses(HINSTANCE instance)
{
    BuildHelpPath(HelpFilePath, sizeof HelpFilePath);
    SetViewFontDefaults();
    HICON icon = LoadIconA(ResourceInstance, MAKEINTRESOURCEA(1));
    for (const WindowClassRow& row : WindowClasses) {
        WNDCLASSA wc = {};
        wc.style = row.style;
        wc.lpfnWndProc = row.procedure;
        wc.cbWndExtra = row.windowLong ? static_cast<int>(sizeof(LONG_PTR)) : 0;
        wc.hInstance = instance;
        wc.hIcon = icon;
        wc.hCursor = ClassCursorFor(row.cursor);
        wc.hbrBackground = ClassBrushFor(row.background);
        wc.lpszClassName = row.name;
        if (!RegisterClassA(&wc))
            return false;
    }
    return true;
}

void SetDefaultCustomColors()
{
    std::memcpy(CustomColorTable, StartCustomColors, sizeof CustomColorTable);
}

void LoadCursorTable()
{
    for (int i = 0; i < kCursorCount; ++i)
        CursorTable[i] = LoadCursorA(ResourceInstance, CursorNames[i]);
}

void DestroyCursorTable()
{
    for (HCURSOR& cursor : CursorTable) {
        if (cursor)
            DestroyCursor(cursor);
        cursor = nullptr;
    }
}

LRESULT CALLBACK MiscWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return 0;
}

void ShowStatusHelp(int32_t id)
{
    if (id == StatusHelpId || !FrameWindow)
        return;
    StatusHelpId = id;
    if (id == -1) {
        FillStatusBar();
        ShowStatusText(TranslateText("Press F1 for Help"));
        return;
    }
    char text[256] = {};
    if (id == -4) {
        CopyBoundedPath(text, sizeof text, StatusHoverText);
    } else if (LoadStringA(ResourceInstance, static_cast<UINT>(id), text, sizeof text) <= 0) {
        text[0] = '\0';
    }
    if (!text[0])
        return;
    FillStatusBar();
    ShowStatusText(text);
}
