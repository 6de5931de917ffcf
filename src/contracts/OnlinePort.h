#pragma once

#include <string>

#include "contracts/GameEnums.h"
#include "contracts/Port.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"

// What the rules and the actions ask of the server and the platform's services.
class OnlinePort : public Port<OnlinePort> {
public:
    // The server's time.
    virtual DateTime Time() { return DateTime::Now(); }
    // Until then Time() is the device's.
    virtual bool NetTimeSuccess() { return false; }
    // Fetches the world boss's record in a moment.
    virtual void DelayRequest() {}
    // Tells the world-boss client, then the guild client.
    virtual void OnUserLogin() {}
    // The world-boss record has arrived.
    virtual bool DBSuccess() { return false; }
    // Sends the reports of damage to the world boss that the save keeps.
    virtual void SendBossReports() {}

    // The guild client
    // Both are 0 without a guild.
    virtual int GetUnionLevel() { return 0; }
    virtual int GetUnionExp() { return 0; }
    virtual void ClearUnion() {}
    virtual void OnGpLogin() {}
    virtual void OnGpLogout() {}
    virtual void ResetNetUserInfo(const std::string& /*uid*/, const std::string& /*unionId*/) {}
    virtual void UploadUserInfo() {}
    // The player has seen the guild's notice about them.
    virtual void ReadMsg() {}
    virtual void FinishDailyTask(int /*taskId*/) {}
    virtual void CreateUnion(int /*icon*/, const std::string& /*name*/, const std::string& /*desc*/, int /*stage*/,
                             int /*kick*/) {}

    // The platform's services
    virtual void SaveToCloud(const std::string& /*document*/) {}
    virtual void LogoutGameCenter() {}
    // Asks the store, which answers through ActionUtil::BuyGoodsResult.
    virtual void Purchase(int /*productId*/) {}
    virtual void RefreshNotice() {}
    virtual void LogIdleCash(IdleCashLogType) {}
    virtual void LogFirstReborn() {}
};
