#pragma once

#include <any>
#include <optional>

enum class GameMessageType { None, OfflineIncome, TimeInvalid, Revive };

struct GameMessageInfo {
    GameMessageType msgType = GameMessageType::None;
    std::any param{};
};

// Notices from the start-up, kept in order until the main window is there to show them.
class GameMessageLogic {
public:
    static void PushMessage(GameMessageType type, std::any arg);
    static std::optional<GameMessageInfo> PopMessage();
    static void Reset();
};
