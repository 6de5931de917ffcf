#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "app/ui/Listening.h"
#include "contracts/UIParams.h"

// Counts what there is to do on each page of one main tab, and remembers which pages the player has seen.
class TipBase : public Listening<engine::Owner> {
public:
    struct Style {
        bool alwaysLoop = false;     // recounts at every pass, not only on its events
        bool refreshOnShow = false;  // announces a page again when the player opens it
    };
    TipBase(MainUITabType type, std::initializer_list<MainUIInnerPage> pages, Style style);

    void Update();
    void OnPageShow(MainUIInnerPage page);

    virtual bool HasTip() const { return GetTipCount() > 0; }
    int GetTipCount() const;
    bool ContainsPage(MainUIInnerPage page) const { return _tipDic.contains(page); }
    int GetInnerTipCount(MainUIInnerPage page) const { return _tipDic.at(page); }
    // New skills keep their dot until each has been looked at.
    bool InnerShowTip(MainUIInnerPage page) const {
        return GetInnerTipCount(page) > 0 && (page == MainUIInnerPage::Bag_Skill || !OnceOpen(page));
    }

protected:
    virtual void UpdateTipCount() = 0;
    // That page's count has risen.
    virtual void ResetOldPage(MainUIInnerPage) {}

    // That event recounts at once.
    void AddDirtyEvent(std::string_view event) { Listen(event, &TipBase::UpdateTipCount); }
    // Announces a change.
    void InsertPage(MainUIInnerPage page, int count);
    // True for a change, which is the caller's to announce.
    bool StoreCount(MainUIInnerPage page, int count) { return std::exchange(_tipDic.at(page), count) != count; }
    void DispatchTip(MainUIInnerPage page) const;
    bool OnceOpen(MainUIInnerPage page) const { return _oldPages.contains(page); }
    bool OpendAnyPage() const { return !_oldPages.empty(); }
    // True if it had been seen.
    bool RemoveOldPage(MainUIInnerPage page) { return _oldPages.erase(page) > 0; }
    void ClearOldPage() { _oldPages.clear(); }

private:
    std::set<MainUIInnerPage> _oldPages;
    std::map<MainUIInnerPage, int> _tipDic;
    MainUITabType _mainType;
    Style style;
    bool _dirty = true;
};
