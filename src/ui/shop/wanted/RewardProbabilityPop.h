#pragma once

#include "app/ui/PopWindow.h"

// The chance of each quality of task, for a party with that many hearts.
class RewardProbabilityCell : public gui::Component {
public:
    void SetInfo(int heartNum);
};

// The board's chances now, beside those that one more heart would bring.
class RewardProbabilityPop : public PopWindow {
    void OnShown() override;
};
