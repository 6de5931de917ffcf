/*
 * Holds the form that founds or edits a guild, and the list from which an emblem is picked.
 * OnShown settles which of the two uses it is, in founding, and the other methods of the form
 * follow that flag. Edits are copied into drafts that outlive the closing of the window and are
 * cleared by the events that report success. Submit checks the fields in turn, stops at the first
 * that fails, and sends the values without closing; the window closes on the event that follows.
 */
#include "ui/guild/SociatySetPop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/CalcUtil.h"
#include "contracts/GuildText.h"
#include "contracts/NetEvent.h"
#include "engine/text/Graphemes.h"
#include "model/Calculation.h"
#include "online/guild/UnionMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyMainPop.h"

namespace {

void TellDescLines() { UIManager::I().ShowTip(BLocalization::Local("UITips_DescLines", GuildTextLimit::DescLines)); }

}  // namespace

void SociatySetPop::OnInit() {
    emblem = Child<SociatyIcon>("icon");
    nameInput = Child<gui::TextInput>("input_name");
    descInput = Child<gui::TextInput>("input_desc");
    stageRule = Child<Label_Rule>("label_rule1");
    kickRule = Child<Label_Rule>("label_rule2");
    nameInput->SetMaxLength(GuildTextLimit::Name);
    descInput->SetMaxLength(GuildTextLimit::Desc);
    // A line past the last is refused as it is typed or pasted, as OK would refuse it.
    descInput->SetLineLimit(GuildTextLimit::DescLines);
    descInput->OnLinesFull(this, TellDescLines);
    nameRefused = Child<gui::Text>("txt_name_refused");
    descRefused = Child<gui::Text>("txt_desc_refused");
    nameInput->OnChanged(this, [this] {
        // A refusal speaks of the text as it was, so the first change takes it away.
        GetController("name")->SetPage("fine");
        OnEdited();
    });
    descInput->OnChanged(this, [this] {
        descRefused->SetLiteral("");
        OnEdited();
    });
    AddButtonEvent("btn_create", &SociatySetPop::Submit);
    AddButtonEvent("btn_ok", &SociatySetPop::Submit);
}

void SociatySetPop::OnShown() {
    const CalcUtil& rules = CalcUtil::I();
    // The id only says that an edit is wanted. The guild itself comes from UnionMgr, and if there
    // is none the form falls back to founding.
    const GameUnion* guild = Param<std::string>() ? UnionMgr::I().Union() : nullptr;
    founding = !guild;
    GetController("info_type")->SetIndex(founding);
    GetController("auto_kick")->SetIndex(rules.OpenAutoKick);
    Child<gui::Text>("btn_create/title")->SetText(std::to_string(rules.CreateUnionPrice));

    emblem->SetDefault();
    GetController("name")->SetPage("fine");
    descRefused->SetLiteral("");
    // A draft returns only to the guild it was written for. Without the id, a player who has
    // changed guilds would find the old guild's text in the new one's form.
    const bool ownDraft = guild && editedDesc && editedGuild == guild->Id();
    nameInput->SetLiteral(guild ? guild->Name() : foundingDraft.name);
    descInput->SetLiteral(ownDraft ? *editedDesc : guild ? guild->Desc() : foundingDraft.desc);
    // An edit sent during an earlier opening must not make the next refresh look like the answer
    // to this one.
    editSent = false;
    stageRule->SetData(rules.UnionStageRule);
    kickRule->SetData(rules.UnionKickRule, "19_sociaty_SociatySet_rule2unit", "19_sociaty_SociatySet_rule2no");
    if (guild) {
        emblem->SetIcon(guild->Icon());
        stageRule->SetValue(guild->Stage());
        kickRule->SetValue(guild->Kick());
    }

    if (founding) {
        // Called once by hand, because the event tells only of later changes.
        RefreshPrice();
        Listen(UserEvent::UpdateDiamond, &SociatySetPop::RefreshPrice);
    }
    Listen(NetEvent::QuitUnion, [this] { CloseSelf(); });
    Listen(NetEvent::UnionBaseInfoRefresh, [this] {
        // A refresh may also come from a change made elsewhere, and must not throw away a text
        // that was never sent. The window closes either way, and the kept text is back at the next
        // opening.
        if (editSent) editedDesc.reset();
        CloseSelf();
    });
    Listen(NetEvent::CreateUnion, [this] {
        foundingDraft = {};
        CloseSelf();
        SociatyMainPop::OpenChat();
    });
}

