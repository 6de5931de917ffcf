#include "online/net/NetMgr.h"

#include <utility>

#include "config/CalcUtil.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "engine/base/Log.h"
#include "online/guild/UnionMgr.h"
#include "online/net/DBServer.h"
#include "platform/GameServices.h"
#include "platform/Http.h"

namespace {

// A longer gap between two frames means that the local clock cannot be trusted to have kept step.
constexpr double trustedGapSeconds = 300;
constexpr double probeSeconds = 20;

void ShowNotice(const std::string& key) {
    UiPort::I().ShowUI(UIId::SociatyTipsPop, UIParam::SociatyTipsParam{.desc = BLocalization::Local(key)});
}

}  // namespace

void NetMgr::InitNetMgr(ServerAddress server) {
    address = std::move(server);
    while (address.url.ends_with('/')) address.url.pop_back();
}

void NetMgr::Loop() {
    const DateTime now = DateTime::Now();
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
    if (serverLost && std::abs((now - lastProbe).TotalSeconds()) >= probeSeconds) {
        lastProbe = now;
        GetTime();
    }
    UnionMgr::I().Update(_netTime);
}

void NetMgr::GetTime() {
    I().SendRequest(std::string(NetPath::Time) + "?format=YYYY-MM-DD%20HH:mm:ss", NetMsgType::GetTime);
}

void NetMgr::ReqBoss(NetMsgType kind, int id, std::string extra) {
    SendRequest(NetPath::Boss, kind, id, std::move(extra));
}

void NetMgr::GetBossInfo(int id) { I().ReqBoss(NetMsgType::GetBoss, id); }
void NetMgr::GetKillInfo() { I().ReqBoss(NetMsgType::GetKills); }

void NetMgr::AtkBoss(int id, BigNumber damage) {
    if (id < 0 || damage <= 0) return;
    // Only the debug token lifts the server's limit.
    if (I().address.debugToken.empty()) damage = BigNumber::Min(damage, CalcUtil::I().AtkBossMaxDamage);
    I().ReqBoss(NetMsgType::AtkBoss, id, damage.ToScientific());
}

void NetMgr::GMClear(DBClearMode mode) {
    if (mode != DBClearMode::None) I().ReqBoss(NetMsgType::GMClearBoss, -1, engine::ToJson(mode));
}

void NetMgr::ReqUnion(NetMsgType kind, const std::string& extra, NetCallBack callback) {
    SendRequest(NetPath::Union, kind, -1, extra, std::move(callback));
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

void NetMgr::Send(const Request& request) {
    const platform::Profile* profile = platform::GameServices::I().SignedIn();
    const platform::HttpRequest post{.url = address.url + request.path,
                                     .form = "param=" + EncodeParam(request.data.Encode()),
                                     .bearer = profile && request.path == NetPath::Union ? profile->secret : ""};
    platform::Http::I().Post(this, post, [this, request](const platform::HttpResponse& response) {
        response.error.empty() ? OnNetResponse(request, response.body) : OnNetError(request, response.error);
    });
}

void NetMgr::OnNetError(const Request& request, std::string_view error) {
    int& resent = _reSendDic[request.data.msgType];
    if (resent == ReSendMax) return OnServerLost(error);
    ++resent;
    Send(request);
}

// Says so once, and again whenever the player is kept waiting. Loop then asks for the time until it gets an answer.
void NetMgr::OnServerLost(std::string_view reason) {
    if (waiting) {
        EndWait();
        ShowNotice("NetErrorCode_Unreachable");
    } else if (!serverLost) {
        UiPort::I().ShowTip(BLocalization::Local("NetErrorCode_Unreachable"));
    }
    if (!std::exchange(serverLost, true)) engine::LogInfo("the server does not answer: {}", reason);
    lastProbe = DateTime::Now();
}

void NetMgr::OnNetResponse(const Request& request, const std::string& text) try {
    if (request.data.msgType == NetMsgType::GetTime) return OnTimeBack(text);

    const auto reply = engine::FromJson<NetResponseData>(text);
    _reSendDic.erase(request.data.msgType);
    if (reply.errorCode != NetErrorCode::Success) return ParseNetErrorCode(reply);
    request.callback ? request.callback(reply) : DBServer::I().ParseNetData(reply);
} catch (const engine::JsonError&) {
    OnServerLost("its reply cannot be read");
}

void NetMgr::OnTimeBack(const std::string& text) {
    const auto time = DateTime::TryParse(text);
    if (!time) {
        const auto refusal = engine::FromJson<NetResponseData>(text);
        return OnServerLost(engine::EnumName(refusal.errorCode));
    }
    _netTime = *time;
    _reqTimeSuccess = true;
    DBServer::I().OnNetTimeSuccess();
    ReqUnion(NetMsgType::LoopUnionServer, std::string());
    if (std::exchange(serverLost, false)) UnionMgr::I().OnServerBack();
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
