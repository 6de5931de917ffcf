/*
 * Stores any switch under its enum name, yet reads back none but LowQuality.
 */
#include "contracts/DebugPort.h"

#include "core/BStorage.h"

bool DebugPort::CheckDebug(DebugType type) {
    return type == DebugType::LowQuality && BStorage::I().getBool(engine::EnumName(type));
}

void DebugPort::SetDebugValue(DebugType type, bool value) { BStorage::I().setBool(engine::EnumName(type), value); }
