// The status bar as the portable code writes to it; the bar itself and these
// calls are in framework/status_bar.h and framework/status_bar.cpp.
#pragma once

// Paints the whole bar in its background grey.
void FillStatusBar();
// Writes text at the bar's text position over what is there.
void ShowStatusText(const char* text);
// The same as FillStatusBar; called before long work.
void ClearStatusBar();
