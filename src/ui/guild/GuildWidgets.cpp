/*
 * Holds the small parts that the guild's windows share: the rank badge, the emblem with its
 * picker, a stepper through values and a button with a cooldown. Each keeps its own state and
 * redraws itself when that changes, so a caller only sets a value or reads it back.
 */
#include "ui/guild/GuildWidgets.h"

#include <algorithm>
#include <array>

#include "app/Screen.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

// The order is that of the controller's pages, and JobIndex and JobAt both follow it.
constexpr std::array jobs{UnionPosition::Normal, UnionPosition::Elite, UnionPosition::Vice_president,
                          UnionPosition::President};

}  // namespace

int JobIndex(UnionPosition position) {
    const auto found = std::ranges::find(jobs, position);
    // A rank outside the array, such as None, falls back to page 0.
    return found == jobs.end() ? 0 : int(found - jobs.begin());
}

// An index outside the array throws.
UnionPosition JobAt(int index) { return jobs.at(index); }

void JobTag::Show(UnionPosition position) {
    SetTitle(UICommonFunc::GetUnionJobString(position));
    GetController("job")->SetIndex(JobIndex(position));
}

void SociatyIcon::OnConstruct() { Child("icon")->OnClick(this, &SociatyIcon::OpenPicker); }

void SociatyIcon::SetIcon(int id) {
    const auto* row = DataCache::GetById<TableSociatyHead>(id);
    if (!row) return SetDefault();
    curHeadId = row->Id;
    Child<gui::Button>("icon")->SetIcon(row->Icon);
}

void SociatyIcon::SetDefault() {
    // The id comes from the same table that SetIcon searches, so the two do not keep calling each
    // other. An empty table leaves the emblem unchanged.
    if (const auto& emblems = DataCache::GetTable<TableSociatyHead>(); !emblems.empty()) SetIcon(emblems.front().Id);
}

void SociatyIcon::OpenPicker() {
    UIManager::I().ShowUI(UIId::SociatyHeadPop, curHeadId, [this](const std::any& answer) {
        if (const int* chosen = std::any_cast<int>(&answer)) SetIcon(*chosen);
    });
}

void Label_Rule::OnConstruct() {
    Child("btn_add")->OnClick(this, [this] { SetIndex(index + 1); });
    Child("btn_sub")->OnClick(this, [this] { SetIndex(index - 1); });
}

void Label_Rule::SetData(std::vector<int> datas, std::string format, std::string index0F) {
    values = std::move(datas);
    valueFormat = std::move(format);
    index0Format = std::move(index0F);
    SetIndex(0);
}

void Label_Rule::SetIndex(int to) {
    if (values.empty()) return;
    const int last = int(values.size()) - 1;
    // Wraps at both ends: with four values, 4 becomes 0 and -1 becomes 3.
    index = to > last ? 0 : to < 0 ? last : to;
    UpdateValue();
}

// A missing value gives an index one past the last, which SetIndex wraps to 0.
void Label_Rule::SetValue(int value) { SetIndex(int(std::ranges::find(values, value) - values.begin())); }

void Label_Rule::UpdateValue() {
    const std::string& key = index == 0 && !index0Format.empty() ? index0Format : valueFormat;
    Child<gui::Text>("txt_value")
        ->SetText(key.empty() ? std::to_string(GetValue()) : BLocalization::Local(key, GetValue()));
}

void BtnCooldown::OnConstruct() {
    SetTitleKey(data);
    timer = TimerNodeController(TitleText());
}

void BtnCooldown::Rest(double seconds) {
    timer.SetEndTime(DateTime::Now().AddSeconds(seconds));
    // Disables the button at once instead of at the next frame.
    Update(0);
}

void BtnCooldown::Update(float) {
    timer.Update();
    // Has to run before SetEnabled, as the title is restored only while the button is still
    // disabled.
    if (timer.IsOver() && !Enabled()) SetTitleKey(data);
    SetEnabled(timer.IsOver());
}
