#pragma once

#include <set>
#include <string>

#include "core/Singleton.h"

struct NetResponseData;

// The player's reports of damage to the world boss. Each waits in the save until a reply to it has been read, so that
// no fight is lost to a server that is away, and its identity lets the server count it once however often it comes.
class BossReports : public BSingleton<BossReports> {
public:
    // Sends each kept report that is not on its way already, once the server's time is known. Those whose event has
    // ended meanwhile are dropped: late, they would hurt another event's boss.
    void SendKept();

private:
    bool OnEnded(const std::string& id, bool identified, const NetResponseData* reply);

    std::set<std::string> onTheWay;
    // The server is older than identities and refuses every report that has one; it counts them as it always has.
    bool bare = false;
};
