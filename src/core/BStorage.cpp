/*
 * Passes typed reads and writes straight to the platform preferences; a bool travels as text
 * through setString and getString, under a key of its own.
 */
#include "core/BStorage.h"

#include "core/Format.h"
#include "platform/Preferences.h"

using platform::Preferences;

namespace {

std::string BoolKey(std::string_view key) { return std::string(key) + "Bool"; }

}  // namespace

void BStorage::setInt(std::string_view key, int value) { Preferences::I().Set(key, value); }
int BStorage::getInt(std::string_view key, int _default) const { return Preferences::I().Get(key, _default); }
void BStorage::setFloat(std::string_view key, float value) { Preferences::I().Set(key, value); }
float BStorage::getFloat(std::string_view key, float _default) const { return Preferences::I().Get(key, _default); }
void BStorage::setString(std::string_view key, std::string_view value) {
    Preferences::I().Set(key, std::string(value));
}
std::string BStorage::getString(std::string_view key, std::string_view _default) const {
    return Preferences::I().Get(key, std::string(_default));
}

void BStorage::setBool(std::string_view key, bool value) { setString(BoolKey(key), value ? "True" : "False"); }

// Case and surrounding spaces are ignored, so " TRUE " reads as true. The default goes in as text
// and through the same test, so a missing key needs no branch of its own.
bool BStorage::getBool(std::string_view key, bool defaultValue) const {
    const std::string text = Strings::ToLower(Strings::Trim(getString(BoolKey(key), defaultValue ? "True" : "False")));
    if (text.empty() || text == "false") return false;
    return text == "true" || defaultValue;
}

// Takes the key as stored: a bool saved under "x" is found as "xBool".
bool BStorage::hasKey(std::string_view key) const { return Preferences::I().Has(key); }
void BStorage::deleteKey(std::string_view key) { Preferences::I().Delete(key); }
void BStorage::clear() { Preferences::I().Clear(); }
