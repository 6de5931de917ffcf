/*
 * Queues notices and opens them one at a time, oldest first, when no blocking window is open and
 * the main window is. Add numbers a notice and puts it at the back, Due tells whether one could
 * open now, and PopMessage takes the front one and hands it to Show, which picks the window by
 * property type. The queue itself lives in memory only.
 */
#include "playerdata/comps/CompMessage.h"

#include "contracts/OnlinePort.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "model/Calculation.h"
#include "model/features/shop/CalcSuitPack.h"

namespace {

bool ScreenIsFree(UIId going = UIId::None) {
    using enum UIId;
    auto& ui = UiPort::I();
    // The larder counts too: a meal's portrait would otherwise open in the same frame as the meal, and cover it.
    for (UIId busy : {CommonPop, PetPop, FoodPop, FeedSuccPop, RebornEffectUI, RebornPop, EquipPop, SuitPackPop,
                      SociatyTipsPop, Loading}) {
        // The window that is about to close is passed over, so a caller can ask about the moment
        // after it has gone.
        if (busy != going && ui.CheckUIOpen(busy)) return false;
    }
    return ui.CheckUIOpen(Main);
}

std::string_view GuildNoticeKey(ChatMsgType type) {
    switch (type) {
        case ChatMsgType::MemberOutSys: return "ChatMsgType_MemberOutSys_Self";
        case ChatMsgType::MemberOutAdm: return "ChatMsgType_MemberOutAdm_Self";
        case ChatMsgType::PositionDown: return "ChatMsgType_PositionDown_Self";
        case ChatMsgType::UnionOffSys: return "ChatMsgType_UnionOffSys";
        // An empty key tells Show that this type has no text and so needs no window.
        default: return {};
    }
}

void Show(const DataMsgInfo& message) {
    auto& ui = UiPort::I();
    switch (message.proType) {
        case PropertyType::Reborn: return ui.ShowUI(UIId::RebornPop, message);
        case PropertyType::Equip:
        case PropertyType::Food:
        case PropertyType::Bundle: return ui.ShowUI(UIId::EquipPop, message);
        case PropertyType::Pet:
        case PropertyType::PetEgg: return ui.ShowUI(UIId::PetPop, message);
        case PropertyType::HeroFavorExp:
            return ui.ShowUI(
                UIId::FeedSuccPop,
                FeedSuccPopParam{.heroId = message.propId, .foodId = -1, .expNum = message.rewardCount.ToInt()});
        case PropertyType::SuitPack:
            // The pack may have ended while its notice waited. The notice is then used up without
            // a window.
            if (Calculation::I().SuitPack.IsActive()) ui.ShowUI(UIId::SuitPackPop);
            return;
        case PropertyType::Union:
            // For guild notices propId carries the chat message type instead of an item.
            if (const auto key = GuildNoticeKey(static_cast<ChatMsgType>(message.propId)); !key.empty()) {
                ui.ShowUI(UIId::SociatyTipsPop, UIParam::SociatyTipsParam{.desc = BLocalization::Local(key)});
            }
            // Runs whether or not a text was shown.
            return OnlinePort::I().ReadMsg();
        default: return ui.ShowUI(UIId::CommonPop, message);
    }
}

}  // namespace

void CompMessage::Add(DataMsgInfo info) {
    // The counter is saved, so the numbers go on from the last session instead of starting over.
    info.id = AddToCounter(messageId, 1);
    _msgs.push_back(std::move(info));
}

bool CompMessage::HasMsgType(PropertyType type) const {
    // Looks at waiting notices only; one already on screen has left the queue.
    return std::ranges::find(_msgs, type, &DataMsgInfo::proType) != _msgs.end();
}

bool CompMessage::Due(UIId going) const { return !_msgs.empty() && ScreenIsFree(going); }

void CompMessage::PopMessage() {
    // When the screen is busy the notice keeps its place, and a later call tries again.
    if (_msgs.empty() || !ScreenIsFree()) return;
    // Moved into a local because pop_front destroys the queue's element. The queue is already up
    // to date when Show runs, so the same notice cannot be taken twice.
    const DataMsgInfo message = std::move(_msgs.front());
    _msgs.pop_front();
    Show(message);
}
