#include "app/popups/CommonPop.h"

#include "app/Screen.h"
#include "app/popups/GainCard.h"
#include "tables/MusicLogic.h"

void CommonPop::OnInit() {
    SetSortingOrder(SortingOrder() + 10);
    ContentPane()->OnClick(this, [this] {
        if (TapIsMeant()) Dismiss(false);
    });
}

void CommonPop::OnShown() {
    const auto gain = ParamOr<DataMsgInfo>();
    const auto card = GainCard::Of(gain);
    callBackData = gain;
    dismissed = !card;
    ContentPane()->SetVisible(card.has_value());
    if (!card) return CloseSelf();

    Child<gui::Image>("icon")->SetSource(card->icon);
    Child<gui::Text>("txt_name")->SetText(card->name);
    Child<gui::Text>("txt_desc")->SetText(card->description);
    GetController("color")->SetIndex(card->color);

    // A function opens in the middle of a fight, when the player is tapping away and would never see it: the notice
    // takes none of those taps, which reach the battle and the buttons beneath as if it were not there. It is the one
    // notice that takes no tap.
    const bool newFunction = gain.proType == PropertyType::FuncOpen;
    GetController("type")->SetIndex(newFunction);
    ContentPane()->SetTouchable(!newFunction);
    openTime = newFunction ? OPENTIME - 1 : OPENTIME;
    // Its seconds count from now, so that it closes when its fuse has burnt down.
    RestartSeconds();
    GetTransition("pop1")->Play(this, [] { MusicLogic::PlayMusicBountd(MusicType::GetItem); });
    if (!newFunction) GetTransition("fuse")->Play();
}

void CommonPop::UpdatePerSecond() {
    if (--openTime <= 0) Dismiss(true);
}

void CommonPop::Dismiss(bool byItself) {
    if (std::exchange(dismissed, true)) return;
    GetTransition("pop1")->Finish();
    GetTransition("fuse")->Stop();
    GoBy(GetTransition("pop3"), byItself);
}

void CommonPop::OnHideEnd() { BEventMgr::I().dispatchEvent(UIEvent::HideCommonPop); }
