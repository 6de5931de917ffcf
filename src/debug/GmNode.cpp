/*
 * Lets a developer choose a command from a dropdown and give its argument, either typed or picked
 * from a second dropdown filled from the game tables. onCmdChanged is the centre: it files away
 * the text of the command being left, then sets up the inputs for the new one. Sending runs it
 * again, because a command can change what the lists should offer. The position in the command
 * dropdown is the index into cmds, so both must keep the same order.
 */
#include "debug/GmNode.h"

#include <set>

#include "actions/frame/ActionFrame.h"
#include "app/ui/UIManager.h"
#include "contracts/DebugPort.h"
#include "model/artifacts/CalcArtifact.h"
#include "model/characters/CalcHero.h"
#include "playerdata/comps/CompBase.h"
#include "tables/Tables.h"

using namespace action;

namespace {

using enum GmType;

constexpr std::pair<const char*, GmType> cmds[] = {
    {"Gold", AddGold},
    {"Diamonds", AddDiamond},
    {"Relics", AddArtifactPoint},
    {"Scrap", AddEquipCoin},
    {"Add artifact", AddArtifact},
    {"Add item", AddItem},
    {"Add equipment", AddEquip},
    {"Add pet", AddPet},
    {"Add suit", AddSuit},
    {"Hatch eggs", AddMuiltPetEggs},
    {"Skip stages", SkipStage},
    {"Clear gold", ResetGold},
    {"Test reminder", Notice},
    {"Reset daily tasks", ResetDailyTask},
    {"Lucky-bag count", AddLuckyBagNum},
    {"Reset today's drops", ResetEquipDrop},
    {"Empty the bag", ResetEquipBag},
    {"Player levels", PlayerUpgrade},
    {"Drop equipment", DropEquip},
    {"Add food", AddFood},
    {"Add favour", AddFavorXP},
    {"World-boss damage", HeroDamageScale},
    {"Reset world boss", ResetBossData},
    {"Reveal tastes", UnlockLikeHate},
    {"Boss next", BossImmediatly},
    {"Jump to scene", JumpTheme},
    {"Remove companion", RemoveHero},
    {"Add portrait", AddHeadPortrait},
    {"Talent points", AddTalentPoint},
    {"Clear relics", ResetArtifactPoint},
    {"Clear diamonds", ResetDiamond},
    {"Remove pet", RemovePet},
    {"Guild experience", AddUnionExp},
};

// Parallel lists: values[i] is the argument sent when labels[i] is picked.
struct PickList {
    std::vector<std::string> labels, values;
};

// Collects the rows that the filter accepts, labelled by key and by Name(), or by Title() where
// the row type has no Name(). The row's key becomes the argument.
template <class Row>
PickList Pick(auto offered) {
    PickList list;
    for (const Row& row : DataCache::GetTable<Row>()) {
        if (!offered(row)) continue;
        if constexpr (requires { row.Name(); }) {
            list.labels.push_back(Format("{0} ({1})", row.Key(), row.Name()));
        } else {
            list.labels.push_back(Format("{0} ({1})", row.Key(), row.Title()));
        }
        list.values.push_back(std::to_string(row.Key()));
    }
    // With no row left, a single "(none)" entry with the value "0" keeps the dropdown from being
    // empty.
    return list.labels.empty() ? PickList{{"(none)"}, {"0"}} : list;
}

// Gives the choices for commands whose argument is a table key. No value means that the argument
// is typed, if there is one; that differs from a list holding only "(none)".
std::optional<PickList> PickListOf(GmType cmd) {
    const auto all = [](const auto&) { return true; };
    // Lives outside the switch so that the JumpTheme filter can remember scenes across rows.
    std::set<int> scenes;
    switch (cmd) {
        case AddArtifact:
            return Pick<TableArtifact>([](const auto& row) { return !Model().GetArtifact(row.Key())->IsUnlocked(); });
        case AddItem: return Pick<TableItem>([](const auto& row) { return row.StorageAble == 1; });
        case Notice: return Pick<TableNotification>(all);
        case AddEquip: return Pick<TableEquipment>(all);
        case AddSuit: return Pick<TableSuit>(all);
        case AddPet: return Pick<TablePet>(all);
        case AddFood: return Pick<TableFood>(all);
        case AddFavorXP: return Pick<TableHero>([](const auto& row) { return Model().GetHeroInfo(row.ID); });
        case RemovePet: return Pick<TablePet>([](const auto& row) { return Model().GetPet(row.Key()); });
        case JumpTheme:
            // insert().second is true only for a scene's first appearance, so non-activity themes
            // with scenes 3, 3, 5 give two entries: the first and the third.
            return Pick<TableTheme>(
                [&](const auto& row) { return row.IsActivity == 0 && scenes.insert(row.Scene).second; });
        case RemoveHero:
            return Pick<TableHero>([](const auto& row) {
                return Model().GetHeroInfo(row.ID) && Model().GetHeroInfo(row.ID)->IsUnlocked();
            });
        case AddHeadPortrait:
            return Pick<TableHeadPortrait>([](const auto& row) {
                // Offers just the portraits that the save does not hold yet.
                return !RecordLists::FindBy(Saved<CompBase>().HeadPortraitList, &HeadPortraitInfo::Id, row.Key());
            });
        default: return std::nullopt;
    }
}

// For these commands the text box is hidden.
bool TakesNothing(GmType cmd) {
    return cmd == ResetGold || cmd == DropEquip || cmd == ResetBossData || cmd == BossImmediatly ||
           cmd == ResetArtifactPoint || cmd == ResetDiamond;
}

// A number of levels or stages, where a large amount typed before is surely a slip.
bool TakesCount(GmType cmd) {
    return cmd == PlayerUpgrade || cmd == SkipStage || cmd == AddTalentPoint || cmd == AddUnionExp;
}

// Null for a command that proposes nothing.
const char* ProposalOf(GmType cmd) {
    switch (cmd) {
        case AddGold:
        case AddArtifactPoint:
        case AddDiamond: return "1E+4";
        case PlayerUpgrade:
        case SkipStage:
        case AddTalentPoint:
        case AddUnionExp: return "10";
        case AddLuckyBagNum:
        case AddEquipCoin:
        case AddMuiltPetEggs: return "100";
        case HeroDamageScale: return "1";
        default: return nullptr;
    }
}

}  // namespace

