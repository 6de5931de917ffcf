#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/ui/UIWindow.h"

namespace gui {
class Transition;
}

enum class CarToonPageType { First, Second, Third };

// One page of the comic. Its panels come in one after another, each held a while to be read. A press on a panel still
// coming in shows it whole; a press on one being read turns to the next.
class CarToonPageDetail : public gui::Component {
public:
    void InitCells(CarToonPageType type);
    // From the first panel. `onEnd` follows the last.
    void Play(std::function<void()> onEnd);
    void OnHide();

private:
    static constexpr int MaxAniCount = 10;

    void PlayAni(size_t index);
    void Read();
    void NextAni() { PlayAni(curAniIndex + 1); }
    void OnUpdateAni();

    std::string startStr;
    std::vector<gui::Transition*> transitions;
    // Beside each step, the pause in which its panel is read; none where the step has none.
    std::vector<gui::Transition*> readings;
    size_t curAniIndex = 0;
    std::function<void()> callBack0;
};

// The opening story. Opened with true, it leads on to the main window; with false it is a replay.
class CarToonUI : public UIWindow {
public:
    // The back key leaves a story told again, as its skip button does. The opening story leads on to the tower only by
    // its own buttons.
    bool TouchBack() override { return !isOpenGame; }

private:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

    void PlayAni(CarToonPageType type);
    void OnNextAni();
    void OnSkip();

    std::array<CarToonPageDetail*, 3> pages{};
    CarToonPageType curCarToonType = CarToonPageType::First;
    bool isOpenGame = false;
};
