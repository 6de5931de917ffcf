#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

enum class CharacterKind : unsigned char;

// Where one character as a reader sees it ends and the next begins: a letter with its marks, a flag of two regional
// letters, an emoji with its skin tone, its selector and the emoji joined to it, a Hangul syllable of its jamo. Feed it
// a text's code points in order.
class CharacterBreaks {
public:
    // True when `code` begins a new character, always for the first one fed.
    bool Begins(char32_t code);

private:
    CharacterKind previous{};
    bool started = false;
    // A run of regional letters of odd length ends in half a flag.
    bool oddRegional = false;
    // After an emoji and its marks, and after a joiner that follows them.
    bool afterPicture = false, pictureJoined = false;
};

// Where the character that begins at byte `offset` of UTF-8 text ends. Broken bytes are one character each.
size_t CharacterEnd(std::string_view text, size_t offset);

// True when the text ends in the first part of a longer character: a joiner with nothing to join, half a flag, or a
// tag sequence without its end. What a limit that counts code units does to a text.
bool EndsInCutCharacter(std::string_view text);

}  // namespace engine
