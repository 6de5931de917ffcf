#include "ui/character/profile/ChangeHeadPortraitPop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/GameConfig.h"
#include "contracts/GuildText.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "engine/text/Graphemes.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

constexpr size_t CurListColumn = 4;
constexpr double changeSeconds = 3600;
constexpr int everyPortrait = -1;

const AccountInfo& Account() { return Calculation::I().BaseInfo.AccountInfo; }

// The tip that refuses a typed name, or null. Guild members read the name beside their own lines, so it follows the
// rules of what they write there.
const char* NameRefusal(std::string_view typed) {
    const auto name = GuildText::Trimmed(typed);
    if (!name) return "UITips_TextHidden";
    if (!GuildText::HasVisible(*name)) return "03_main_ChangeHeadPortraitPop_null";
    if (GuildText::NameWidth(*name) > GameConfig::I().PlayerNameUpperLimit)
        return "03_main_ChangeHeadPortraitPop_nameUpperLimit";
    return nullptr;
}

}  // namespace

void BtnHeadPortrait::Show(const HeadPortraitInfo* portrait) {
    const auto* row = portrait ? DataCache::GetById<TableHeadPortrait>(portrait->Id) : nullptr;
    _curHeadId = row ? row->Id : 0;
    SetIcon(row ? row->Icon : "");
    SetTouchable(row != nullptr);
    GetController("owned")->SetIndex(row != nullptr);
    GetController("tips")->SetIndex(row && portrait->IsNew);
}

void BtnHeadPortrait::OnChangeChooseIcon() {
    if (gui::Controller* mark = GetController("tips"); mark->Index() == 1) {
        mark->SetIndex(0);
        ActionUtil::ClearHeadPortraitTips(_curHeadId);
    }
    BEventMgr::I().dispatchEvent(UIEvent::ChangeChooseHeadPortrait, _curHeadId);
}

void ChangeHeadPortraitPop::OnInit() {
    _txtInput = Child<gui::TextInput>("input_name");
    _nameRefused = Child<gui::Text>("txt_name_refused");
    _txtInput->OnChanged(this, [this] {
        _nameRefused->SetLiteral("");
        CheckInputText();
    });
    _txtInput->OnFocusOut(this, &ChangeHeadPortraitPop::OnFocusOut);
    AddButtonEvent("btn_change", &ChangeHeadPortraitPop::OnChangeIcon);
}

void ChangeHeadPortraitPop::OnShown() {
    _nameRefused->SetLiteral("");
    _txtInput->SetLiteral(Account().Name);
    _curChooseHeadId = Account().HeadPortraitId;
    FillGrid();
    CheckChangeTimer();
    Listen(UIEvent::ChangeChooseHeadPortrait, [this](int id) { _curChooseHeadId = id; });
}

void ChangeHeadPortraitPop::OnHideEnd() { ActionUtil::ClearHeadPortraitTips(everyPortrait); }

// The empty rows below the player's portraits hint at those still to be won.
void ChangeHeadPortraitPop::FillGrid() {
    const auto& owned = Calculation::I().BaseInfo.HeadPortraitList;
    const size_t rows = (owned.size() + CurListColumn - 1) / CurListColumn + CurListColumn;
    auto* grid = Child<gui::List>("list_icon");
    grid->ClearSelection();
    grid->Fill<BtnHeadPortrait>(
        rows * CurListColumn,
        [&](int i) {
            const auto at = static_cast<size_t>(i);
            return at < owned.size() ? owned[at].Id : gui::List::Kind(1, i);
        },
        [&](BtnHeadPortrait& place, size_t i) {
            place.Show(i < owned.size() ? &owned[i] : nullptr);
            if (i < owned.size() && owned[i].Id == _curChooseHeadId) grid->SetSelectedIndex(int(i));
        });
    grid->ScrollToStart();
}

void ChangeHeadPortraitPop::CheckChangeTimer() {
    const bool ready = TimeUtil::GetDiffSeconds(Account().ChangeTime) >= changeSeconds;
    auto* button = Child<gui::Button>("btn_change");
    button->SetEnabled(ready);
    if (ready) return button->SetTitleKey("03_main_ChangeHeadPortraitPop_change");
    const DateTime readyAt = Account().ChangeTime.AddSeconds(changeSeconds);
    button->SetTitle(NumberFormatter::ConvertTimeToString(TimeUtil::GetDiffSeconds(readyAt)));
}

bool ChangeHeadPortraitPop::CheckInputText() {
    const char* refusal = NameRefusal(_txtInput->GetText());
    // Asked at every keystroke: each refusal takes the last one's place.
    if (refusal) UIManager::I().ShowTip(BLocalization::Local(refusal), "refused name");
    return !refusal;
}

// A refused name stays as typed, beside its tip, for the player to mend.
void ChangeHeadPortraitPop::OnFocusOut() { CheckInputText(); }

void ChangeHeadPortraitPop::OnChangeIcon() {
    if (!CheckInputText()) return;
    const std::string name = GuildText::Clean(_txtInput->GetText()).value_or(Account().Name);
    // Half a flag or a joiner left at the end is refused by the server for everyone's sake. It is only told at the
    // press, since a flag typed a letter at a time is half a flag for a moment, and beside the field, where the half
    // can be seen.
    if (name != Account().Name && engine::HoldsCutCharacter(name)) return _nameRefused->SetKey("UITips_TextCut");
    if (name != Account().Name) ActionUtil::ChangePlayerName(name);
    if (_curChooseHeadId != Account().HeadPortraitId) ActionUtil::ChangeHeadPortrait(_curChooseHeadId);
    CloseSelf();
}
