/*
 * Declares the implementation of OnlinePort through which the game reaches the network, the guild,
 * the cloud save and the analytics. Callers that hold the port need none of those services'
 * headers. The class has no fields and sets no order of calls of its own; login and sign-in events
 * are passed on as they come.
 */
#pragma once

#include "contracts/OnlinePort.h"

// Leads the calls of the rules and the actions to the server's clients and the platform's services.
class OnlineServices : public OnlinePort {
public:
    DateTime Time() override;
    bool NetTimeSuccess() override;
    void OnUserLogin() override;

    bool DBSuccess() override;
    void DelayRequest() override;
    void SendBossReports() override;

    int GetUnionExp() override;
    int GetUnionLevel() override;
    void ClearUnion() override;
    void OnGpLogin() override;
    void OnGpLogout() override;
    void ResetNetUserInfo(const std::string& uid, const std::string& unionId) override;
    void UploadUserInfo() override;
    void ReadMsg() override;
    void FinishDailyTask(int taskId) override;
    void CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick) override;

    void SaveToCloud(const std::string& document) override;
    void LogoutGameCenter() override;
    void Purchase(int productId) override;
    void RefreshNotice() override;
    void LogIdleCash(IdleCashLogType type) override;
    void LogFirstReborn() override;
};
