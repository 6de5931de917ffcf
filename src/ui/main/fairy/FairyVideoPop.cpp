/*
 * Presents the larger gift that a fairy offers for watching a video, and sends back the player's
 * choice. OnInit wires the two buttons, and OnShown reads the param and fills in the icon, the
 * text and the guide. Both buttons end in Answer, which requests the reward with the fairy index
 * stored by OnShown and then closes the window.
 */
#include "ui/main/fairy/FairyVideoPop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/BtnVideo.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/items/CalcItem.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/main/fairy/FairyNode.h"

namespace {

// The table's text is a format string, and the reward's type decides which of its fields fills the
// gap. An unknown type gives an empty text.
std::string Describe(const TableFairyReward& row, const FairyRewardInfo& reward) {
    const std::string text = row.Describe();
    switch (reward.type) {
        case FairyType::Gold:
        case FairyType::VideoGold: return Format(text, hud::Short(reward.bigValue));
        case FairyType::Diamond: return Format(text, reward.intValue);
        case FairyType::AllSkill: return text;
        // The table holds a fraction and the text shows a percentage: "0.2" becomes 20. A value
        // that does not parse counts as 0.
        case FairyType::Mp: return Format(text, Strings::ParseDouble(row.RewardValue.at(0)).value_or(0) * 100);
        case FairyType::DiamondSkill: return Format(text, reward.time);
        case FairyType::UseItem:
            // Here intValue is an item id. An item that is not found, or is neither AutoTap nor
            // Speed, leaves the text empty.
            if (const CalcItem* item = Calculation::I().GetItem(reward.intValue)) {
                if (item->itemType == ItemType::AutoTap) return Format(text, reward.time);
                if (item->itemType == ItemType::Speed)
                    return Format(text, Format("{0:0.#}", item->cfgValue), reward.time);
            }
            return "";
        default: return "";
    }
}

}  // namespace

void FairyVideoPop::OnInit() {
    // Closing without an answer would leave the fairy hanging in Recieved until a new wave or a
    // revive resets her.
    ClickOtherToClose = false;
    Child<SpineView>("fairy")->Show(FairyNode::SpineRes, "fly");
    btnVideo = RegisterComp<BtnVideo>("btn_video");
    btnVideo->OnWatchSucceedCallBack = [this] { Answer(FairyRecieveType::VideoSucceed); };
    AddButtonEvent("btn_giveup", &FairyVideoPop::OnClickGiveUp);
}

void FairyVideoPop::OnShown() {
    param = ParamOr<FairyVideoPopParam>();
    // A reward id without a table row shows an empty icon and text, and both buttons still work.
    const auto* row = DataCache::GetById<TableFairyReward>(param.rewardInfo.rewardId);
    Child<gui::Image>("icon_item")->SetSource(row ? row->ItemRes : "");
    Child<gui::Text>("txt_desc")->SetText(row ? Describe(*row, param.rewardInfo) : "");

    btnVideo->SetIsGuiding(Calculation::I().Fairy.IsFairyIndexGuiding(param.fairyIndex));
    GetController("guide")->SetIndex(btnVideo->IsGuiding());
    // Under the button, in the room the window makes there, clear of what the gift is and of the other answer.
    if (btnVideo->IsGuiding())
        GuideArrowManager::I().AddArrow(GuideArrowType::Pop_Btn_FairyVideo, btnVideo, nullptr, GuideArrowDir::Up,
                                        ContentPane());
}

void FairyVideoPop::OnHideEnd() { GuideArrowManager::I().HideArrowByRootNode(ContentPane()); }

void FairyVideoPop::Answer(FairyRecieveType answer) {
    ActionUtil::RecieveFairyReward(answer, param.fairyIndex);
    CloseSelf();
}
