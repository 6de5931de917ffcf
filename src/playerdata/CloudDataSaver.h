#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "contracts/GameEnums.h"
#include "core/DateTime.h"
#include "core/Singleton.h"

class UserData;

// The account signed in to the game services.
struct CloudUserInfo {
    std::string id{};
    std::string name{};
    std::string avatarURL{};
    std::string data{};  // its saved game; empty when it has none
};

// Compares the save with its copy in the cloud, carries out the player's choice between them, and keeps the copy fresh.
// Play time alone says which of the two is further along.
class CloudDataSaver : public BSingleton<CloudDataSaver> {
public:
    // On while a player is logged in.
    void SetEnabled(bool state);
    bool Enabled() const { return _enabled; }
    // The game services call this after every read of the saved game.
    void BindGameCenter(::CloudUserInfo userInfo);
    void LogOut();
    const ::CloudUserInfo* CloudUserInfo() const { return account ? &*account : nullptr; }

    // Asks the player to choose, where the state calls for it.
    void CheckPlayerState(UserAccountState userState);
    bool IsCloudDataNew() const;
    // Takes the cloud's copy and starts again from the login. False, with nothing changed, without a readable copy.
    bool SynchronizeCloudData();
    // Keeps the local save and overwrites the cloud's.
    void SynchronizeLocalData();

    // The cloud copy's figures, for the player to choose by.
    DateTime CloudSyncTime() const { return figures.syncTime; }
    int64_t CloudMaxStage() const { return figures.maxStage; }
    int64_t CloudCurStage() const { return figures.curStage; }
    int64_t CloudGameTime() const { return figures.gameTime; }

    void SetDirty(bool state) { Dirty = state; }
    void UpdatePerSecond(UserAccountState userState);
    void DoSave();

private:
    struct Figures {
        DateTime syncTime = DateTime::Now();
        int64_t maxStage = 1;
        int64_t curStage = 1;
        int64_t gameTime = 0;
    };

    void ParseCloudData();
    void CompareCloudData();
    void Upload();
    void ResetTime();

    bool _enabled = false;
    bool Dirty = false;
    double _syncTimeInterval = 0;
    std::optional<::CloudUserInfo> account;
    std::shared_ptr<UserData> CloudUserData;  // null when it could not be read
    Figures figures;
};
