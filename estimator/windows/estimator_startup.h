// The estimator's process entry, its window classes and the start-up command
// that reads the design handed over by the host.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kPathBufferSize = 512;
constexpr int kTitleSize = 64;

// The frame's accelerators, kept for the message loop.
extern HACCEL MdiAccel;
// Set when the command line names a path longer than ExchangeFilePath
// (base/app_globals.h) holds: the start-up then reads nothing.
extern bool CommandLinePathTooLong;
// The file of the current estimate (owned), empty until a read succeeded:
// the host's exchange file or an estimate document, read and written by kind.
extern char* EstimateSourcePath;
enum class EstimateSourceKind : uint8_t { None, HostFile, Document };
extern EstimateSourceKind EstimateSource;
extern char DocumentPath[kPathBufferSize];
extern char DocumentTitle[kPathBufferSize];
extern LOGFONTA SheetFont;
extern char EstimatorTitle[kTitleSize];
extern char SavedCostListPath[kPathBufferSize];
extern char SavedCostListBackupPath[kPathBufferSize];
extern HWND DocumentWindow;
// Set when the start-up read failed, until a document is opened: closing
// then neither asks nor writes, and opening a document leaves the saved
// cost lists alone.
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
// The cost list after a run: the saved list (or one built from the estimate
// on a first run) backed up, priced from and merged with the estimate.
// withSection: also the prices and font of the host's section (the start-up);
// an opened estimate document takes neither.
void BringCostListUpToDate(bool withSection);
// Replaces an owned text with a copy of text; false when memory runs out.
bool ReplaceOwnedText(char** target, const char* text);
// Reads the host's exchange file; nothing of the file is kept. True when the
// design was read; it is then the estimate's source.
bool ReadHostExchangeFile(const char* path);
// Before the section is written into the host's file, which overwrites the
// file's start: keeps the file's bytes, which a recalculation reads then.
void KeepHostFileBeforeReply();
// Reads the estimate's source again by its kind (the host's file from its
// kept bytes, else from the file); false when there is none or it could not
// be read (the estimate is then as it was).
bool RereadEstimateSource();
void SetEstimateSource(EstimateSourceKind kind, const char* path);
// HelpFilePath under the folder the tool was started in.
void BuildEstimatorHelpPath();
