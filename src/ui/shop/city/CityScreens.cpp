/*
 * Fills the village's top bar, its output cells and the text of its speed-or-queue question. The
 * bar numbers its labels as it is set up, and the number picks what each one shows.
 */
#include "ui/shop/city/CityScreens.h"

#include "app/Screen.h"

void LabelCityInfo::OnConstruct() {
    Child("btn_add")->OnClick(
        this, [] { UIManager::I().ShowUI(UIId::SpeedUpOrAddQueuePop, SpeedUpOrAddQueuePop::PopType::AddQueue); });
}

// Types count from 1 and pages from 0, so type 4 shows page 3.
void LabelCityInfo::SetInfo(int type) { GetController("type")->SetIndex(type - 1); }

void MainCityUITop::OnInit(UIWindow*) {
    Child("btn_set")->OnClick(this, [] { UIManager::I().ShowUI(UIId::SettingUI); });
    Child("btn_change")->OnClick(this, [] {
        UIManager::I().ShowUI(UIId::Main, UIParam::FormatMainUIParam(UIId::MainCityUI));
    });
    // The numbers follow the order in which FindAll returns the labels, so moving a label in the
    // layout can change its type.
    int type = 0;
    for (LabelCityInfo* label : FindAll<LabelCityInfo>()) label->SetInfo(++type);
}

void CityOutPutCell::SetInfo(std::string_view desc, std::string_view cur, std::string_view next) {
    Child<gui::Text>("txt_desc")->SetText(UICommonFunc::TextOf(desc));
    Child<gui::Text>("txt_cur")->SetText(UICommonFunc::TextOf(cur));
    Child<gui::Text>("txt_next")->SetText(UICommonFunc::TextOf(next));
}

void SpeedUpOrAddQueuePop::OnShown() {
    Child<gui::Text>("txt_desc")->SetKey(ParamOr<PopType>() == PopType::Speed ? "City_AskSpeed" : "City_AskQueue");
}
