#pragma once

#include <vector>

#include "ui/character/artifacts/ArtifactShelf.h"
#include "ui/main/IMainUITabPage.h"

// The offer of the next artifact. Which one it is stays a surprise.
class GetNewArtifactNode : public gui::Component {
public:
    void UpdateInfo();

    gui::Button* BtnFind = nullptr;

private:
    void OnConstruct() override;
};

// The chosen artifact, with the levels that the step's share of the player's relics would buy.
class ArtifactInfoNode : public ArtifactCard {
public:
    void UpdateInfo(const CalcArtifact& artifact);

private:
    enum class BtnState { NoCash, Upgrade, Max };

    void OnConstruct() override;
    void RefreshAutoBtn(const CalcArtifact& artifact);

    int curArtifactId = 0;
    BigNumber actuallyAddLevel;
};

// The artifact tab.
class ArtifactNode : public IMainUITabPage {
public:
    MainUITabType PageType() const override { return MainUITabType::Artifact; }
    MainUIInnerPage InnerPageType() const override { return MainUIInnerPage::Artifact; }

    void ShowUp(const JumpToShopInfo*) override;
    void HideDown() override;
    void OnHide() override { HideDown(); }
    void HideGuideArrows() override;
    void OnLanguageChange() override { RefreshByListChange(); }

private:
    void OnConstruct() override;
    void ListenToEvents();
    void OnListChange(int artifactId);
    void OnWinClose(UIId window);

    void RefreshCurrentData();
    void SetDefaultArtifactList();
    void RefreshByListChange();
    void RefreshOffers();
    void RefreshHeader();
    void RefreshLevelBtn();
    void RefreshGuideArrow();
    void SetSmelterTipState(bool marked);

    ArtifactShelf* listArtifact = nullptr;
    GetNewArtifactNode* findNode = nullptr;
    // The order holds while the tab is open, and a newcomer goes first.
    std::vector<int> currentDatas;
    int CurShowInfoId = 0;
    int CurArtifactNum = 0;  // on the shelf, which waits for a newcomer's reveal to close
    bool smelterTipState = false;
};
