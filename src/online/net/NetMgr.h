#pragma once

#include <functional>
#include <string>
#include <vector>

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
// Hears once how an exchange ended: with the reply that was read, refusals too, or with nothing when the server could
// not be reached or made no sense. True for a refusal that it has dealt with, and that needs no word to the player.
using NetEnded = std::function<bool(const NetResponseData*)>;

// The only client of the game server, and the keeper of its time. Nothing arrives unless it was asked for.
class NetMgr : public BSingleton<NetMgr> {
public:
    // Each request is sent again at most this many times, with a longer pause before each: the first after
    // FirstReSendSeconds, and each further one after twice the pause before it.
    static constexpr int ReSendMax = 5;
    static constexpr double FirstReSendSeconds = 0.5;

    // Until this is called the game has no network.
    void InitNetMgr(ServerAddress server);
    // The server can be reached, as far as the last exchange tells: a failed one says no, a reply read says yes.
    static bool NetEnable();

    // The server's clock, as far as it is known: the last answer, moved on by the local clock. Without the server,
    // the local clock.
    static DateTime Time() { return I()._netTime; }
    // The time has been told since the server was last lost.
    bool NetTimeSuccess() const { return _reqTimeSuccess; }
    void Loop();
    void OnAppResume(double) { GetTime(); }
    // Heard through SDKEvent::OnNetChanged.
    void OnNetChanged(bool reachable);
    static void GetTime();

    // The world boss. DBServer hears the replies.
    static void GetBossInfo(int id);
    static void GetKillInfo();
    // A report with an identity counts once on the server, however often it is sent.
    static void AtkBoss(int id, BigNumber damage, std::string report = {}, NetEnded ended = {});
    static void GMClear(DBClearMode mode);

    // The guild. A refusal never reaches the callback: it shows its tip and starts its recovery.
    // `ended` hears how the exchange ended, before the callback.
    template <class Param>
    void ReqUnion(NetMsgType kind, const Param& request, NetCallBack callback = {}, NetEnded ended = {}) {
        ReqUnion(kind, ToExtra(request), std::move(callback), std::move(ended));
    }
    void ReqUnion(NetMsgType kind, const std::string& extra, NetCallBack callback = {}, NetEnded ended = {});

    // Shows the waiting shade until a guild reply, a refusal or a failure ends it.
    void BeginWait();
    void EndWait();

private:
    struct Request {
        std::string path;
        NetRequestData data;
        NetCallBack callback;
        NetEnded ended{};
        int resent = 0;
        // Sent while the server was known to be away: the probes watch for its return, and nobody waits for more.
        bool once = false;
    };
    struct Later {
        DateTime due;
        Request request;
    };

    void SendRequest(std::string_view path, NetMsgType kind, int id = -1, std::string extra = {}, NetCallBack = {});
    void ReqBoss(NetMsgType kind, int id = -1, std::string extra = {});
    void Send(Request request);
    void OnNetError(Request request, std::string_view error);
    // Sends the requests whose pause is over; with `all`, every one that waits.
    void ReSendDue(DateTime now, bool all = false);
    void OnNetResponse(const Request& request, const std::string& text);
    void OnTimeBack(const std::string& text);
    void ParseNetErrorCode(const NetResponseData& reply);

    // What the exchanges teach.
    void OnHeard();
    void OnLost(std::string_view reason);
    void OnTrouble(std::string_view reason);
    void OnDropped(const Request& request);

    // Asks for the time, less and less often, until it is told.
    void StartProbing();
    void Probe(DateTime now);
    // A word now and then while all is quiet, so that a server gone is noticed before the player needs it.
    void KeepInTouch(DateTime now);

    ServerAddress address;
    // Failed requests that go again after a pause.
    std::vector<Later> resends;
    DateTime _netTime = DateTime::Now();
    DateTime _lastSynTime;
    bool _reqTimeSuccess = false;
    bool _netState = false;
    bool reachable = true;
    bool waiting = false;
    // The player has been told of it, and the guild will want to catch up once the time is told again.
    bool troubled = false;
    bool probing = false;
    bool probeOut = false;
    double probeSeconds = 0;
    DateTime nextProbe;
    DateTime lastHeard;
};
