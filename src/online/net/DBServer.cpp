/*
 * Asks the server for the shared boss's record and the kill count, and hands the replies to the
 * world activity. Loop, DelayRequest and OnNetTimeSuccess all go through RequestServerData, whose
 * two requests carry no callback, so NetMgr passes successful replies to ParseNetData.
 */
#include "online/net/DBServer.h"

#include "contracts/DBWorldBossData.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivity.h"
#include "online/net/NetMgr.h"

namespace {

constexpr float delaySeconds = 2;

// NetMgr::OnNetResponse catches only JsonError, so a malformed number has to leave here as one.
BigNumber ReadAmount(const std::string& text) try { return BigNumber(text); } catch (const std::invalid_argument&) {
    throw engine::JsonError("an amount is no number");
}

}  // namespace

void DBServer::OnUserLogin() {
    _login = true;
    _bossReqSuccess = false;
    // The earliest date makes both limits count as long past, so the first fetch after a login
    // need not wait.
    _lastAutoReqTime = _lastForceReqTime = DateTime::MinValue();
}

bool DBServer::DBSuccess() const { return NetMgr::NetEnable() && _bossReqSuccess; }

void DBServer::Loop() {
    if (!LoginSuccess() || !NetMgr::I().NetTimeSuccess()) return;
    if ((NetMgr::Time() - _lastAutoReqTime).TotalSeconds() <= AutoReqLimit) return;
    _lastAutoReqTime = NetMgr::Time();
    RequestServerData(false);
}

void DBServer::RequestServerData(bool force) {
    if (!LoginSuccess() || !NetMgr::NetEnable() || !NetMgr::I().NetTimeSuccess()) return;
    // Forced fetches restart this pause too: after one at second 100, an unforced call at 110 is
    // dropped and one at 115 goes out.
    if (!force && (NetMgr::Time() - _lastForceReqTime).TotalSeconds() < ForceReqLimit) return;
    _lastForceReqTime = NetMgr::Time();

    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    if (!activity) return;
    const bool running = activity->currentState == ActivityState::Running;
    if (!running && activity->currentState != ActivityState::Closing) return;

    const WorldBossClientData* live = running ? activity->GetCurrentBoss() : nullptr;
    // Without a live boss the highest index is asked for, 5 of 5 say; a count of 0 asks nothing.
    const int index = live ? live->index : activity->AllBossCount();
    if (index <= 0) return;
    NetMgr::GetBossInfo(index);
    NetMgr::GetKillInfo();
}

void DBServer::DelayRequest() {
    // Calls in quick succession end in one fetch, two seconds after the last.
    delayed.Stop();
    delayed = engine::After(this, delaySeconds, [this] { RequestServerData(true); });
}

void DBServer::OnNetTimeSuccess() {
    // Every time reply leads here, so a record already held is not fetched again.
    if (_bossReqSuccess || !LoginSuccess()) return;
    // Comes first, since the request is chosen by the activity's current state.
    Calculation::I().ForceFefreshWorldActivity();
    RequestServerData(true);
}

void DBServer::ParseNetData(const NetResponseData& reply) {
    CalcWorldActivity& world = Calculation::I().WorldActivty;
    switch (reply.msgType) {
        case NetMsgType::GetBoss: {
            const auto boss = reply.Read<DBWorldBossData>();
            // Parsed only for the throw: a bad amount must neither set the flag nor reach the
            // activity.
            ReadAmount(boss.hp), ReadAmount(boss.hurt);
            _bossReqSuccess = true;
            return world.OnNetDataBack(boss);
        }
        case NetMsgType::AtkBoss: {
            const auto attack = reply.Read<NetKillData>();
            world.RefreshBossNetData(attack.boss.id, ReadAmount(attack.boss.hurt));
            world.killCount = attack.killCount;
            return;
        }
        case NetMsgType::GetKills:
            world.killCount = reply.Read<int>();
            world.isDirty = true;
            return;
        case NetMsgType::GMClearBoss: return world.GMClearBossData();
        default: return;
    }
}
