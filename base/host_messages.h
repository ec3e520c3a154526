// The four window messages that tool and host register by name, each name
// followed by the session number of the exchange file.
#pragma once
#include <cstddef>
#include <cstdint>

extern const char* const HostCloseRequestName;     // host to tool
extern const char* const HostClosingUpdateName;    // tool to host
extern const char* const HostClosingNoUpdateName;  // tool to host
extern const char* const HostOpenedName;           // tool to host

struct HostMessageIds {
    uint32_t closeRequest;
    uint32_t closingUpdate;
    uint32_t closingNoUpdate;
    uint32_t opened;
    uint8_t registered;
};

// All zero until the exchange header has been read.
extern HostMessageIds HostMessages;

// The first field of the exchange header.
extern int32_t ExchangeSessionNumber;

// name followed by the session number in decimal ("%ld"); false when it does
// not fit.
bool FormatHostMessageName(const char* name, int32_t session, char* out, size_t size);

// Registers the four names for this session and marks them registered.
void RegisterHostMessages(int32_t session);
// RegisterHostMessages for the session, unless the
// ids it gave for that session are still in place: a name's id never changes
// while the program runs, and asking the platform again costs a read of a
// small file more than the read itself.
void RegisterSessionMessages(int32_t session);

// Posts the message to every top-level window with no parameters. An id of 0
// (never registered) is posted all the same: windows ignore it.
bool PostHostMessage(uint32_t id);

// True when the message is the host's close request of this session.
bool IsHostCloseRequest(uint32_t message);
