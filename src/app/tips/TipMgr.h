#pragma once

#include <map>
#include <memory>

#include "contracts/UIParams.h"
#include "core/Singleton.h"

class TipBase;

// The red dots and counters of the main window's tabs and their pages. UIEvent::MainUITipUpdate tells of a change;
// UIEvent::TabInnerPageShow marks a page as seen.
class TipMgr : public BSingleton<TipMgr> {
public:
    TipMgr();
    ~TipMgr() override;

    // Starts afresh, whenever the game is entered.
    void InitCfg();
    void Clear();
    void Update(float dt);

    // The dots, which heed what the player has seen.
    bool MainShowTip(MainUITabType type) const;
    bool InnerShowTip(MainUIInnerPage page) const;
    // The numbers, which do not.
    int GetMainTabTipCount(MainUITabType type) const;
    int GetInnerPageTipCount(MainUIInnerPage page) const;

private:
    static constexpr float T = 1;  // seconds between two passes

    TipBase* GetTipByPage(MainUIInnerPage page) const;
    void OnPageShow(MainUIInnerPage page);

    std::map<MainUITabType, std::unique_ptr<TipBase>> _tips;
    float _timer = 0;
};
