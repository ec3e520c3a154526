/*
 * Builds each message name from a fixed text and the session number, registers it and keeps the
 * ids in HostMessages. RegisterSessionMessages is the entry that skips work already done, and
 * IsHostCloseRequest compares incoming messages with the stored id. Until registration has run, no
 * message counts as a close request.
 */
#include "base/host_messages.h"

#include <cstdio>

#include "base/platform_services.h"

const char* const HostCloseRequestName = "HUB REQUEST CLOSE #";
const char* const HostClosingUpdateName = "PLUGIN NOTIFY CLOSING UPDATE #";
const char* const HostClosingNoUpdateName = "PLUGIN NOTIFY CLOSING NO UPDATE #";
const char* const HostOpenedName = "PLUGIN NOTIFY OPEN #";

HostMessageIds HostMessages = {};
int32_t ExchangeSessionNumber = 0;

bool FormatHostMessageName(const char* name, int32_t session, char* out, size_t size)
{
    if (!name || !out || size == 0)
        return false;
    const int n = std::snprintf(out, size, "%s%ld", name, static_cast<long>(session));
    // snprintf returns the full length without the zero byte, so a result equal to size has
    // already lost a character.
    return n > 0 && static_cast<size_t>(n) < size;
}

namespace {

uint32_t RegisterOne(const char* name, int32_t session)
{
    char full[80];
    if (!FormatHostMessageName(name, session, full, sizeof full))
        return 0;
    return RegisterPlatformMessage(full);
}

} // namespace

void RegisterHostMessages(int32_t session)
{
    HostMessages.closeRequest = RegisterOne(HostCloseRequestName, session);
    HostMessages.closingUpdate = RegisterOne(HostClosingUpdateName, session);
    HostMessages.closingNoUpdate = RegisterOne(HostClosingNoUpdateName, session);
    HostMessages.opened = RegisterOne(HostOpenedName, session);
    // Set even when an id came back 0, which is why the readers test the ids too.
    HostMessages.registered = 1;
}

bool PostHostMessage(uint32_t id)
{
    return BroadcastPlatformMessage(id);
}

bool IsHostCloseRequest(uint32_t message)
{
    return HostMessages.registered && HostMessages.closeRequest != 0 &&
           message == HostMessages.closeRequest;
}

void RegisterSessionMessages(int32_t session)
{
    static int32_t registeredSession = 0;
    static HostMessageIds registered = {};
    const HostMessageIds& now = HostMessages;
    const bool allIds = now.closeRequest && now.closingUpdate && now.closingNoUpdate && now.opened;
    // HostMessages can be changed from elsewhere, so its ids are compared with the private copy; a
    // single id of 0 leads to a new try.
    if (now.registered && allIds && registered.registered && session == registeredSession &&
        now.closeRequest == registered.closeRequest && now.closingUpdate == registered.closingUpdate &&
        now.closingNoUpdate == registered.closingNoUpdate && now.opened == registered.opened)
        return;
    RegisterHostMessages(session);
    registered = HostMessages;
    registeredSession = session;
}
