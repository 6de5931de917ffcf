/*
 * Fills a grid of artifact cells and moves one shared detail child under the row of the chosen
 * cell. SetArtifacts has to come first, since it builds the cells that Choose, Cell and the clicks
 * search. A press goes through OnCellClick to Choose, which marks the cell, unfolds or folds the
 * detail and then emits chosenChanged; filling the detail is left to whoever listens. Artifact
 * data is looked up by id in Calculation when it is needed.
 */
#include "ui/character/artifacts/ArtifactShelf.h"

#include <algorithm>

#include "app/Screen.h"
#include "app/ui/ArtifactTexts.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifact.h"
#include "tables/HeroTables.h"

void ArtifactCell::SetArtifact(int id) {
    CurArtifactId = id;
    // Page 1 is for the smelter, page 0 for an artifact.
    GetController("type")->SetIndex(!IsNormalCell());
    // A reused cell may still be selected or marked from the artifact it showed before.
    SetSelected(false);
    SetTipState(false);
    RefreshInfo();
}

void ArtifactCell::RefreshInfo() {
    const CalcArtifact* artifact = Calculation::I().GetArtifact(CurArtifactId);
    const bool switchedOff =
        artifact && artifact->spBonusType == BonusType::AutoLevelUp && !Calculation::I().AutoLevelUpOpened();
    GetController("switch")->SetIndex(switchedOff);
    if (!artifact) return SetTitleKey("03_main_artifact_smelter");

    SetIcon(artifact->tableCfg->Icon);
    // Level 0 is written as 1.
    SetTitle(artifact->AtMaxLevel() ? BLocalization::Local("03_main_artifact_cellMax")
                                    : BLocalization::Local("03_main_artifact_cellLv",
                                                           BigNumber::Max(artifact->currentLevel, 1).MinifyFormat()));
}

void ArtifactCell::SetTipState(bool marked) { GetController("tip")->SetIndex(marked); }

void ArtifactCell::PlayUpgradeAni() { GetTransition("t1")->Play(); }

void ArtifactCard::Describe(const CalcArtifact& artifact, const BigNumber& level, const BigNumber& addLevels) {
    const TableArtifact& row = *artifact.tableCfg;
    GetController("color")->SetIndex(row.Quality - 1);
    Child<gui::Text>("txt_name")->SetText(row.Name());

    const auto [damage, special] = ArtifactTexts::Of(artifact, level, addLevels);
    Child<gui::Text>("txt_desc1")->SetText(damage);
    Child<gui::Text>("txt_desc2")->SetText(special);
}

void ArtifactShelf::OnConstruct() {
    detail = Child<gui::Component>("detail");
    firstCell = ChildIndex(detail);
    SetItemKey(*detail, Kind(1, 0));
    OnItemClick(this, &ArtifactShelf::OnCellClick);
}

void ArtifactShelf::SetArtifacts(const std::vector<int>& ids) {
    chosen = nullptr;
    detail->GetTransition("close")->Stop();
    detail->SetVisible(false);
    while (cells.size() > ids.size()) {
        RemoveChildToPool(cells.back());
        cells.pop_back();
    }
    while (cells.size() < ids.size()) cells.push_back(AddItemFromPool<ArtifactCell>(ids[cells.size()]));
    for (size_t i = 0; i < ids.size(); ++i) {
        cells[i]->SetArtifact(ids[i]);
        // Cells that were kept still carry the key of their former artifact.
        SetItemKey(*cells[i], ids[i]);
    }
    // With the detail last, cell i is child firstCell + i again.
    SetChildIndex(detail, ChildCount() - 1);
}

void ArtifactShelf::Choose(int artifactId) {
    chosen = artifactId == ArtifactCell::SmelterId ? nullptr : Cell(artifactId);
    for (ArtifactCell* cell : cells) cell->SetSelected(cell == chosen);
    if (chosen) {
        Unfold(static_cast<int>(std::ranges::find(cells, chosen) - cells.begin()));
    } else {
        HideInfoNode();
    }
    // Emitted even if the choice is the same as before, and after chosen is set, because listeners
    // read Chosen().
    chosenChanged.Emit();
}

void ArtifactShelf::HideInfoNode() {
    if (!detail->Visible()) return;
    detail->GetTransition("open")->Stop();
    detail->GetTransition("close")->Play(this, [this] { detail->SetVisible(false); });
}

// With cells 100 wide, a gap of 10 and a detail of 430, (430 + 10 + 1) / 110 gives 4 columns. The
// extra 1 makes up for widths that were rounded.
void ArtifactShelf::Unfold(int cellIndex) {
    // The detail is as wide as a full row.
    const int columns = static_cast<int>((detail->Width() + Gap().x + 1) / (chosen->Width() + Gap().x));
    // Of 7 cells in 4 columns, cell 5 gives (5 / 4 + 1) * 4 = 8, cut to 7 because the last row is
    // short.
    const int rowEnd = std::min((cellIndex / columns + 1) * columns, static_cast<int>(cells.size()));
    gui::Transition* open = detail->GetTransition("open");
    gui::Transition* close = detail->GetTransition("close");
    // The detail already stands under this row, so only its contents change, through
    // chosenChanged.
    if (detail->Visible() && !close->Playing() && ChildIndex(detail) == firstCell + rowEnd) return;

    close->Stop();
    SetChildIndex(detail, firstCell + rowEnd);
    detail->SetVisible(true);
    open->Play(this, [this] { ScrollToView(detail, true); });
}

void ArtifactShelf::OnCellClick(int index) {
    const auto* cell = ItemAt<ArtifactCell>(index);
    if (!cell) return;
    if (!cell->IsNormalCell()) return smelterClicked.Emit();
    // Pressing the chosen cell again passes 0, which Choose takes as no choice.
    Choose(cell == chosen ? 0 : cell->CurArtifactId);
}

const CalcArtifact* ArtifactShelf::Chosen() const {
    return chosen ? Calculation::I().GetArtifact(chosen->CurArtifactId) : nullptr;
}

ArtifactCell* ArtifactShelf::Cell(int artifactId) const {
    const auto found = std::ranges::find(cells, artifactId, &ArtifactCell::CurArtifactId);
    return found == cells.end() ? nullptr : *found;
}
