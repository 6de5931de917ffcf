#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"

class CalcArtifact;

// An artifact on a shelf, or the door to the smelter.
class ArtifactCell : public gui::Button {
public:
    static constexpr int SmelterId = 0;

    void SetArtifact(int id);
    void RefreshInfo();
    void SetTipState(bool marked);
    void PlayUpgradeAni();
    bool IsNormalCell() const { return CurArtifactId != SmelterId; }

    int CurArtifactId = SmelterId;
};

// An artifact's name, in the colour of its quality, and its two bonuses.
class ArtifactCard : public gui::Component {
public:
    // The bonuses at `level`, and what `addLevels` more would add to them.
    void Describe(const CalcArtifact& artifact, const BigNumber& level, const BigNumber& addLevels = 0);
};

// A grid of artifacts whose child "detail" unfolds under the row of the chosen one. Children that the package puts
// before the detail stay above the grid.
class ArtifactShelf : public gui::List {
public:
    // Nothing is chosen afterwards.
    void SetArtifacts(const std::vector<int>& ids);
    // One that is not on the shelf folds the detail away.
    void Choose(int artifactId);
    // Null while the detail is folded away.
    const CalcArtifact* Chosen() const;

    ArtifactCell* Cell(int artifactId) const;
    const std::vector<ArtifactCell*>& Cells() const { return cells; }
    template <class T>
    T* Detail() const {
        return static_cast<T*>(detail);
    }

    engine::Signal<> chosenChanged, smelterClicked;

private:
    void OnConstruct() override;
    void OnCellClick(int index);
    void Unfold(int cellIndex);
    void HideInfoNode();

    std::vector<ArtifactCell*> cells;
    gui::Component* detail = nullptr;
    ArtifactCell* chosen = nullptr;
    int firstCell = 0;
};
