#pragma once

#include <functional>
#include <map>
#include <string>

#include "contracts/GuildRecords.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "core/Singleton.h"

struct ServerAddress {
    std::string url;
    std::string token;
    std::string debugToken{};  // only a development build has one
};

// Throwing engine::JsonError from it rejects a reply that cannot be read.
using NetCallBack = std::function<void(const NetResponseData&)>;

// The only client of the game server, and the keeper of its time. Nothing arrives unless it was asked for.
class NetMgr : public BSingleton<NetMgr> {
public:
    static constexpr int ReSendMax = 5;

    // Until this is called the game has no network.
    void InitNetMgr(ServerAddress server);
    static bool NetEnable() { return !I().address.url.empty(); }

    // The server's clock, as far as it is known: the last answer, moved on by the local clock.
    static DateTime Time() { return I()._netTime; }
    bool NetTimeSuccess() const { return _reqTimeSuccess; }
    void Loop();
    void OnAppResume(double) { GetTime(); }
    static void GetTime();

    // The world boss. DBServer hears the replies.
    static void GetBossInfo(int id);
    static void GetKillInfo();
    static void AtkBoss(int id, BigNumber damage);
    static void GMClear(DBClearMode mode);

    // The guild. A refusal never reaches the callback: it shows its tip and starts its recovery.
    template <class Param>
    void ReqUnion(NetMsgType kind, const Param& request, NetCallBack callback = {}) {
        ReqUnion(kind, ToExtra(request), std::move(callback));
    }
    void ReqUnion(NetMsgType kind, const std::string& extra, NetCallBack callback = {});

    // Shows the waiting shade until a guild reply, a refusal or a failure ends it.
    void BeginWait();
    void EndWait();

private:
    struct Request {
        std::string path;
        NetRequestData data;
        NetCallBack callback;
    };

    void SendRequest(std::string_view path, NetMsgType kind, int id = -1, std::string extra = {}, NetCallBack = {});
    void ReqBoss(NetMsgType kind, int id = -1, std::string extra = {});
    void Send(const Request& request);
    void OnNetError(const Request& request, std::string_view error);
    void OnNetResponse(const Request& request, const std::string& text);
    void OnTimeBack(const std::string& text);
    void ParseNetErrorCode(const NetResponseData& reply);
    void OnServerLost(std::string_view reason);

    ServerAddress address;
    std::map<NetMsgType, int> _reSendDic;
    DateTime _netTime = DateTime::Now();
    DateTime _lastSynTime;
    bool _reqTimeSuccess = false;
    bool waiting = false;
    bool serverLost = false;
    DateTime lastProbe;
};
