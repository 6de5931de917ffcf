#include "online/net/NetMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/CalcUtil.h"
#include "contracts/SDKEvent.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/BLocalization.h"
#include "engine/base/Log.h"
#include "online/guild/UnionMgr.h"
#include "online/net/BossReports.h"
#include "online/net/DBServer.h"
#include "platform/GameServices.h"
#include "platform/Http.h"

namespace {

// A longer gap between two frames means that the local clock cannot be trusted to have kept step.
constexpr double trustedGapSeconds = 300;
// A server gone is asked after soon, and then more and more rarely, so that a game left for days costs nothing.
constexpr double firstProbeSeconds = 5;
constexpr double longestProbeSeconds = 120;
// Silence for this long, and a small request asks whether the server is still there.
constexpr double quietSeconds = 20;
// The longest pause before a re-send.
constexpr double longestReSendSeconds = NetMgr::FirstReSendSeconds * (1 << (NetMgr::ReSendMax - 1));

void ShowNotice(const std::string& key) {
    UiPort::I().ShowUI(UIId::SociatyTipsPop, UIParam::SociatyTipsParam{.desc = BLocalization::Local(key)});
}

}  // namespace

void NetMgr::InitNetMgr(ServerAddress server) {
    address = std::move(server);
    while (address.url.ends_with('/')) address.url.pop_back();
    _netState = NetEnable();
    BEventMgr::I().addEvent(SDKEvent::OnNetChanged, this, &NetMgr::OnNetChanged);
}

bool NetMgr::NetEnable() {
    const NetMgr& self = I();
    return !self.address.url.empty() && self.reachable;
}

void NetMgr::Loop() {
    const DateTime now = DateTime::Now();
    ReSendDue(now);
    if (!address.url.empty()) Probe(now);
    if (!NetEnable()) {
        _netTime = now;
        return;
    }
    const TimeSpan gap = now - std::exchange(_lastSynTime, now);
    if (gap.TotalSeconds() > trustedGapSeconds) {
        GetTime();
    } else {
        _netTime = _netTime + gap;
    }
    KeepInTouch(now);
    UnionMgr::I().Update(_netTime);
}

void NetMgr::OnNetChanged(bool present) {
    if (!present) {
        _reqTimeSuccess = false;
        _netState = false;
        return;
    }
    if (_reqTimeSuccess || _netState) return;
    _netState = true;
    GetTime();
}

void NetMgr::GetTime() {
    I().SendRequest(std::string(NetPath::Time) + "?format=YYYY-MM-DD%20HH:mm:ss", NetMsgType::GetTime);
}

void NetMgr::ReqBoss(NetMsgType kind, int id, std::string extra) {
    SendRequest(NetPath::Boss, kind, id, std::move(extra));
}

void NetMgr::GetBossInfo(int id) { I().ReqBoss(NetMsgType::GetBoss, id); }
void NetMgr::GetKillInfo() { I().ReqBoss(NetMsgType::GetKills); }

void NetMgr::AtkBoss(int id, BigNumber damage, std::string report, NetEnded ended) {
    if (id < 0 || damage <= 0) return;
    NetMgr& self = I();
    // Only the debug token lifts the server's limit.
    if (self.address.debugToken.empty()) damage = BigNumber::Min(damage, CalcUtil::I().AtkBossMaxDamage);
    NetRequestData data{NetMsgType::AtkBoss, id, self.address.token, self.address.debugToken, damage.ToScientific()};
    data.report = std::move(report);
    engine::LogInfo("reporting {} damage to boss {}", data.extra, id);
    self.Send({std::string(NetPath::Boss), std::move(data), {}, std::move(ended)});
}

void NetMgr::GMClear(DBClearMode mode) {
    if (mode != DBClearMode::None) I().ReqBoss(NetMsgType::GMClearBoss, -1, engine::ToJson(mode));
}

