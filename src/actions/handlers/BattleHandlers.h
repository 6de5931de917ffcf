#pragma once

#include "engine/math/Geometry.h"
#include "tables/TableEnums.h"

// The battle loop. The model decides what happens; the scene hears of it through a GameEvent.

struct ActionTap {
    struct MessageData {
        engine::Vec2 position;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionKillMonster {
    struct MessageData {
        int monsterId;
        engine::Vec2 position;
        SuitSkillType skillType;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionClearFloor {
    struct MessageData {
        int curLayer;
        bool succeed;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionBossChallenge {
    static bool TakeAction();
};

struct ActionHeroRevive {
    static bool TakeAction();
};
