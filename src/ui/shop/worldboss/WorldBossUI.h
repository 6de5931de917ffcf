#pragma once

#include "app/ui/PopWindow.h"
#include "core/DateTime.h"

class CalcWorldActivityData;

// The world event: the live boss, the player's attacks on it, and the rewards for everybody's kills.
class WorldBossUI : public PopWindow {
    // The pages of "activity_state".
    enum Page { StatePrepare, StateRunning, StateClosing, StateClosed, StateNetBad };

    void OnInit() override;
    void OnShown() override;
    void Update(float dt) override;

    void RefreshBossInfo();
    void UpdateState(CalcWorldActivityData& activity);
    void UpdateRunning(CalcWorldActivityData& activity);
    void ShowTime(std::string_view label, double seconds);
    void OnClickChallenge();

    // What the server has told of the boss: the record, word that it is coming, or nothing.
    enum class Record { Heard, Asking, Missing };
    Record RecordOf(const CalcWorldActivityData& activity) const;
    void AskForMissingRecord(const CalcWorldActivityData& activity);

    // Asking the server again, while it has not told of the boss.
    void OnRefresh();
    void CheckRequestState(bool tip);
    void OnDbDataLoadStateChange();

    gui::Controller* page = nullptr;
    Record shown = Record::Heard;
    DateTime askedTime = DateTime::MinValue();
    DateTime lastRefreshTime = DateTime::MinValue();
    bool request = false;
};