void NetMgr::ReqUnion(NetMsgType kind, const std::string& extra, NetCallBack callback, NetEnded ended) {
    Send({std::string(NetPath::Union),
          {kind, -1, address.token, address.debugToken, extra},
          std::move(callback),
          std::move(ended)});
}

void NetMgr::BeginWait() {
    waiting = true;
    UiPort::I().ShowNetLoading();
}

void NetMgr::EndWait() {
    waiting = false;
    UiPort::I().HideNetLoading();
}

void NetMgr::SendRequest(std::string_view path, NetMsgType kind, int id, std::string extra, NetCallBack callback) {
    Send({std::string(path), {kind, id, address.token, address.debugToken, std::move(extra)}, std::move(callback)});
}

void NetMgr::Send(Request request) {
    // A game without a server, as one whose own could not start, asks nothing: what it would ask ends unanswered at
    // once, and the player has been told why already.
    if (address.url.empty()) {
        if (request.ended) request.ended(nullptr);
        if (waiting) EndWait();
        return;
    }
    if (request.resent == 0) request.once = !reachable;
    const platform::Profile* profile = platform::GameServices::I().SignedIn();
    const platform::HttpRequest post{.url = address.url + request.path,
                                     .form = "param=" + EncodeParam(request.data.Encode()),
                                     .bearer = profile && request.path == NetPath::Union ? profile->secret : ""};
    platform::Http::I().Post(this, post, [this, request](const platform::HttpResponse& response) {
        response.error.empty() ? OnNetResponse(request, response.body) : OnNetError(request, response.error);
    });
}

// Each request has its own re-sends, so that one given up leaves the next of its kind its whole share. The pauses
// grow, so that the share lasts through an outage of some seconds instead of being spent in a moment. The time is
// not sent again: the probes ask for it, on their own slower schedule.
void NetMgr::OnNetError(Request request, std::string_view error) {
    // One request that fails while the server answers others was only slow, or lost on its way: the time is asked
    // for at once, and only when that fails too is the server taken for lost. A player may go on meanwhile.
    if (request.data.msgType == NetMsgType::GetTime || !reachable) {
        OnLost(error);
    } else if (!std::exchange(probeOut, true)) {
        engine::LogInfo("a request failed: {}", error);
        GetTime();
    }
    if (request.resent == ReSendMax || request.once || request.data.msgType == NetMsgType::GetTime) {
        if (request.ended) request.ended(nullptr);
        return OnDropped(request);
    }
    const double pause = FirstReSendSeconds * std::pow(2.0, request.resent++);
    resends.push_back({DateTime::Now() + TimeSpan::FromSeconds(pause), std::move(request)});
    // A player kept waiting is told at once, and not after the last re-send; a reply that comes later still counts.
    if (waiting) OnDropped(resends.back().request);
}

void NetMgr::ReSendDue(DateTime now, bool all) {
    std::vector<Request> due;
    std::erase_if(resends, [&](Later& later) {
        // A clock set back would otherwise hold the request for as long.
        const bool go = all || now >= later.due || (later.due - now).TotalSeconds() > 2 * longestReSendSeconds;
        if (go) due.push_back(std::move(later.request));
        return go;
    });
    for (const Request& request : due) Send(request);
}

void NetMgr::OnNetResponse(const Request& request, const std::string& text) {
    bool read = false;
    try {
        if (request.data.msgType == NetMsgType::GetTime) return OnTimeBack(text);

        const auto reply = engine::FromJson<NetResponseData>(text);
        read = true;
        OnHeard();
        const bool dealtWith = request.ended && request.ended(&reply);
        if (reply.errorCode != NetErrorCode::Success) return dealtWith ? void() : ParseNetErrorCode(reply);
        request.callback ? request.callback(reply) : DBServer::I().ParseNetData(reply);
    } catch (const engine::JsonError&) {
        OnTrouble("its reply cannot be read");
        if (!read && request.ended) request.ended(nullptr);
        if (waiting) OnDropped(request);
    }
}

