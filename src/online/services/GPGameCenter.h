#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

// The game's use of the game services: signing in, the cloud copy of the save, the leaderboard and the achievements.
// While signed out, everything but Login does nothing.
class GPGameCenter : public BSingleton<GPGameCenter> {
public:
    bool Authenticated() const;
    bool Authenticating() const { return authenticating; }
    // Answers with SDKEvent::GooglePlayLoginBack, and reads the cloud copy.
    void Login(bool checkPermission);
    void Logout();

    // Hands the cloud copy to CloudDataSaver.
    void LoadData();
    // The same, and then invites the player to compare the two copies.
    void RequestCloadData();
    void Save(const std::string& data);
    void DeleteData();

    void PostScore(const std::string& key, int64_t value);
    void PostAchievement(const std::string& achieveID, double progress);
    void ShowRank();
    void ShowAchievement();

private:
    // Whatever this save reached while signed out is earned on signing in.
    void PostReachedAchievements();
    void ParseCloudData(std::string text);
    void CheckPopCould();

    bool authenticating = false;
    bool NeedShowPop = false;
};
