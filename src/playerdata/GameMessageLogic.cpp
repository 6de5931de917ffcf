/*
 * Holds messages in one shared queue and hands them out first in, first out.
 */
#include "playerdata/GameMessageLogic.h"

#include <deque>
#include "engine/base/Global.h"

namespace {

std::deque<GameMessageInfo>& MsgList() { return engine::Global<std::deque<GameMessageInfo>>(); }

}  // namespace

void GameMessageLogic::PushMessage(GameMessageType type, std::any arg) { MsgList().push_back({type, std::move(arg)}); }

std::optional<GameMessageInfo> GameMessageLogic::PopMessage() {
    if (MsgList().empty()) return std::nullopt;
    GameMessageInfo info = std::move(MsgList().front());
    // Only after the move above, since this destroys the front element.
    MsgList().pop_front();
    return info;
}

void GameMessageLogic::Reset() { MsgList().clear(); }
