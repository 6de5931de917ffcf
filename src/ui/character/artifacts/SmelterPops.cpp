/*
 * Runs the windows through which an artifact is melted down into relics and later forged again.
 * The recover window sends the request and closes when the matching event comes back. The smelter
 * window lists the melted artifacts on an ArtifactShelf, fills the shelf's detail whenever
 * chosenChanged is emitted, and reads the list anew after an unlock or when the animation window
 * closes. The animation window plays either direction and, for a reforging, announces the artifact
 * at an event inside the animation.
 */
#include <algorithm>

#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/SpineView.h"
#include "config/CalcUtil.h"
#include "core/SpineFactory.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/artifacts/ArtifactShelf.h"

namespace {

void OpenHelp() { UIManager::I().ShowUI(UIId::ArtifactSmelterInfoPop); }

// Offers to melt an artifact down, for diamonds, into the relics spent on it. Opened with its id.
class ArtifactRecoverPop : public PopWindow {
    void OnInit() override {
        AddButtonEvent("btn_tips", [] { OpenHelp(); });
        // The id is read at the press, not when the button is wired, because OnShown sets it
        // later.
        AddButtonEvent("btn_recover", [this] { ActionUtil::ArtifactRecover(curArtifactId); });
    }

    void OnShown() override {
        Calculation& model = Calculation::I();
        curArtifactId = ParamOr<int>();
        const CalcArtifact* artifact = model.GetArtifact(curArtifactId);
        // Without an artifact there is nothing to describe, and the lines below would read through
        // null.
        if (!artifact) return CloseSelf();

        auto* card = Child<ArtifactCard>("card");
        card->Describe(*artifact, artifact->currentLevel);
        card->Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", artifact->currentLevel.MinifyFormat()));
        Child<gui::Image>("artifact")->SetSource(artifact->tableCfg->Icon);
        Child<gui::Text>("txt_return")->SetText("+" + model.GetArtifactRecoverPoint(curArtifactId).MinifyFormat());
        // An artifact that took 250 of 1000 relics has a share of 0.25, shown as a percentage.
        const BigNumber share = artifact->relicsCost / model.Artifacts.TotalRelicsCost;
        Child<gui::Text>("txt_proportion")
            ->SetText(BLocalization::Local("03_main_artifact_ArtifactRecoverPop_desc2", share.ToPercent()));

        // One value feeds the sentence, the button's page and the button's price, so the three
        // agree.
        const int cost = CalcUtil::I().ArtifactRecoverCost;
        // The artifact's name keeps the colour of its quality inside the sentence.
        Child<gui::Text>("txt_desc")
            ->SetText(BLocalization::Local(
                "03_main_artifact_recover_pop_desc", cost, card->Child<gui::Text>("txt_name")->GetColor().ToHex(),
                artifact->tableCfg->Name(), model.GetArtifactRecoverPoint(curArtifactId).MinifyFormat()));
        // Exactly enough counts as enough: a cost of 100 with 100 diamonds in hand selects page 1.
        GetController("btn")->SetIndex(model.CurrentCacheDiamond() >= cost);
        Child<gui::Label>("btn_recover")->SetTitle(std::to_string(cost));
        Child<gui::Label>("label_diamond")->SetTitle(model.CurrentCacheDiamond().MinifyFormat());
        // The press itself leaves the window open; it closes when this event arrives.
        Listen(UserEvent::ArtifactRecover, OnSuccess([this](auto&) { CloseSelf(); }));
    }

    int curArtifactId = 0;
};

// What has been melted down waits here to be forged anew, at the price of a new artifact.
class ArtifactSmelterPop : public PopWindow {
    // These names have to match the spine resources. The handlers below also compare against them
    // to tell which state the door is in.
    static constexpr std::string_view SPINE_RES = "animate/smelter/lu", SpinePointRes = "animate/smelter/papaw";
    static constexpr std::string_view AniPoint = "animation";
    static constexpr std::string_view ANI_OPEN = "open", ANI_OPEN_IDLE = "idle_open";
    static constexpr std::string_view ANI_CLOSE = "close", ANI_CLOSE_IDLE = "idle_close";

    void OnInit() override {
        listArtifact = Child<ArtifactShelf>("list");
        furnace = Child<SpineView>("spine_node");
        glow = Child<SpineView>("spine_point");
        listArtifact->chosenChanged.Connect(this, &ArtifactSmelterPop::ShowArtifactInfo);
        // A swing plays once and then hands over to the looping idle of the same state. The idle
        // names match neither test, so a finished idle starts nothing new.
        furnace->completed.Connect(this, [this](const std::string& name) {
            if (name == ANI_OPEN) furnace->Play(ANI_OPEN_IDLE, true);
            if (name == ANI_CLOSE) furnace->Play(ANI_CLOSE_IDLE, true);
        });
        AddButtonEvent("btn_tips", [] { OpenHelp(); });
        AddButtonEvent("btn_spine", [this] {
            const std::string playing = furnace->Skeleton()->AnimationName();
            // A press during a swing is ignored. At rest the door goes to its other state: a
            // closed one passes true and opens, an open one passes false and closes.
            if (playing == ANI_OPEN_IDLE || playing == ANI_CLOSE_IDLE) SwingDoor(playing == ANI_CLOSE_IDLE);
        });
        AddButtonEvent("detail/btn_reopen", [this] {
            // Nothing is chosen while the smelter is empty, and the press then does nothing.
            if (const CalcArtifact* chosen = listArtifact->Chosen()) ActionUtil::ArtifactReOpen(chosen->artifactID);
        });
    }

