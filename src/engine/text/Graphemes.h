#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Where the character that begins at byte `offset` of UTF-8 text ends: a letter with its marks, a flag of two regional
// letters, an emoji with its skin tone, its selector and the emoji joined to it, a syllable of Hangul jamo or of an
// Indic conjunct. Broken bytes are one character each.
size_t CharacterEnd(std::string_view text, size_t offset);

// How many characters the text shows as a reader counts them: each that CharacterEnd steps over is one. Every limit
// of a text's length counts these, in the game and on the server alike.
int CharacterCount(std::string_view text);

// True when the text ends in the first part of a longer character: a joiner with nothing to join, half a flag, or a
// tag sequence without its end. What a limit that counts code units does to a text.
bool EndsInCutCharacter(std::string_view text);

// True when the text ends in a cut character, or holds, wherever it stands, a tag sequence without its end: that
// shows as a black flag and, to some readers, as the tags' letters. What a text that others read may not hold.
bool HoldsCutCharacter(std::string_view text);

}  // namespace engine
