#include "framework/swatch_bar.h"

int32_t CurrentListId = 5246;
int16_t SwatchListMode = 0;

LRESULT CALLBACK SymbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SymEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void RebuildSwatchBar() {}
void RebuildCustomSwatchList() {}
void ResetSwatchBarScroll() {}

bool IsSwatchListId(int32_t id)
{
    return id == 5246 || id == 5247 || id == 5332 || id == 5371;
}
