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

// One of the heroes who are free.
struct BtnDispatchHero2 : BtnDispatchHero {
    BtnDispatchHero2();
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
    bool Seats(int heroId) const;

    std::vector<int> slots;  // the hero in each; 0 while it is empty
};
