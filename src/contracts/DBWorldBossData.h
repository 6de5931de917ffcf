#pragma once

#include <string>

#include "engine/base/Record.h"

// The server's record of one world boss; its numbers travel as text.
struct DBWorldBossData {
    std::string id = "-1";
    std::string hp = "1";
    std::string hurt = "0";

    RECORD_FIELDS(id, hp, hurt)
};

// The reply to an attack: the boss with the damage added.
struct NetKillData {
    int killCount = 0;
    DBWorldBossData boss;

    RECORD_FIELDS(killCount, boss)
};