void NetMgr::OnTimeBack(const std::string& text) {
    probeOut = false;
    const auto time = DateTime::TryParse(text);
    if (!time) {
        const auto refusal = engine::FromJson<NetResponseData>(text);
        OnHeard();
        return OnTrouble(engine::EnumName(refusal.errorCode));
    }
    OnHeard();
    // From here on, and not from the last frame that had the server: that may have been before it was lost.
    _netTime = *time;
    _lastSynTime = DateTime::Now();
    if (!std::exchange(_reqTimeSuccess, true)) engine::LogInfo("the server's time is {}", time->ToString());
    // What waits for its next try goes now that the server is back; a server that was never away keeps its pauses.
    if (std::exchange(probing, false)) ReSendDue(DateTime::Now(), true);
    DBServer::I().OnNetTimeSuccess();
    BossReports::I().SendKept();
    ReqUnion(NetMsgType::LoopUnionServer, std::string());
    if (std::exchange(troubled, false)) UnionMgr::I().OnServerBack();
}

void NetMgr::OnHeard() {
    reachable = true;
    lastHeard = DateTime::Now();
}

// The time goes with the server, and so does the boss's record: both are asked for again when it is back.
void NetMgr::OnLost(std::string_view reason) {
    if (!std::exchange(reachable, false)) return;
    _reqTimeSuccess = false;
    DBServer::I().OnNetLost();
    OnTrouble(reason);
}

// Said once, until the time is told again. Loop asks for it meanwhile.
void NetMgr::OnTrouble(std::string_view reason) {
    StartProbing();
    if (std::exchange(troubled, true)) return;
    engine::LogInfo("the server does not answer: {}", reason);
    if (!waiting) UiPort::I().ShowTip(BLocalization::Local("NetErrorCode_Unreachable"));
}

// A player kept waiting is told, each time.
void NetMgr::OnDropped(const Request& request) {
    if (request.data.msgType == NetMsgType::GetTime) probeOut = false;
    if (!waiting) return;
    EndWait();
    ShowNotice("NetErrorCode_Unreachable");
}

void NetMgr::StartProbing() {
    if (std::exchange(probing, true)) return;
    probeSeconds = firstProbeSeconds;
    nextProbe = DateTime::Now() + TimeSpan::FromSeconds(probeSeconds);
}

void NetMgr::Probe(DateTime now) {
    if (!probing) return;
    // A clock set back would otherwise put the next probe far off.
    if ((nextProbe - now).TotalSeconds() > probeSeconds) nextProbe = now + TimeSpan::FromSeconds(probeSeconds);
    if (now < nextProbe || probeOut) return;
    probeOut = true;
    probeSeconds = std::min(probeSeconds * 2, longestProbeSeconds);
    nextProbe = now + TimeSpan::FromSeconds(probeSeconds);
    GetTime();
}

void NetMgr::KeepInTouch(DateTime now) {
    if (probing || !_reqTimeSuccess || std::abs((now - lastHeard).TotalSeconds()) < quietSeconds) return;
    lastHeard = now;
    ReqUnion(NetMsgType::LoopUnionServer, std::string());
}

void NetMgr::ParseNetErrorCode(const NetResponseData& reply) {
    EndWait();
    UnionMgr& guild = UnionMgr::I();
    switch (reply.errorCode) {
        using enum NetErrorCode;
        case UnionNotExist:
            if (reply.msgType == NetMsgType::FinishTask) guild.OnUnionDestory();
            break;
        case SelfNotInUnion: guild.OnUnionDestory(); break;
        case HasNoPower:
        case TargetNotInUnion:
        case MaxVice:
        case MaxElite: guild.GetUnionMembers(); break;
        case QuitLimit:
        case StageLimit:
        case MaxMember: guild.GetSelfUnion(); break;
        case UserNotExist: guild.UploadUserInfo(true); break;
        default: break;
    }
    const std::string_view name = engine::EnumName(reply.errorCode);
    ShowNotice("NetErrorCode_" + (name.empty() ? engine::ToJson(reply.errorCode) : std::string(name)));
}
