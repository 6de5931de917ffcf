/*
 * Builds one bubble per press and keeps it above the finger. The manager attaches it to a
 * component, fills it in and calls Follow; after that UpdatePerFrame repositions it until the
 * touch ends or it leaves the stage. Scrolling to an end, or moving too far, only hides it.
 */
#include "app/widgets/LongPressTip.h"

#include <cmath>

#include "app/Screen.h"
#include "config/ResUtil.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"

namespace {

constexpr float heightAboveFinger = 80;
constexpr float sidewaysLimit = 30;
constexpr float screenMargin = 12;

}  // namespace

void LongPressTip::SetInfo(RewardType type, int cfgId) {
    const auto* row = type == RewardType::Equip ? DataCache::GetById<TableEquipment>(cfgId) : nullptr;
    // Rewards other than equipment, and unknown ids, leave the texts as they were created.
    if (!row) return;
    SetInfo(row->Name());
    GetController("quality")->SetIndex(row->Quality);
    if (const auto* quality = DataCache::GetById<TableEquipQuality>(row->Quality)) {
        GetController("showDesc")->SetIndex(1);
        Child<gui::Text>("txt_desc")
            ->SetText(Format("{0} {1}%",
                             BLocalization::Local(Format("BonusType_Desc_EquipDropChance{0}", row->Quality)),
                             UICommonFunc::GetColorString(ResUtil::I().ItemValueColor,
                                                          Format("{0:0.###}", quality->DropChance * 100))));
    }
}

void LongPressTip::SetInfo(std::string_view showName) { Child<gui::Text>("txt_name")->SetText(showName); }

// Needs a parent already, since UpdateComPos converts into the parent's coordinates.
void LongPressTip::Follow(gui::List* scrollView) {
    _scrollView = scrollView;
    if (scrollView) scrollView->OnScroll(this, &LongPressTip::ChangeCheckState);
    _firstPosX = gui::Root::I().PointerPosition().x;
    UpdateComPos();
}

void LongPressTip::UpdateComPos() {
    const gui::Vec2 finger = gui::Root::I().PointerPosition();
    const float y = finger.y - heightAboveFinger;
    const float margin = Width() / 2 + screenMargin;
    // Keeps the whole bubble on screen while the tail stays over the first press. With a width of
    // 200 the margin is 112, so a press at x 50 puts the bubble at 112 and shifts the tail by -62.
    const float x = std::max(margin, std::min(_firstPosX, engine::ScreenSize.x - margin));
    SetPosition(Parent()->RootToLocal({x, y}));
    Child("tail")->SetOffset({_firstPosX - x, 0});

    const bool belowList = _scrollView && _scrollView->RootToLocal(finger).y > _scrollView->Height();
    // Nothing here shows it again, so a finger that drifts 30 sideways and returns finds no
    // bubble.
    if (belowList || y > engine::ScreenSize.y || std::abs(finger.x - _firstPosX) >= sidewaysLimit) SetVisible(false);
}

// At either end the list no longer carries the icon along with the finger.
void LongPressTip::ChangeCheckState() {
    const float percent = _scrollView->ScrollPercent();
    if (percent == 0 || percent == 1) SetVisible(false);
}

void LongPressTipMgr::AddLongPressTip(RewardType type, int cfgId, gui::Component* targetCom, gui::List* scrollList) {
    if (!Attach(targetCom)) return;
    _longPressTip->SetInfo(type, cfgId);
    _longPressTip->Follow(scrollList);
}

void LongPressTipMgr::AddLongPressTip(std::string_view showName, gui::Component* targetCom, gui::List* scrollList) {
    if (!Attach(targetCom)) return;
    _longPressTip->SetInfo(showName);
    _longPressTip->Follow(scrollList);
}

bool LongPressTipMgr::Attach(gui::Component* targetCom) {
    // A hidden bubble still counts until it is disposed of, which is why the same press cannot
    // raise another.
    if (_longPressTip || !targetCom) return false;
    _longPressTip = targetCom->AddChild(FGUIConfig::Create<LongPressTip>());
    return true;
}

void LongPressTipMgr::HideLongPressTip() {
    if (_longPressTip) _longPressTip->Dispose();
}

// Its window may close under the finger, and then no end of the press is reported.
void LongPressTipMgr::UpdatePerFrame() {
    if (_longPressTip) _longPressTip->OnStage() ? _longPressTip->UpdateComPos() : HideLongPressTip();
}