void GmNode::OnConstruct() {
    comboCmd = Child<gui::Dropdown>("cmd");
    comboExtra = Child<gui::Dropdown>("combo_extra");
    txtInput = Child<gui::TextInput>("txt_input");
    std::vector<std::string> labels;
    // Filled in the order of cmds, which Chosen depends on.
    for (const auto& entry : cmds) labels.push_back(entry.first);
    comboCmd->SetItems(labels);
    comboCmd->OnChanged(this, &GmNode::onCmdChanged);
    Child("btn_send")->OnClick(this, &GmNode::OnBtnSendClick);
}

GmType GmNode::Chosen() const { return cmds[comboCmd->SelectedIndex()].second; }

void GmNode::onCmdChanged() {
    // The box still holds the text of the previous command, so it is stored under the old
    // lastChoice while lastChoice moves on. Going from Gold with "500" typed to Relics stores
    // "500" under AddGold. When the command has not changed, the text is stored under it and put
    // back below.
    cacheTxts[std::exchange(lastChoice, Chosen())] = txtInput->GetText();
    const std::string& typed = cacheTxts[lastChoice];
    const char* proposal = ProposalOf(lastChoice);
    // An empty text takes the proposal. So does one like "1E+4" left under a count command: Player
    // levels then shows "10", while Gold would keep "1E+4".
    const bool replaced = typed.empty() || (TakesCount(lastChoice) && typed.find("E+") != std::string::npos);
    txtInput->SetVisible(!TakesNothing(lastChoice));
    // Without a proposal the remembered text returns, even if empty.
    txtInput->SetText(proposal && replaced ? proposal : typed);

    const auto list = PickListOf(lastChoice);
    comboExtra->SetVisible(list.has_value());
    if (list) comboExtra->SetItems(list->labels, list->values);
}

void GmNode::OnBtnSendClick() {
    // The second dropdown is visible only for commands with a list, so its visibility tells where
    // the argument comes from.
    ActionUtil::SendGM(Chosen(), comboExtra->Visible() ? comboExtra->SelectedValue() : txtInput->GetText());
    // Rebuilds the lists: an artifact that has just been unlocked is no longer offered.
    onCmdChanged();
    if (DebugPort::I().CheckDebug(DebugType::AutoCloseDebug)) UIManager::I().HideUI(UIId::DebugUI);
}
