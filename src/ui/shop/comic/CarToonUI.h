#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/ui/UIWindow.h"

namespace gui {
class Transition;
}

enum class CarToonPageType { First, Second, Third };

// One page of the comic. Its panels come in one after another; a tap hurries the current one.
class CarToonPageDetail : public gui::Component {
public:
    void InitCells(CarToonPageType type);
    // From the first panel. `onEnd` follows the last.
    void Play(std::function<void()> onEnd);
    void OnHide();

private:
    static constexpr int MaxAniCount = 10;

    void PlayAni(size_t index);
    void NextAni() { PlayAni(curAniIndex + 1); }
    void OnUpdateAni();

    std::string startStr;
    std::vector<gui::Transition*> transitions;
    size_t curAniIndex = 0;
    std::function<void()> callBack0;
};

// The opening story. Opened with true, it leads on to the main window; with false it is a replay.
class CarToonUI : public UIWindow {
public:
    bool TouchBack() override { return false; }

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
