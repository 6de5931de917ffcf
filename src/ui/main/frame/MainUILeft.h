#pragma once

#include <set>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "core/DateTime.h"

namespace gui {
class List;
}
class BtnFunction;
class CalcWorldActivityData;
class ICalcActivityData;

// The column of features and offers. Each button is there only while it has something for the player.
class MainUILeft : public UIComp<> {
public:
    void OnInit(UIWindow*) override;
    void OnShown() override;
    void Update(float dt) override;
    void OnLanguageChange() override { RefreshCountdowns(); }

    gui::Vec2 GetActivityIconPosition() const;

private:
    void RefreshAll();
    void RefreshCountdowns();
    void RefreshBtnSignInVisible();
    void RefreshBtnDailyTask();
    void RefreshBtnSociaty();
    void RefreshBtnActivity();
    void RefreshBtnWorldBoss();
    void RefreshBtnCompensateVisible();
    void RefreshBtnSuitPack();
    void RefreshBtnGift();

    void UpdateActivityTimer(const ICalcActivityData& activity);
    void UpdateWorldActivityTimer(const CalcWorldActivityData& activity);
    void UpdateCompensateTimer(DateTime end);
    void OnGiftBtnClick(BtnFunction& button);
    void OnClickSociaty();
    void FollowGuildSignIn(float dt);

    gui::List* _listLeftFun = nullptr;
    BtnFunction *_btnSignIn = nullptr, *_btnSociaty = nullptr, *_btnTask = nullptr, *_btnActivity = nullptr,
                *_btnWorldBoss = nullptr, *_btnCompensate = nullptr, *_btnSuitPack = nullptr;
    std::vector<BtnFunction*> _giftBtnList;
    std::set<int> _shownGiftList;  // packs that the player has looked at since the window was shown
    float _timer = 0;
    // Seconds since the guild button asked the player to sign in; below 0 when it has not, or that is settled.
    float _guildAfterSignIn = -1;
    bool _signInAsked = false;
};
