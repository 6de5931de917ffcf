#pragma once

#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/time/Timer.h"

struct NetResponseData;

// Keeps the world activity in step with the server's record of the shared boss.
class DBServer : public BSingleton<DBServer> {
public:
    // Seconds of server time between automatic fetches, and at least between any two that are not forced.
    static constexpr double AutoReqLimit = 3600;
    static constexpr double ForceReqLimit = 15;

    // Nothing is fetched before both of these, nor before the server's time is known.
    void InitServer() { _init = true; }
    void OnUserLogin();
    bool LoginSuccess() const { return _init && _login; }

    // The server can be reached, and has told of the boss since the login and since it was last lost.
    bool DBSuccess() const;
    // The record may have moved on while the server was away, so it is asked for again once the time is told.
    void OnNetLost() { _bossReqSuccess = false; }

    void Loop();
    void RequestServerData(bool force);
    // A moment from now, when the server's clock has surely passed the same mark as ours.
    void DelayRequest();
    void OnNetTimeSuccess();

    // Throws engine::JsonError for a reply that cannot be read.
    void ParseNetData(const NetResponseData& reply);

private:
    bool _init = false;
    bool _login = false;
    bool _bossReqSuccess = false;
    DateTime _lastAutoReqTime;
    DateTime _lastForceReqTime;
    engine::Timer delayed;
};
