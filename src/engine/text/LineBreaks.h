#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// For each character of the text, whether a line may begin with it: after spaces, between Chinese characters, where a
// word of Thai, Lao, Khmer or Myanmar ends, never before closing punctuation nor after opening. The first character is
// never a break.
std::vector<bool> LineBreaksOf(std::span<const char32_t> text);

// The byte offsets in UTF-8 text at which characters as a reader sees them begin, and the text's end: a letter with
// its marks, a syllable of jamo or of a conjunct, a flag, an emoji with its skin tone and what it is joined to. A
// broken byte is a character of its own.
std::vector<size_t> CharacterStarts(std::string_view text);
// The same for code points: the index of each character's first code point, and the text's end.
std::vector<size_t> CharacterStarts(std::span<const char32_t> text);

}  // namespace engine
