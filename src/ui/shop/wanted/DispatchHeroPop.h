#pragma once

#include <string>
#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"

// A hero's portrait; empty for an id that is no hero's.
std::string HeroIcon(int heroId);

// A place that shows a hero or stands empty. Pressed with a hero in it, it raises an event with their id.
class BtnDispatchHero : public gui::Button {
public:
    // 0 empties it.
    void SetInfo(int heroId);
    // The hero a press raises the event for; 0 when a press does nothing.
    int GetHeroId() const { return _curHeroId; }

protected:
    explicit BtnDispatchHero(std::string_view event);

private:
    int _curHeroId = 0;
};

// One of the task's slots.
struct BtnDispatchHero1 : BtnDispatchHero {
    BtnDispatchHero1();
};

// A companion's own place among all of them: they stand there free, chosen (the place empty) or away on another
// task (greyed, and a press does nothing).
struct BtnDispatchHero2 : BtnDispatchHero {
    BtnDispatchHero2();
    void SetAway(int heroId);
};

// Fills a wanted task's slots with heroes and sends them off. It is opened with the task's id.
class DispatchHeroPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

    void OnDispatchHeroRef(int heroId);
    void OnRemoveDispatchHeroRef(int heroId);
    void OnSendDispatchHero();
    void Refresh();
    void RefreshChooseList();
    void RefreshGuideArrow();
    gui::Widget* FirstOffered() const;
    bool Seats(int heroId) const;

    std::vector<int> slots;  // the hero in each; 0 while it is empty
};
