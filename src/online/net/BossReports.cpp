#include "online/net/BossReports.h"

#include "model/features/activity/ActivityWindow.h"
#include "online/net/NetMgr.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompWorldActivity.h"
#include "tables/ActivityTables.h"
#include "tables/DataCache.h"

namespace {

// Too late, or nothing that the server would take.
bool Unsendable(const BossReport& report) {
    const auto* row = DataCache::GetById<TableWorldActivity>(report.activityId);
    return !row || NetMgr::Time() >= ActivityWindow(*row).cfgEndTime || report.bossIndex < 0 || report.damage <= 0;
}

}  // namespace

void BossReports::SendKept() {
    if (!PlayerUtil::I().HasUser() || !NetMgr::I().NetTimeSuccess()) return;
    auto& kept = PlayerUtil::I().GetComp<CompWorldActivity>()->unsentReports;
    std::erase_if(kept, Unsendable);
    for (const BossReport& report : kept) {
        if (!onTheWay.insert(report.id).second) continue;
        NetMgr::AtkBoss(report.bossIndex, report.damage, bare ? "" : report.id,
                        [this, id = report.id, identified = !bare](const NetResponseData* reply) {
                            return OnEnded(id, identified, reply);
                        });
    }
}

// A reply read, a refusal too, settles the report; without one it waits for the server to be back.
bool BossReports::OnEnded(const std::string& id, bool identified, const NetResponseData* reply) {
    onTheWay.erase(id);
    if (!reply) return false;
    if (identified && reply->errorCode == NetErrorCode::Invalid) {
        bare = true;
        SendKept();
        return true;
    }
    if (PlayerUtil::I().HasUser()) PlayerUtil::I().GetComp<CompWorldActivity>()->ForgetReport(id);
    // The player has seen the fight's result; a report beyond the address's share goes without a word.
    return reply->errorCode == NetErrorCode::Forbiddend;
}