    void OnShown() override {
        RefreshList();
        listArtifact->ScrollToStart();
        glow->Show(SpinePointRes, AniPoint);
        // Starts transparent, so that the fade begun by SwingDoor(true) is seen.
        glow->SetAlpha(0);
        SwingDoor(true);
        Listen(UserEvent::ArtifactUnlock, &ArtifactSmelterPop::RefreshList);
        Listen(UIEvent::WinClose, [this](UIId closed) {
            if (closed == UIId::ArtifactSmelterAniPop) RefreshList();
        });
    }

    void OnHideEnd() override {
        furnace->Clear();
        glow->Clear();
    }

    void SwingDoor(bool open) {
        // Not looped, so that it completes and the handler in OnInit can move on to the idle
        // animation.
        furnace->Show(SPINE_RES, open ? ANI_OPEN : ANI_CLOSE, false);
        glow->TweenFade(open ? 1 : 0, 0.5f);
    }

    void RefreshList() {
        const Calculation& model = Calculation::I();
        std::vector<int> waiting = model.Artifacts.GetArtifactUnChooseList();
        // Highest id first: 3, 12 and 7 are shown as 12, 7, 3, and 12 becomes the chosen one.
        std::ranges::sort(waiting, std::greater{});
        Child<gui::Label>("label_point")->SetTitle(model.CurrentCacheArtifactPoint().MinifyFormat());
        Child("txt_empty")->SetVisible(waiting.empty());
        listArtifact->SetArtifacts(waiting);
        // SetArtifacts drops the choice, so it is made again after it, and the signal from Choose
        // fills the detail. For an empty list there is no choice, and the detail stays hidden.
        if (!waiting.empty()) listArtifact->Choose(waiting.front());
    }

    void ShowArtifactInfo() {
        const CalcArtifact* chosen = listArtifact->Chosen();
        // The signal also comes when the detail folds away, and then there is nothing to fill in.
        if (!chosen) return;
        const Calculation& model = Calculation::I();
        // The cast is unchecked: the package has to build the shelf's detail as an ArtifactCard.
        auto* infoNode = listArtifact->Detail<ArtifactCard>();
        // Described as it is at level 1, whatever its current level says.
        infoNode->Describe(*chosen, 1);
        infoNode->GetController("btn")->SetIndex(model.CurrentCacheArtifactPoint() >= model.NextArtifactCost());
        infoNode->Child<gui::Label>("btn_reopen")->SetTitle(model.NextArtifactCost().MinifyFormat());
    }

    ArtifactShelf* listArtifact = nullptr;
    SpineView* furnace = nullptr;
    SpineView* glow = nullptr;
};

class ArtifactSmelterInfoPop : public PopWindow {
    void OnInit() override {
        AddButtonEvent("btn_ok", [this] { CloseSelf(); });
    }
};

// An artifact goes into the fire, or comes out of it. The window closes itself.
class ArtifactSmelterAniPop : public UIWindow {
    static constexpr std::string_view SPINE_RECOVER = "animate/artifact_recover/lu2";
    static constexpr std::string_view SPINE_REOPEN = "animate/wakeup/wakeup";

    void OnInit() override {
        _spineNode = Child<SpineView>("node");
        _spineNode->completed.Connect(this, [this] { CloseSelf(); });
        _spineNode->eventFired.Connect(this, [this](const std::string& event) {
            // Exchanging toReveal for 0 announces the artifact once, even if the event fires
            // again. For a melting it is 0 from the start, so nothing is announced.
            if (event == "result" && toReveal)
                PlayerUtil::I().PushMessage(PropertyType::GetNewArtifact, 0, std::exchange(toReveal, 0));
        });
    }

    void OnShown() override {
        const auto [artifactId, aniType] = ParamOr<ArtifactSmelterAniPopParam>();
        const auto* row = DataCache::GetById<TableArtifact>(artifactId);
        if (!row) return CloseSelf();

        const std::string quality = std::to_string(row->Quality);
        // Set before the animation starts, because the event handler reads it.
        toReveal = aniType == SmelterAniType::ReOpen ? artifactId : 0;
        if (toReveal) {
            // The quality picks the animation by name: quality 3 plays "3" here and "action3" in
            // the other branch.
            _spineNode->Show(SPINE_REOPEN, quality, false);
        } else {
            // The artifact's own icon is put into the slot. Only the last part of its path is
            // kept, so "ui/icons/sword" becomes "artifact_icon/sword". A path without a slash is
            // kept whole, since npos + 1 is 0.
            SpineFactory::ChangeSlot(_spineNode->Show(SPINE_RECOVER, "action" + quality, false), "icon_artifact_2",
                                     "artifact_icon/" + row->Icon.substr(row->Icon.rfind('/') + 1));
        }
    }

    bool TouchBack() override { return false; }
    void OnHideEnd() override { _spineNode->Clear(); }

    SpineView* _spineNode = nullptr;
    int toReveal = 0;
};

}  // namespace

// The window classes are local to this file, so other code reaches them through the ids bound
// here. A new window needs its own entry.
void RegisterSmelterScreens() {
    FGUIConfig::AddWindow<ArtifactRecoverPop>(UIId::ArtifactRecoverPop, "03_main", "ArtifactRecoverPop");
    FGUIConfig::AddWindow<ArtifactSmelterPop>(UIId::ArtifactSmelterPop, "03_main", "ArtifactSmelterPop");
    FGUIConfig::AddWindow<ArtifactSmelterInfoPop>(UIId::ArtifactSmelterInfoPop, "03_main", "ArtifactSmelterInfoPop");
    FGUIConfig::AddNotice<ArtifactSmelterAniPop>(UIId::ArtifactSmelterAniPop, "03_main", "ArtifactSmelterAniPop");
}
