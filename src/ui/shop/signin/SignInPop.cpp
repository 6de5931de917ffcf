/*
 * Shows the sign-in calendar and claims the day's gift. ResetPop picks the novice's list or the
 * monthly one from the calendar in Calculation, fills it from the tables and updates the button.
 * The button only sends the request; the SignIn event brings the result, after which the lists are
 * drawn again and the new tick is played. UpdateButtonStatus also runs every second to keep the
 * countdown moving.
 */
#include "ui/shop/signin/SignInPop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/LongPressTip.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/account/CalcSignIn.h"
#include "tables/Tables.h"
#include "ui/shop/rewards/RewardTile.h"

namespace {

constexpr int week = CalcSignIn::NoviceSignInDayInterval;
constexpr int month = CalcSignIn::NormalSignInDayInterval;

const CalcSignIn& Calendar() { return Calculation::I().SignIn; }

// The end of a week and of the month get wider cells.
const char* CellUrl(int day) {
    // The month's end is tested first because it is no multiple of a week: 30 % 7 is 2, which
    // would give it the plain cell. Days 7, 14, 21 and 28 get SignInCell4.
    if (day == month) return "ui://08_signin/SignInCell5";
    return day % week == 0 ? "ui://08_signin/SignInCell4" : "ui://08_signin/SignInCell3";
}

}  // namespace

void SignInCell::OnConstruct() {
    OnLongPress(this, &SignInCell::OnShowTips, LongPressTip::timing);
    OnTouchEnd(this, [] { LongPressTipMgr::I().HideLongPressTip(); });
}

template <class Row>
void SignInCell::UpdateSignIn(const Row& row) {
    const auto type = Utils::GetEnum<RewardType>(row.Type);
    const RewardLook look = RewardLook::Of(type, row.RewardId);
    // The name kept for the long-press tip: a diamond skill goes without a number, diamonds have a
    // text of their own, and other rewards join name and number.
    _curName = type == RewardType::DiamondSkill ? look.name
               : type == RewardType::Diamond    ? BLocalization::Local("DiamondCount", row.Number)
                                             : BLocalization::Local("08_signin_SignInCell_tip", look.name, row.Number);
    SetTitle(BLocalization::Local("08_signin_SignInCell_day", row.Day));
    Child<RewardTile>("icon")->Show(look);
    Child<gui::Text>("txt_num")->SetText(Format(row.Tips1(), row.Number));
    // The last day of the novice's week has room to say more.
    if (auto* rewardName = Find<gui::Text>("txt_name")) {
        rewardName->SetText(look.name);
        Child<gui::Text>("txt_desc2")->SetText(row.Tips2());
    }

    const int signedDays = Calendar().signInDays;
    // With three days signed and today's gift still open, day 4 is "today", days 1 to 3 are
    // "signed" and the rest "later". Once today's gift is taken, the next day stays "later" until
    // signing is possible again.
    const bool today = Calendar().SignInAble() && row.Day == signedDays + 1;
    GetController("state")->SetPage(today ? "today" : row.Day <= signedDays ? "signed" : "later");
}

void SignInCell::PlayFillAni() { GetTransition("tick")->Play(); }

void SignInCell::OnShowTips() {
    LongPressTipMgr::I().AddLongPressTip(_curName, UIWindow::Of(this), dynamic_cast<gui::List*>(Parent()));
}

void SignInPop::OnInit() {
    _listSeven = Child<gui::List>("list_seven");
    _listThirty = Child<gui::List>("list_thirty");
    AddButtonEvent("btn_signin", [] { ActionUtil::SignIn(); });
}

void SignInPop::OnShown() {
    Listen(UserEvent::SignIn, OnSuccess([this](auto&) { OnSignIn(); }));
    Listen(UserEvent::DayChange, &SignInPop::ResetPop);
    ResetPop();
    ScrollPanToView();
}

void SignInPop::ScrollPanToView() {
    // Children count from 0, so the number of signed days is the index of the next day to sign.
    // After the last day there is no such child and the list stays where it is.
    if (gui::Widget* next = _listThirty->ChildAt(Calendar().signInDays)) _listThirty->ScrollToView(next, false, true);
}

void SignInPop::ResetPop() {
    GetController("type")->SetIndex(!Calendar().isNovice);
    if (Calendar().isNovice)
        RefreshListSeven();
    else
        RefreshListThirty();
    UpdateButtonStatus();
}

void SignInPop::RefreshListSeven() {
    const auto& rows = DataCache::GetTable<TableNoviceSignIn>();
    for (int i = 0; i < std::ssize(rows); ++i) {
        // The week's cells are already in the package; a row without a cell is passed over.
        if (auto* cell = _listSeven->ChildAt<SignInCell>(i)) cell->UpdateSignIn(rows[i]);
    }
}

void SignInPop::RefreshListThirty() {
    const auto add = [this](const auto& row) {
        // A cell is a day of the calendar.
        _listThirty->AddItemFromPool<SignInCell>(_listThirty->ChildCount(), CellUrl(row.Day))->UpdateSignIn(row);
    };
    // The list must be empty before adding, because its child count gives both the place of the
    // next cell and the first daily row to use.
    _listThirty->RemoveChildrenToPool();
    // The first month begins with the novice's week.
    if (Calendar().totalSignInDays < month) {
        for (const TableNoviceSignIn& row : DataCache::GetTable<TableNoviceSignIn>()) add(row);
    }
    const auto& daily = DataCache::GetTable<TableDailySignIn>();
    // Starts where the novice's rows ended. After seven of them, i begins at 7 and the first daily
    // row added is that of day 8; without them it begins at 0.
    for (size_t i = _listThirty->ChildCount(); i < daily.size(); ++i) add(daily[i]);
}

void SignInPop::UpdateButtonStatus() {
    const bool able = Calendar().SignInAble();
    GetController("btn")->SetIndex(able);
    // The wait runs to the day after the last sign-in and is shown only while signing is not
    // possible.
    const TimeSpan wait = TimeUtil::GetNextDay(Calendar().lastSignInTime) - DateTime::Now();
    Child<gui::Button>("btn_signin")
        ->SetTitle(able ? BLocalization::Local("08_signin_SignInPop_title")
                        : NumberFormatter::ConvertTimeToString(wait));
}

void SignInPop::OnSignIn() {
    const int day = Calendar().signInDays;
    // In the first month the window closes after the seventh day, when the novice's week is done.
    // Later it closes when the count is back at 0, where no cell would be left to tick.
    const bool calendarFull = day == (Calendar().totalSignInDays < month ? week : 0);
    if (calendarFull) return CloseSelf();
    // The cells are refilled before the tick plays, since the monthly list returns its old cells
    // to the pool.
    ResetPop();
    PlayFillAmountAni();
}

void SignInPop::PlayFillAmountAni() {
    const gui::List* list = Calendar().isNovice ? _listSeven : _listThirty;
    // The day just signed is the last one counted, so its index is one less.
    if (auto* cell = list->ChildAt<SignInCell>(Calendar().signInDays - 1)) cell->PlayFillAni();
}
