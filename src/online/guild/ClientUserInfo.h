#pragma once

#include "contracts/GuildRecords.h"

// The player's own record on the server. It brings word of a removal or a demotion that happened in their absence.
class ClientUserInfo {
public:
    explicit ClientUserInfo(NetUserInfoRep info) { UpdateNetInfo(std::move(info)); }

    // Queues the record's notice, if it has one.
    void UpdateNetInfo(NetUserInfoRep info);
    // Tells the server that the notice was seen.
    void ReadMsg() const;

    bool HasUnion() const { return !_info.unionId.empty(); }
    bool HasSysMsg() const { return hasSysMsg; }

private:
    void CheckUserState();

    NetUserInfoRep _info;
    bool hasSysMsg = false;
};
