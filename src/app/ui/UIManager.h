#pragma once

#include <optional>
#include <string>

#include "app/ui/UIManagerBase.h"
#include "core/Singleton.h"
#include "online/services/SDKMgr.h"

// The window manager, with the back key and the shortcuts that every screen uses.
class UIManager : public BSingleton<UIManager>, public UIManagerBase {
public:
    void Init() override;
    void UILoop(float dt);

    // Texts, not keys.
    // A tip of a `kind` takes the place of the one of that kind still showing.
    void ShowTip(const std::string& tip, std::string_view kind = {});
    void ShowTipRight(const std::string& iconRes, const std::string& tip, RewardType type);
    // `content` is a text key. The handler gets a bool: true for OK.
    void ShowPop(std::string title, std::string content, bool singleBtn, UICallBack handler = {});
    // Covers a change of screen.
    void PlayShade();
    // Without a message the overlay gives up after a while.
    void ShowNetLoading(const std::string& msg = {});
    void HideNetLoading();

    // A press at that spot, where the tap that closed a notice was, reaches nothing while it follows the last touch
    // there as quickly as a finger taps away, for a moment: a finger that bounces, or taps on at the notice it no
    // longer sees go, lands on none of what the notice lay over. A window that opens over the notice's place
    // meanwhile, as the next notice, takes such a press as any other. `touched` is when the spot was last touched, by
    // PressClock.
    void GuardSpot(engine::Vec2 at, float touched, const gui::Widget* gone);
    // Seconds on the pointer's clock, which runs on while the world's stands still behind a video.
    float PressClock() const { return pressClock; }
    float LatestPressClock() const { return pressClock - sinceLastPress; }

    // Presses that follow one another quickly at one spot make a run, as when a player taps away at a reveal or a page.
    // The run that the latest press belongs to, counted from 1; and the one under way, or 0 when the finger has
    // paused. A single press counts too: the one on the button that brought a notice begins the run that may hammer on.
    int PressRun() const { return pressRun; }
    int RunUnderWay() const { return sinceLastPress < runGapSeconds ? pressRun : 0; }
    // Where the latest press was, if it was a moment ago: the press that is acting now.
    std::optional<engine::Vec2> LatestPress() const {
        return sinceLastPress < runGapSeconds ? std::optional(lastPressAt) : std::nullopt;
    }
    // Farther than a finger strays while it taps away.
    static constexpr float SameSpotRadius = 60;

    // `pos` names the place for analytics. The tutorial's video, and any for a player without adverts, is free.
    void ShowVideo(VideoCallBack callback, const std::string& pos, bool isGuide = false);

    // The middle of the gold display, in root coordinates. The main window keeps it up to date; tips hang below it.
    engine::Vec2 GoldUIPosition{620, 52};

private:
    // Longer than the pause between the taps of a player who taps away, shorter than one between deliberate taps.
    static constexpr float runGapSeconds = 0.35f, runRadius = SameSpotRadius;

    void NotePress(const gui::Event& press);
    // Also a gain that waits for the screen to be free.
    bool SuccessorDue(const UIWindowBase* going = nullptr) const override;
    void OnTouchBack();
    void OnCloudPop(bool hideCloseBtn);

    float exitTimer = 0;
    float pressClock = 0;
    float sinceLastPress = runGapSeconds;
    engine::Vec2 guardAt;
    float guardUntil = 0, guardEnds = 0;
    engine::Vec2 lastPressAt;
    int pressRun = 0, pressesInRun = 0;
};
