/*
 * Keeps a count for each page of a tab and sends UIEvent::MainUITipUpdate when one changes.
 * Derived classes work out the counts in UpdateTipCount and pass them to InsertPage, or to
 * StoreCount and DispatchTip.
 */
#include "app/tips/TipBase.h"

#include "contracts/UIEvent.h"

TipBase::TipBase(MainUITabType type, std::initializer_list<MainUIInnerPage> pages, Style style)
    : _mainType(type), style(style) {
    // Fixes the set of pages: counts are later reached with at(), which throws for a page that is
    // not listed here.
    for (MainUIInnerPage page : pages) _tipDic[page] = 0;
}

void TipBase::Update() {
    // The exchange comes first so that the first pass clears the flag for every style. After it, a
    // tab without alwaysLoop recounts only through its events.
    if (std::exchange(_dirty, false) || style.alwaysLoop) UpdateTipCount();
}

void TipBase::OnPageShow(MainUIInnerPage page) {
    // Marked before the announcement, so whoever answers it finds the page already seen.
    _oldPages.insert(page);
    if (style.refreshOnShow) DispatchTip(page);
}

int TipBase::GetTipCount() const {
    int total = 0;
    for (const auto& [page, count] : _tipDic) total += count;
    return total;
}

void TipBase::InsertPage(MainUIInnerPage page, int count) {
    // Has to compare before StoreCount overwrites the old number. Going from 2 to 3 resets the
    // page, going from 3 to 2 does not, and an equal count neither resets nor announces.
    if (count > GetInnerTipCount(page)) ResetOldPage(page);
    if (StoreCount(page, count)) DispatchTip(page);
}

void TipBase::DispatchTip(MainUIInnerPage page) const {
    BEventMgr::I().dispatchEvent(UIEvent::MainUITipUpdate, UITipParam{.page = page, .type = _mainType});
}
