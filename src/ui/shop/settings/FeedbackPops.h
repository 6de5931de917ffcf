#pragma once

#include <optional>

#include "app/ui/PopWindow.h"
#include "core/DateTime.h"

namespace gui {
class TextInput;
}

// Asks for a rating, and pays once for a visit to the store's page. Opened with a ScorePopParam.
class ScorePop : public PopWindow {
public:
    bool TouchBack() override { return !param.isGuide; }

private:
    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override;
    void OnClickYes();
    void OnAppResume();
    void PayAndClose();

    ScorePopParam param;
    std::optional<DateTime> clickTime;  // of "yes"
};

// Redeems a gift code.
class RewardCodePop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnReceiveGift();

    gui::TextInput* _txtInputCode = nullptr;
};

// Writes a report of a fault, and starts a mail that carries it, or shows the player where it is.
class BugPop : public PopWindow {
    void OnInit() override { AddButtonEvent("btn_bug", &BugPop::OnReportBug); }
    void OnShown() override;
    static bool CanMail();
    void OnReportBug();
};
