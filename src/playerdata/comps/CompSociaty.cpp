/*
 * Keeps the recent guild chat for display, and the lines and reports that still wait for the
 * server. Whatever is kept gets an id first, by which a later reply can remove it.
 */
#include "playerdata/comps/CompSociaty.h"

#include <span>
#include "config/CalcUtil.h"
#include "contracts/OnlinePort.h"
#include "platform/Secret.h"

namespace {

constexpr size_t identityLength = 20;

template <class Kept>
bool Identify(Kept& kept) {
    // An id once given stays, because copies already sent carry it.
    if (!kept.id.empty()) return false;
    kept.id = platform::MakeSecret(identityLength);
    return true;
}

bool IsLevelUp(const GuildMessage& message) {
    const auto* notice = std::get_if<NetSysMsgRep>(&message);
    return notice && notice->type == ChatMsgType::UnionLvUp;
}

}  // namespace

void CompSociaty::SaveChat(std::vector<GuildMessage>& list) {
    if (const auto latest = std::find_if(list.rbegin(), list.rend(), IsLevelUp); latest != list.rend()) {
        // base() is one past the notice found, so prev() gives the notice itself. Only earlier
        // notices go: up, chat, up, chat becomes chat, up, chat.
        const auto kept = std::prev(latest.base());
        list.erase(std::remove_if(list.begin(), kept, IsLevelUp), kept);
    }

    chatList.clear();
    sysList.clear();
    // last() needs a count no greater than the list's size.
    const size_t count = std::min<size_t>(list.size(), CalcUtil::I().UnionChatLocalMax);
    for (const GuildMessage& message : std::span(list).last(count)) {
        if (const auto* chat = std::get_if<NetChatMsgRep>(&message)) {
            chatList.push_back(*chat);
        } else {
            sysList.push_back(std::get<NetSysMsgRep>(message));
        }
    }
}

void CompSociaty::Clear() {
    chatList.clear();
    sysList.clear();
    // lastQuitTime is left as it is, so the wait before joining again still applies.
    unionLv = 0;
    unsentChat.clear();
    unsentTasks.clear();
}

const KeptChatLine& CompSociaty::KeepChatLine(KeptChatLine line) {
    constexpr size_t mostKept = 10;
    Identify(line);
    unsentChat.push_back(std::move(line));
    if (unsentChat.size() > mostKept) unsentChat.erase(unsentChat.begin());
    // The reference holds only until unsentChat next changes.
    return unsentChat.back();
}

void CompSociaty::KeepTaskReport(KeptTaskReport report) {
    // The task alone is compared, so the newer report replaces the older one, whatever its guild.
    std::erase_if(unsentTasks, [&](const KeptTaskReport& kept) { return kept.task == report.task; });
    Identify(report);
    unsentTasks.push_back(std::move(report));
}

bool CompSociaty::IdentifyKept() {
    bool given = false;
    // |= evaluates both sides, so no entry is skipped after the first success.
    for (KeptChatLine& line : unsentChat) given |= Identify(line);
    for (KeptTaskReport& report : unsentTasks) given |= Identify(report);
    return given;
}

bool CompSociaty::CheckCanJoin() const {
    const int coolDown = CalcUtil::I().UnionQuitCD;
    return coolDown <= 0 || OnlinePort::I().Time() > lastQuitTime.AddSeconds(coolDown);
}
