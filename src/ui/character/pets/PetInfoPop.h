#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Component.h"

class CalcPet;
class SpineView;

// The way to the next level at which a resting pet gives more.
class PetBoostBar : public gui::Component {
public:
    void SetInfo(int lv, float percent, int curLv);
};

// The pet itself, which shows another of its moves at every tap.
class PetSpineNode : public gui::Component {
public:
    void OnShow(const CalcPet& pet);
    void OnHide();

private:
    void OnConstruct() override;
    void PlayNextAction();

    SpineView* spineNode = nullptr;
    size_t actionIndex = 0;
};

// What the pet gives while it fights, beside what it gives while it rests.
class PetCompareNode : public gui::Component {
public:
    void OnShow(const CalcPet& pet);
    void PlayAction();

private:
    void ShowColumn(const CalcPet& pet, bool inUse);
};

// Opened with a pet's id.
class PetInfoPop : public PopWindow {
public:
    void CloseSelf() override;

private:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override { petSpineNode->OnHide(); }
    void OnClickUse();
    void OnPetSetToFight();

    PetSpineNode* petSpineNode = nullptr;
    PetCompareNode* petCompareNode = nullptr;
    int petId = 0;
};
