#pragma once

#include <string>
#include <string_view>

// Keeps a save that could not be read in the preferences, where nothing overwrites it, so that it can still be
// recovered by hand. Returns its key: LocalKey::BACKUP and the name, numbered from the second backup on.
std::string BackUpSave(std::string_view name, const std::string& text);
