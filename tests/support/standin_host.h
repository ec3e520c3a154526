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
};

struct HostRunResult {
    bool started = false;
    bool opened = false;            // "PLUGIN NOTIFY OPEN #"
    bool closingUpdate = false;     // "PLUGIN NOTIFY CLOSING UPDATE #"
    bool closingNoUpdate = false;   // "PLUGIN NOTIFY CLOSING NO UPDATE #"
    int closingNoUpdateCount = 0;   // how often it came
    int closingUpdateCount = 0;
    bool closeRequestSent = false;
    bool exited = false;            // false: it had to be stopped
    uint32_t exitCode = 0;
    std::string reply;              // Data.QXF after the tool ended
};

HostRunResult RunStandinHost(const HostRunOptions& options);
