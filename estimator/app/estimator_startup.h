// The estimator's process entry, its window classes and the start-up command
// that reads the design handed over by the host.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kPathBufferSize = 512;
constexpr int kTitleSize = 64;

// The exchange file's path from the command line (owned), later the
// write-back target; empty when the host gave none.
extern char* ExchangeFilePath;
// The file of the current estimate (owned), empty until a read succeeded.
extern char* EstimateSourcePath;
extern char DocumentPath[kPathBufferSize];
extern char DocumentTitle[kPathBufferSize];
extern LOGFONTA SheetFont;
extern char EstimatorTitle[kTitleSize];
extern char SavedCostListPath[kPathBufferSize];
extern char SavedCostListBackupPath[kPathBufferSize];
extern HWND DocumentWindow;
// Set when the start-up read failed: closing then neither asks nor writes.
extern bool StartupReadFailed;

int RunEstimator(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);
bool RegisterEstimatorClasses(HINSTANCE instance);
// Creates FrameWindow at its start-up place; null when it cannot be made.
HWND CreateEstimatorFrame();
// Shows the frame at its created size on a screen larger than 1020 x 766,
// else maximised.
int StartupShowState(int16_t screenWidth, int16_t screenHeight);
// The start-up command (4100).
void RunStartupCommand();
// Replaces an owned text with a copy of text; false when memory runs out.
bool ReplaceOwnedText(char** target, const char* text);
