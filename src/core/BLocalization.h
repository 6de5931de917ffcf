#pragma once

#include "core/Format.h"

#include <string>
#include <string_view>
#include <vector>

struct BLanguageInfo {
    int Id = 0;  // the column in the text table
    std::string Desc;
    std::string LanguageName;  // what the language calls itself
};

// Every text of the game in every language, and the choice between them.
class BLocalization {
public:
    static constexpr std::string_view ResetKey = "lang_reset_key";

    // Loads both assets and picks the language; the player's choice is kept in the preferences under `key`.
    static void Init(std::string_view cfgPath, std::string_view kvPath, std::string_view key, int defaultLang);
    static void LoadLanguageAssert(std::string_view fileName);
    static void LoadLocalLanguage(std::string_view path);
    // The same from text in hand. A repeated key or a malformed map throws; what came before it stays loaded.
    static void ParseTable(std::string_view text);
    static void ParseLanguageMap(std::string_view json);

    // The stored choice, or on the first run the one that suits the device.
    static int GetCurrentLanguage();
    // Ignores an id that is not in LangList, and tells nobody of a change.
    static void SetLanguage(int id);
    static int CurrentLanguageId();
    static int DefaultLanguage();
    static const std::string& StorageKey();
    static const std::vector<BLanguageInfo>& LangList();

    // The text of a key in the current language, or the key itself when there is none.
    static std::string GetString(std::string_view message);
    static bool HasKey(std::string_view message);
    template <class... Args>
    static std::string Local(std::string_view message, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            return GetString(message);
        else
            return Format(GetString(message), args...);
    }
    // The keys that were asked for in vain since the table was loaded, for the play tests to report.
    static std::vector<std::string> MissingKeys();
};
