#pragma once

#include "app/ui/PopWindow.h"

// Invites the player to sign in to the game services, and pays for the first time. It may be opened with the key of
// another text than its own.
class LoginGPPop : public PopWindow {
public:
    bool TouchBack() override { return false; }

private:
    void OnInit() override;
    void OnShown() override;
    void OnLoginBack();
};

class LogOutPop : public PopWindow {
    void OnInit() override;
};

// The account's best scores.
class LeaderboardPop : public PopWindow {
    void OnShown() override;
};

// Every achievement, with those that the account has earned marked.
class AchievementsPop : public PopWindow {
    void OnShown() override;
};
