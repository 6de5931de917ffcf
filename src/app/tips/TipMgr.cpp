/*
 * Owns one tip object per main tab, has them recount about once a second, and answers the
 * interface's questions about dots and numbers. InitCfg builds the tips and starts listening for
 * opened pages; Clear undoes both. In between, a page is traced to its tab by asking each tip
 * whether it holds that page. Without tips, the questions get false or 0.
 */
#include "app/tips/TipMgr.h"

#include "app/tips/TabTips.h"
#include "contracts/UIEvent.h"

// Defined here, where TipBase is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TipMgr::TipMgr() = default;
TipMgr::~TipMgr() = default;

void TipMgr::InitCfg() {
    // Drops the earlier tips and the earlier listener first, so entering the game again starts
    // from nothing seen.
    Clear();
    _tips[MainUITabType::Bag] = std::make_unique<BagTip>();
    _tips[MainUITabType::Role] = std::make_unique<RoleTip>();
    _tips[MainUITabType::Equip] = std::make_unique<EquipTip>();
    _tips[MainUITabType::Pet] = std::make_unique<PetTip>();
    _tips[MainUITabType::Shop] = std::make_unique<ShopTip>();
    BEventMgr::I().addEvent(UIEvent::TabInnerPageShow, this, &TipMgr::OnPageShow);
}

void TipMgr::Clear() {
    _tips.clear();
    // A full timer lets the very next Update make a pass, instead of leaving the dots empty for a
    // second.
    _timer = T;
    BEventMgr::I().removeEvent(this);
}

void TipMgr::Update(float dt) {
    _timer += dt;
    if (_timer < T) return;
    // What exceeds the second is dropped, not carried over: with frames of 0.4 s, a pass comes at
    // every third frame, after 1.2 s.
    _timer = 0;
    for (const auto& [type, tip] : _tips) tip->Update();
}

bool TipMgr::MainShowTip(MainUITabType type) const { return _tips.contains(type) && _tips.at(type)->HasTip(); }

int TipMgr::GetMainTabTipCount(MainUITabType type) const {
    return _tips.contains(type) ? _tips.at(type)->GetTipCount() : 0;
}

bool TipMgr::InnerShowTip(MainUIInnerPage page) const {
    const TipBase* tip = GetTipByPage(page);
    return tip && tip->InnerShowTip(page);
}

int TipMgr::GetInnerPageTipCount(MainUIInnerPage page) const {
    const TipBase* tip = GetTipByPage(page);
    return tip ? tip->GetInnerTipCount(page) : 0;
}

// Null for a page that no tip lists, so callers have to check. The tip stays owned by the map, and
// the pointer is good only until Clear.
TipBase* TipMgr::GetTipByPage(MainUIInnerPage page) const {
    for (const auto& [type, tip] : _tips) {
        if (tip->ContainsPage(page)) return tip.get();
    }
    return nullptr;
}

void TipMgr::OnPageShow(MainUIInnerPage page) {
    if (TipBase* tip = GetTipByPage(page)) tip->OnPageShow(page);
}
