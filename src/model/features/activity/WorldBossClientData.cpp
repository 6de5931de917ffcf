/*
 * Works out the share of health a boss has left and the attacks remaining, neither below zero.
 */
#include "model/features/activity/WorldBossClientData.h"

#include <algorithm>

#include "config/CalcUtil.h"

float WorldBossClientData::Percent() const { return Alive() ? (Hp() / maxHp).ToFloat() : 0; }

int WorldBossClientData::LeftAtk() const { return std::max(0, CalcUtil::I().AtkBossLimit - atkCount); }
