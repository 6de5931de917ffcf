#pragma once

#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "ui/main/IMainUITabPage.h"

class CalcPet;
class CalcPetEgg;

// One pet of the list. A tap opens its window.
class PetCell : public gui::Button {
public:
    void RefreshData(const CalcPet& pet);
    void UpdatePetState();

    int PetId() const { return petId; }
    gui::Widget* GuideFrame() const { return Child("guide_frame"); }

private:
    void OnConstruct() override;

    int petId = 0;
};

// The nest: the eggs that wait, and the time until the next.
class PetDescNode : public Listening<gui::Component> {
public:
    void OnShow();
    void OnHide();
    void OnLanguageChange();
    void UpdateEggTime();
    void RefreshGuideArrow();

private:
    void OnConstruct() override;
    void RefreshEggs();
    void RefreshEggImageFill(float grown);
    // How long the egg on its way takes in all.
    int WaitSeconds() const;

    gui::Button* btnEgg = nullptr;
    std::vector<gui::Component*> eggs;
    const CalcPetEgg* eggInfo = nullptr;  // only while the page is shown
};

// The pet tab: the nest above the pets that have hatched from it.
class PetNode : public IMainUITabPage {
public:
    MainUITabType PageType() const override { return MainUITabType::Pet; }
    MainUIInnerPage InnerPageType() const override { return MainUIInnerPage::Pet; }

    void ShowUp(const JumpToShopInfo*) override;
    void HideDown() override;
    void OnHide() override { HideDown(); }
    void UpdatePerSecond() override { eggNode->UpdateEggTime(); }
    void OnLanguageChange() override;
    void HideGuideArrows() override;

private:
    void OnConstruct() override;
    void RefreshNodes();
    void RefreshAttack();
    void RefreshGuideArrow();
    void OnPetSetToFight(const std::any& payload);
    void OnPetChange(const std::vector<int>& petIds);
    PetCell* FindCell(int petId) const;

    gui::List* list = nullptr;
    PetDescNode* eggNode = nullptr;
};
