/*
 * Forwards the port's calls to the singletons that do the work: the network clock, the database
 * client, the guild manager, the boss reports, the game centre, the notifications and the
 * analytics. It keeps no state, so what a caller reads is whatever those singletons hold at that
 * moment. Purchases are the exception: they put a question to the player and hand the answer to
 * ActionUtil.
 */
#include "online/OnlineServices.h"

#include "actions/ActionUtil.h"
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "online/guild/UnionMgr.h"
#include "online/net/BossReports.h"
#include "online/net/DBServer.h"
#include "online/net/NetMgr.h"
#include "online/services/Analytics.h"
#include "online/services/GPGameCenter.h"
#include "online/services/NotificationMgr.h"

DateTime OnlineServices::Time() { return NetMgr::Time(); }
bool OnlineServices::NetTimeSuccess() { return NetMgr::I().NetTimeSuccess(); }

// For the guild a login sends nothing: it only marks a guild named in the save as joined but
// signed out. The server is asked about it in OnGpLogin.
void OnlineServices::OnUserLogin() {
    DBServer::I().OnUserLogin();
    UnionMgr::I().OnUserLogin();
    BossReports::I().SendKept();
}

bool OnlineServices::DBSuccess() { return DBServer::I().DBSuccess(); }
void OnlineServices::DelayRequest() { DBServer::I().DelayRequest(); }
void OnlineServices::SendBossReports() { BossReports::I().SendKept(); }

int OnlineServices::GetUnionExp() { return UnionMgr::I().GetUnionExp(); }
// 0 means that no guild record is loaded. That can be so while the save still names a guild,
// because the record comes with a server reply.
int OnlineServices::GetUnionLevel() { return UnionMgr::I().Union() ? UnionMgr::I().Union()->Level() : 0; }
void OnlineServices::ClearUnion() { UnionMgr::I().Clear(); }
void OnlineServices::OnGpLogin() { UnionMgr::I().OnGpLogin(); }
void OnlineServices::OnGpLogout() { UnionMgr::I().OnGpLogout(); }
// false keeps the guild id in the account; true would clear it before the profile is sent.
void OnlineServices::UploadUserInfo() { UnionMgr::I().UploadUserInfo(false); }
void OnlineServices::ReadMsg() { UnionMgr::I().ReadSelfMsg(); }
void OnlineServices::FinishDailyTask(int taskId) { UnionMgr::I().FinishDailyTask(taskId); }

void OnlineServices::ResetNetUserInfo(const std::string& uid, const std::string& unionId) {
    UnionMgr::I().ResetNetUserInfo(uid, unionId);
}

void OnlineServices::CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick) {
    UnionMgr::I().CreateUnion(icon, name, desc, stage, kick);
}

void OnlineServices::SaveToCloud(const std::string& document) { GPGameCenter::I().Save(document); }
void OnlineServices::LogoutGameCenter() { GPGameCenter::I().Logout(); }
void OnlineServices::RefreshNotice() { NotificationMgr::I().RefreshNotice(); }
void OnlineServices::LogIdleCash(IdleCashLogType type) { FireBaseSDK::I().LogIdleCash(type); }
void OnlineServices::LogFirstReborn() { FireBaseSDK::I().LogEvent(RecordEvent::FirstReborn); }

// A desktop has no store. The player is told so, and decides.
void OnlineServices::Purchase(int productId) {
    UiPort::I().Confirm(BLocalization::Local("Store_Title"), BLocalization::Local("Store_Question"),
                        [productId](bool yes) { ActionUtil::BuyGoodsResult(yes, productId, yes ? "" : "cancelled"); });
}