// Grey while the diamonds fall short, but still answering: a press says so.
void SociatySetPop::RefreshPrice() {
    const BigNumber diamonds = Calculation::I().CurrentCacheDiamond();
    Child<gui::Label>("label_diamond")->SetTitle(diamonds.MinifyFormat(3));
    // Exactly the price is enough: if it were 100, a player with 100 diamonds would see the button
    // lit and one with 99 would see it grey.
    Child("btn_create")->SetGrayed(diamonds < CalcUtil::I().CreateUnionPrice);
}

void SociatySetPop::OnEdited() {
    if (founding) {
        foundingDraft = {nameInput->GetText(), descInput->GetText()};
    } else if (const GameUnion* guild = UnionMgr::I().Union()) {
        editedGuild = guild->Id();
        editedDesc = descInput->GetText();
    }
}

void SociatySetPop::Submit() {
    // A founded guild's name is fixed, so only a new one is held to the rules that the server applies.
    const std::string& typed = nameInput->GetText();
    // An empty optional means that the text was refused. When editing, the typed name is wrapped
    // as it is, so that the code below reads one type in both cases.
    const auto name = founding ? GuildText::Trimmed(typed) : std::optional(typed);
    if (!name) return UIManager::I().ShowTip(BLocalization::Local("UITips_TextHidden"));
    if (engine::CharacterCount(*name) < GuildTextLimit::NameMin || !GuildText::HasVisible(*name))
        return UIManager::I().ShowTip(BLocalization::Local("UITips_UnionName"));
    // Half a flag or a joiner left at the end is refused by the server for everyone's sake; the player is told so
    // beside the field, where the half can be seen.
    if (founding && engine::HoldsCutCharacter(*name)) {
        nameRefused->SetKey("UITips_TextCut");
        return GetController("name")->SetPage("refused");
    }
    // The description that the guild already has goes back as it is, and the server takes it so.
    const std::string& typedDesc = descInput->GetText();
    // Null when founding, and also when the guild is gone by now. In both cases the description
    // counts as new and is cleaned.
    const GameUnion* guild = founding ? nullptr : UnionMgr::I().Union();
    const bool kept = guild && typedDesc == guild->Desc();
    const auto desc = kept ? std::optional(typedDesc) : GuildText::CleanDescription(typedDesc);
    if (!desc) return UIManager::I().ShowTip(BLocalization::Local("UITips_TextHidden"));
    // This counts breaks, not lines. With a limit of 5, four breaks make five lines and pass,
    // while a fifth break is refused.
    if (std::ranges::count(*desc, '\n') >= GuildTextLimit::DescLines) return TellDescLines();
    if (!kept && engine::HoldsCutCharacter(*desc)) return descRefused->SetKey("UITips_TextCut");
    const int icon = emblem->CurHeadId(), stage = stageRule->GetValue(), kick = kickRule->GetValue();
    if (founding) return ActionUtil::CreateUnion(icon, *name, *desc, stage, kick);
    // Set before the call, so that the refresh it leads to already finds the flag.
    editSent = true;
    UnionMgr::I().ChangeUnionInfo(icon, *name, *desc, stage, kick);
}

void SociatyHeadPop::OnInit() { AddButtonEvent("btn_change", &SociatyHeadPop::Confirm); }

void SociatyHeadPop::OnShown() {
    // Emptied at each opening, so that a window closed without Confirm does not hand back the last
    // choice.
    callBackData.reset();
    const auto& emblems = DataCache::GetTable<TableSociatyHead>();
    auto* list = Child<gui::List>("list_icon");
    list->Fill<gui::Button>(
        emblems.size(), [&](int i) { return emblems[i].Id; },
        [&](gui::Button& item, int i) { item.SetIcon(emblems[i].Icon); });
    // Marks the emblem in use now, so that confirming without another choice answers with the same
    // id.
    list->SetSelectedIndex(DataCache::GetItemIndex<TableSociatyHead>(
        [present = ParamOr<int>()](const TableSociatyHead& row) { return row.Id == present; }));
}

void SociatyHeadPop::Confirm() {
    const int index = Child<gui::List>("list_icon")->SelectedIndex();
    // The list was filled in table order, so its index is also the row's. With nothing selected
    // the index is negative and would read before the table, so the answer is 0 instead.
    callBackData = index < 0 ? 0 : DataCache::GetTable<TableSociatyHead>()[index].Id;
    CloseSelf();
}
