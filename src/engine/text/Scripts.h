#pragma once

#include <harfbuzz/hb.h>

#include <span>
#include <vector>

namespace engine {

// The script of each character. Marks, digits, spaces and punctuation belong to no script of their own and take that of
// the letters before them, or after them at the start of a text.
std::vector<hb_script_t> ScriptsOf(std::span<const char32_t> text);

// The language most often written in a script ("ar" for Arabic letters, "hi" for Devanagari), for the forms that its
// fonts prefer. Its own default when the script has no likely language.
hb_language_t LanguageOf(hb_script_t script);

}  // namespace engine
