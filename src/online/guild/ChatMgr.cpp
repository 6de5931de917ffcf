/*
 * Holds the guild's chat lines and notices in one list, sorted by time, and turns them into text.
 * New and saved lines alike go through Insert, which drops duplicates, finds the place and caps
 * the list. The highest id seen is kept apart, for UnionMgr passes it along when it fetches or
 * sends chat.
 */
#include "online/guild/ChatMgr.h"

#include <algorithm>

#include "contracts/GuildText.h"
#include "core/BLocalization.h"
#include "core/TimeUtil.h"
#include "engine/text/Bidi.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompSociaty.h"

namespace {

// The game may run for weeks in a talkative guild.
constexpr size_t maxLines = 500;

}  // namespace

UnionMsg::UnionMsg(GuildMessage data) : _data(std::move(data)) {
    std::visit(
        [this](const auto& line) {
            _time = TimeUtil::Str2Time(line.time);
            _id = engine::TryFromJson<int>(line.id).value_or(0);
        },
        _data);
}

std::string UnionMsg::ToString() const {
    if (Chat()) return Chat()->msg;
    // Relies on the order of the enumerators: notices from MemberIn to UnionLvUp have a text, and
    // others give an empty string.
    if (Type() < ChatMsgType::MemberIn || Type() > ChatMsgType::UnionLvUp) return {};
    return BLocalization::Local("ChatMsgType_" + std::string(engine::EnumName(Type())),
                                engine::Isolated(ShownName(Notice()->name)), UnionJobString(Notice()->pos));
}

void ChatMgr::InitLocalChat() {
    const CompSociaty& saved = *PlayerUtil::I().GetComp<CompSociaty>();
    for (const auto& line : saved.chatList) Insert(line);
    for (const auto& notice : saved.sysList) Insert(notice);
}

void ChatMgr::Insert(GuildMessage message) {
    const UnionMsg line(std::move(message));
    const auto identity = [](const UnionMsg& of) {
        return std::pair(of.Chat() != nullptr, of.Chat() ? of.Chat()->id : of.Notice()->id);
    };
    if (std::ranges::find(_msgs, identity(line), identity) != _msgs.end()) return;

    const auto order = [](const UnionMsg& of) { return std::pair(of.Time(), of.Id()); };
    // Lines may come out of order: one of 10:02 goes between those of 10:00 and 10:05. The id
    // decides between equal times.
    _msgs.insert(std::ranges::upper_bound(_msgs, order(line), {}, order), line);
    maxMsgId = std::max(maxMsgId, line.Id());
    // The 501st line pushes out the oldest, which is the new one itself if it is older than the
    // rest. maxMsgId is not lowered by this.
    if (_msgs.size() > maxLines) _msgs.erase(_msgs.begin());
}

void ChatMgr::SaveChat() const {
    std::vector<GuildMessage> lines;
    for (const UnionMsg& line : _msgs) lines.push_back(line.BaseData());
    PlayerUtil::I().SaveChat(lines);
}

std::string ShownName(std::string_view name) {
    return GuildText::ShowsNothing(name) ? BLocalization::Local("Player") : std::string(name);
}

std::string UnionJobString(UnionPosition position) {
    switch (position) {
        case UnionPosition::Elite: return BLocalization::Local("Sociaty_Leader");
        case UnionPosition::Vice_president: return BLocalization::Local("Sociaty_ViceBoss");
        case UnionPosition::President: return BLocalization::Local("Sociaty_Boss");
        default: return BLocalization::Local("Sociaty_Member");
    }
}
