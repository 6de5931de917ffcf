/*
 * Gives each character a script to shape it in, and each script a language. ScriptsOf makes one
 * pass forwards and then fills in the start; LanguageOf asks ICU once for a script and remembers
 * the answer.
 */
#include "engine/text/Scripts.h"

#include <unicode/uloc.h>

#include <string>
#include <unordered_map>

#include "engine/base/Global.h"

namespace engine {

namespace {

struct Languages {
    std::unordered_map<hb_script_t, hb_language_t> ofScript;
};

bool Belongs(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

}  // namespace

std::vector<hb_script_t> ScriptsOf(std::span<const char32_t> text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts;
    scripts.reserve(text.size());
    hb_script_t current = HB_SCRIPT_COMMON;
    size_t firstKnown = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, text[i]);
        if (Belongs(own)) {
            current = own;
            firstKnown = std::min(firstKnown, i);
        }
        // A space, digit or mark takes the script before it, so it doesn't split a run.
        scripts.push_back(current);
    }
    // Characters before the first known script take that one; without any, all stay common.
    for (size_t i = 0; i < firstKnown && firstKnown < text.size(); ++i) scripts[i] = scripts[firstKnown];
    return scripts;
}

hb_language_t LanguageOf(hb_script_t script) {
    auto& known = Global<Languages>().ofScript;
    // The default language goes in first and stays if the lookup below fails.
    const auto [place, isNew] = known.try_emplace(script, hb_language_get_default());
    if (!isNew || !Belongs(script)) return place->second;

    // HarfBuzz writes four letters and no terminator, so the fifth byte must be zero.
    char tag[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    // For Cyrillic, "und_Cyrl" grows to "ru_Cyrl_RU", which gives "ru".
    const std::string unknown = std::string("und_") + tag;
    char likely[ULOC_FULLNAME_CAPACITY] = {}, language[ULOC_LANG_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(unknown.c_str(), likely, sizeof likely, &status);
    if (U_SUCCESS(status)) uloc_getLanguage(likely, language, sizeof language, &status);
    if (U_SUCCESS(status) && language[0] && std::string_view(language) != "und")
        place->second = hb_language_from_string(language, -1);
    return place->second;
}

}  // namespace engine
