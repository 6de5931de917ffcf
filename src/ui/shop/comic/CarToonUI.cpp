/*
 * Plays a comic of three pages, panel after panel. The window starts a page and hands it a
 * callback; the page steps through its transitions, each with a handler that leads to the next
 * stage, and calls back after the last one. The window then turns the page or sets its ended
 * state. InitCells must run before a page can play. Both buttons leave through OnSkip, which goes
 * on to the main window only for the opening story.
 */
#include "ui/shop/comic/CarToonUI.h"

#include "app/Screen.h"
#include "online/services/Analytics.h"

void CarToonPageDetail::InitCells(CarToonPageType type) {
    startStr = Format("page{0}_n", static_cast<int>(type) + 1);
    for (int step = 1; step <= MaxAniCount; ++step) {
        if (gui::Transition* transition = FindTransition(Format("step_{0}", step))) {
            // The two lists grow together, so one index serves a step and its reading. A missing
            // reading is stored as null; leaving it out would give later pauses to the wrong
            // panels.
            transitions.push_back(transition);
            readings.push_back(FindTransition(Format("read_{0}", step)));
        }
    }
    OnClick(this, &CarToonPageDetail::OnUpdateAni);
    OnHide();
}

void CarToonPageDetail::Play(std::function<void()> onEnd) {
    callBack0 = std::move(onEnd);
    PlayAni(0);
}

void CarToonPageDetail::OnHide() {
    for (gui::Widget* panel : FindAll(startStr)) panel->SetVisible(false);
}

void CarToonPageDetail::PlayAni(size_t index) {
    curAniIndex = index;
    // An index equal to the size means the last panel is done, and a page without steps ends at
    // once. Panels count from 1: on the first page, index 0 shows page1_n1.
    if (index == transitions.size()) return callBack0();
    Child(startStr + std::to_string(index + 1))->SetVisible(true);
    transitions[index]->Play(this, &CarToonPageDetail::Read);
}

void CarToonPageDetail::Read() {
    gui::Transition* reading = readings[curAniIndex];
    if (!reading) return NextAni();
    reading->Play(this, &CarToonPageDetail::NextAni);
}

// One change a press: a panel that was hurried in is read before the next one comes.
void CarToonPageDetail::OnUpdateAni() {
    // Once the page has ended, the index equals the size of the lists, so a late press must stop
    // here before it reads past their end.
    if (curAniIndex >= transitions.size()) return;
    gui::Transition* reading = readings[curAniIndex];
    if (transitions[curAniIndex]->Playing()) return transitions[curAniIndex]->Finish(true);
    if (reading && reading->Playing()) reading->Finish(true);
}

void CarToonUI::OnInit() {
    AddButtonEvent("btn_skip", &CarToonUI::OnSkip);
    AddButtonEvent("btn_start", &CarToonUI::OnSkip);
    for (int i = 0; i < std::ssize(pages); ++i) {
        pages[i] = Child<CarToonPageDetail>(Format("page{0}", i + 1));
        pages[i]->InitCells(static_cast<CarToonPageType>(i));
    }
}

void CarToonUI::OnShown() {
    isOpenGame = ParamOr<bool>();
    if (isOpenGame) FireBaseSDK::I().LogEvent(RecordEvent::ShowCarToon);
    GetController("ended")->SetIndex(0);
    PlayAni(CarToonPageType::First);
}

void CarToonUI::OnHideEnd() {
    // Panels stay visible once they have come in, so they are hidden here for the next showing to
    // begin with empty pages.
    for (CarToonPageDetail* page : pages) page->OnHide();
    if (isOpenGame) FireBaseSDK::I().LogEvent(RecordEvent::HideCarToon);
}

void CarToonUI::PlayAni(CarToonPageType type) {
    curCarToonType = type;
    const int index = static_cast<int>(type);
    Child("btn_skip")->SetVisible(type != CarToonPageType::First);
    GetController("page")->SetIndex(index);
    pages[index]->Play([this] { OnNextAni(); });
}

void CarToonUI::OnNextAni() {
    if (curCarToonType == CarToonPageType::Third) return GetController("ended")->SetIndex(1);
    PlayAni(static_cast<CarToonPageType>(static_cast<int>(curCarToonType) + 1));
}

void CarToonUI::OnSkip() {
    CloseSelf();
    if (!isOpenGame) return;
    UIManager::I().PlayShade();
    UIManager::I().ShowUI(UIId::Main, UIParam::FormatMainUIParam(UIId::None));
}
