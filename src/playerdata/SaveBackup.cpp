/*
 * Stores a damaged save's text under the first backup key that is free or already holds the same
 * text, and returns that key.
 */
#include "playerdata/SaveBackup.h"

#include "contracts/LocalKey.h"
#include "core/BStorage.h"
#include "engine/base/Log.h"

std::string BackUpSave(std::string_view name, const std::string& text) {
    const std::string firstKey = fmt::format("{}{}", LocalKey::BACKUP, name);
    std::string key = firstKey;
    // With two different backups stored, a third text ends up under the suffix _3.
    for (int number = 2; BStorage::I().hasKey(key) && BStorage::I().getString(key) != text; ++number) {
        key = fmt::format("{}_{}", firstKey, number);
    }
    BStorage::I().setString(key, text);
    engine::LogInfo("a damaged save is kept in the preferences under \"{}\"", key);
    return key;
}
