/*
 * Changes the profile and settings, and hands out gifts that may be taken once. For gifts, the
 * model or the save first decides whether the claim is new, the claim is then recorded, and the
 * reward is given last. Profile changes go to the model and the save, and name and portrait
 * changes are also uploaded. A few requests simply pass on the answer of the saved guide data.
 */
#include "actions/handlers/ProfileHandlers.h"

#include "Version.h"
#include "actions/frame/ActionFrame.h"
#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "contracts/GuildText.h"
#include "contracts/OnlinePort.h"
#include "core/BLocalization.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "model/features/account/CalcBase.h"
#include "model/features/account/CalcSetting.h"
#include "model/stage/CalcStage.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompGuide.h"
#include "playerdata/comps/CompSetting.h"
#include "playerdata/comps/CompStage.h"
#include "tables/HeroTables.h"
#include "tables/MusicLogic.h"
#include "tables/ShopTables.h"

using namespace action;

namespace {

// Call this after the model and the save have changed, since the upload comes before the answer.
bool AnswerProfileChange(std::string_view event) {
    OnlinePort::I().UploadUserInfo();
    return Answer(event);
}

// Goes from the version to its update row, and from that row's RewardId to the compensation. Gives
// null if either row is missing.
const TableUpdateCompensation* CompensationOf(const std::string& version) {
    const auto* update = DataCache::GetTableData<TableUpdateVersion>(
        [&](const TableUpdateVersion& row) { return row.CurrentVersion == version; });
    return update ? DataCache::GetById<TableUpdateCompensation>(update->RewardId) : nullptr;
}

}  // namespace

bool ActionChangePlayerName::TakeAction(const MessageData& request) {
    // The cleaned name, not the one typed, goes to the model and the save. If cleaning yields no
    // name, nothing changes.
    const auto name = GuildText::Clean(request.ChangeName);
    if (!name) return false;
    Model().BaseInfo.ChangeName(*name);
    Saved<CompBase>().ChangeName(*name);
    return AnswerProfileChange(UserEvent::ChangePlayerName);
}

bool ActionChangeHeadPortraitId::TakeAction(const MessageData& request) {
    if (!DataCache::GetById<TableHeadPortrait>(request.HeadId)) return false;
    Model().BaseInfo.ChangeHeadPortraitId(request.HeadId);
    Saved<CompBase>().ChangeHeadPortraitId(request.HeadId);
    return AnswerProfileChange(UserEvent::ChangeHeadPortrait);
}

bool ActionAddHeadPortrait::TakeAction(const MessageData& request) {
    const int id = request.HeadId;
    // The id must be in the table before the model is asked, so an unknown portrait is never
    // added. If the model declines it, neither the save nor the reward is reached.
    if (!DataCache::GetById<TableHeadPortrait>(id) || !Model().BaseInfo.AddNewHeadPortrait(id))
        return Refuse(UserEvent::AddHeadPortrait);
    Saved<CompBase>().AddHeadPortrait(id);
    ActionCommonFunc::GainReward(RewardType::HeadPortrait, id, 1);
    return Answer(UserEvent::AddHeadPortrait, S2CAddHeadPortrait{{}, id});
}

bool ActionClearHeadPortraitTips::TakeAction(const MessageData& request) {
    // Zero or less stands for all portraits, and a positive id for that one alone.
    if (request.HeadId <= 0) {
        Model().BaseInfo.ChangeAllHeadPortraitState();
        Saved<CompBase>().ChangeAllHeadPortraitState();
    } else {
        Model().BaseInfo.ChangeHeadPortraitState(request.HeadId);
        Saved<CompBase>().ChangeHeadPortraitState(request.HeadId);
    }
    return Answer(UserEvent::ClearHeadPortraitTips);
}

// The guild client takes the diamonds, once the server has agreed.
bool ActionCreateUnion::TakeAction(const MessageData& request) {
    // A balance equal to the price is enough: at a price of 500, 500 passes and 499 does not.
    // Nothing is deducted here.
    if (Saved<CompCash>().GetDiamondCash() < CalcUtil::I().CreateUnionPrice)
        return Complain(BLocalization::Local("13_equip_RefineEquipPop_tip2"));
    OnlinePort::I().CreateUnion(request.icon, request.name, request.desc, request.stage, request.kick);
    return true;
}

bool ActionVolumeChange::TakeAction(const MessageData& request) {
    auto& setting = Saved<CompSetting>();
    // The save works out the new setting first. The index and volume read after it are therefore
    // the new ones, and both the sound and the answer use them.
    setting.ChangeVolume(request.IsMusic, request.IsAdd);
    const int index = setting.GetIndex(request.IsMusic);
    MusicLogic::ChangeVolume(setting.GetVolume(index), request.IsMusic);
    return Answer(UserEvent::VolumeChange, S2CVolumeChange{{}, request.IsMusic, index});
}

bool ActionExchangeCodeReward::TakeAction(const MessageData& request) {
    const int id = request.CodeId;
    CalcSetting& codes = Model().Setting;
    // ReceiveCodeGift both decides and records the claim in the model, so it runs only once the
    // code is known to exist.
    if (!DataCache::GetById<TableExchangeCode>(id) || !codes.ReceiveCodeGift(id))
        return Refuse(UserEvent::RecieveExchangeCode);

    Saved<CompSetting>().ReceiveCodeReward(id);
    ActionCommonFunc::GainRewards(codes.GetRewardList(id));
    return Answer(UserEvent::RecieveExchangeCode, S2CReceiveExchangeCode{{}, id});
}

bool ActionUpdateCompensate::TakeAction(const MessageData& request) {
    // Only the version now running can be claimed; any other is refused without a lookup.
    const auto* gift = request.Version == applicationVersion ? CompensationOf(request.Version) : nullptr;
    if (!gift || !Model().BaseInfo.AddUpdateCompensateId(gift->Id))
        return Refuse(UserEvent::ReceivedVersionUpdateCompensate);

    // The claim is stored under the compensation's Id, not the version, so two versions with the
    // same RewardId share one record.
    Saved<CompBase>().AddUpdateCompensateId(gift->Id);
    ActionCommonFunc::GainReward(Utils::GetEnum<RewardType>(gift->RewardType), gift->RewardId,
                                 Math::ToInt(gift->RewardValue));
    return Answer(UserEvent::ReceivedVersionUpdateCompensate);
}

bool ActionLikeGame::TakeAction() {
    auto& guide = Saved<CompGuide>();
    if (guide.receiveReward) return Refuse(UserEvent::LikeGame, ErrorCode::LikeGame);
    // Marked before the reward is given, so a second request meets the refusal above.
    guide.LikeGame();
    ActionCommonFunc::GainReward(RewardType::Diamond, 0, GameConfig::I().ScoreRewardDiamondCount);
    return true;
}

bool ActionPopNotice::TakeAction(const MessageData& request) { return Saved<CompGuide>().NoticeTip(request.version); }

bool ActionRecordEvent::TakeAction(const MessageData& request) { return Saved<CompGuide>().FinishEvent(request.Id); }

bool ActionResetStageRecord::TakeAction() {
    // The model decides whether a reset is due. The request returns true either way.
    if (Model().Stage.CheckStageRecordState()) Saved<CompStage>().ResetStageRecord();
    return true;
}
