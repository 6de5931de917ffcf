#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The direction of each character of a text after the Unicode bidi algorithm, as embedding levels: even ones read left
// to right, odd ones right to left. Each paragraph (a line ended by a line break) takes the direction of its first
// strong letter, left to right when it has none.
struct Directions {
    std::vector<uint8_t> levels;      // for each character
    std::vector<uint8_t> paragraphs;  // the level of the paragraph that holds each character
    bool mixed = false;               // some character reads right to left
};
Directions DirectionsOf(std::span<const char32_t> text);

// A player's text to be set inside a sentence: it keeps its own direction, and leaves the sentence the direction of
// the sentence's own words, as a name in Arabic that begins a sentence in English. The marks around it take no room;
// marks within it that embed, override or isolate are left out, so that no text can turn the sentence around it.
std::string Isolated(std::string_view text);

// The order, from left to right, in which items of one line with these levels are shown: for each place, the index of
// the item shown there.
std::vector<int32_t> VisualOrder(std::span<const uint8_t> levels);

}  // namespace engine
