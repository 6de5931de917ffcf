#pragma once

#include <string_view>

// Keys of the player's entries in the preferences.
struct LocalKey {
    // Followed by the account name.
    static constexpr std::string_view DATA_KEY = "hero_data_key";
    // Followed by the key of a save, or by a cloud account: the text as it was when it could not be read.
    static constexpr std::string_view BACKUP = "hero_backup_";
    static constexpr std::string_view ACCOUNT = "hero_account";
    static constexpr std::string_view MUTED = "hero_muted";
    static constexpr std::string_view MUSIC = "hero_music";
    static constexpr std::string_view SOUND = "hero_sound";
    static constexpr std::string_view DISABLE_SHAKE = "hero_shake";
    static constexpr std::string_view LANGUAGE = "hero_language";
    static constexpr std::string_view PUSH = "hero_push";
    static constexpr std::string_view FULL_SCREEN = "hero_full_screen";
};
