// Plays the host program's side of a tool session: lays out a program folder,
// writes the exchange file, starts the tool in that folder, answers nothing
// but notes the tool's messages, can ask it to close, and reads the reply.
// Message names are built here from their texts, not with the tool's code.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Makes programFolder\PlugIns\<toolName>\ and programFolder\TEXTURES\.
bool LayOutProgramFolder(const std::string& programFolder, const std::string& toolName);
// programFolder\PlugIns\<toolName>\Data.QXF
std::string ExchangeFilePathFor(const std::string& programFolder, const std::string& toolName);

struct HostRunOptions {
    std::string programFolder;
    std::string toolName = "Vistrella";
    std::string toolExe;            // full path of the tool's program
    std::string toolArguments;
    int32_t session = 1;
    std::string exchangeFile;       // written as Data.QXF before the start
    bool writeExchangeFile = true;  // false: start the tool without one
    bool sendCloseRequest = false;  // broadcast the close request once the tool is open
    uint32_t waitLimitMs = 60000;   // the tool is stopped when it runs longer
    // Written (empty) once the tool has said it is open.
    std::string openedMarkerFile;
    // With sendCloseRequest: the request waits until this file exists.
    std::string closeTriggerFile;
    // Called between message waits while the tool runs, with what has been
    // noted so far and the tool's process id: plays the user.
    std::function<void(const struct HostRunResult&, uint32_t processId)> whileRunning;
    // The longest wait for a message or the tool's end between two calls:
    // what whileRunning looks for is seen at most this late.
    uint32_t pollMs = 50;
    // The button to press in the tool's start-up "Setup Options" dialog once
    // the tool is open (1 OK, 2 the second button; 0 none). The close
    // request then waits for the press.
    int32_t startupButton = 0;
    // Saved (as a BMP of the whole screen) once the start-up dialog is gone
    // and the tool has drawn its window, before the close request.
    std::string screenshotPath;
    // What the tool must show, after the start-up button's press, before the
    // screenshot and the close request; asked between waits. Unset: a moment
    // after the press.
    std::function<bool(uint32_t processId)> shows;
    // Passes the exchange file's path on the tool's command line, in quotes.
    bool exchangePathArgument = false;
};

struct HostRunResult {
    bool started = false;
    std::string notStarted;         // why not: the step that failed
    bool opened = false;            // "PLUGIN NOTIFY OPEN #"
    bool closingUpdate = false;     // "PLUGIN NOTIFY CLOSING UPDATE #"
    bool closingNoUpdate = false;   // "PLUGIN NOTIFY CLOSING NO UPDATE #"
    int closingNoUpdateCount = 0;   // how often it came
    int closingUpdateCount = 0;
    bool closeRequestSent = false;
    bool startupButtonPressed = false;
    bool screenshotSaved = false;
    // The tool's frame ("FrameClass") once the start-up has settled.
    bool frameFound = false;
    bool frameMaximised = false;
    int32_t frameRect[4] = {};  // left, top, right, bottom
    bool exited = false;            // false: it had to be stopped
    uint32_t exitCode = 0;
    std::string reply;              // Data.QXF after the tool ended
};

HostRunResult RunStandinHost(const HostRunOptions& options);

// The estimator's shown worksheet is on the screen with its rows: the unit
// cost cells' colour shows in it.
bool EstimateRowsShown(uint32_t processId);

// The whole screen into a 24-bit BMP file.
bool SaveScreenshot(const std::string& path);
