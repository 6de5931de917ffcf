#include "engine/text/Graphemes.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace engine {

// The kinds of code point that decide where characters break; a code point of none of them is Other.
enum class CharacterKind : unsigned char {
    Other,
    Cr,
    Lf,
    Control,
    Extend,  // marks, selectors, skin tones, tags: they belong to what comes before them
    Joiner,
    Prepend,  // signs that belong to what comes after them
    Regional,
    Picture,
    LeadingJamo,
    VowelJamo,
    TrailingJamo,
    Syllable,        // a Hangul syllable that may take a trailing jamo
    ClosedSyllable,  // and one that already has it
};

namespace {

using Kind = CharacterKind;

struct KindRange {
    char32_t first, last;
    Kind kind;
};

// Taken from the general categories of Unicode (marks extend, controls and format characters break), with the emoji
// that may be joined, the regional letters and the Hangul jamo beside them.
constexpr KindRange kinds[] = {
    // clang-format off
    {0x0, 0x9, Kind::Control}, {0xa, 0xa, Kind::Lf}, {0xb, 0xc, Kind::Control}, {0xd, 0xd, Kind::Cr},
    {0xe, 0x1f, Kind::Control}, {0x7f, 0x9f, Kind::Control}, {0xa9, 0xa9, Kind::Picture}, {0xad, 0xad, Kind::Control},
    {0xae, 0xae, Kind::Picture}, {0x300, 0x36f, Kind::Extend}, {0x483, 0x489, Kind::Extend},
    {0x591, 0x5bd, Kind::Extend}, {0x5bf, 0x5bf, Kind::Extend}, {0x5c1, 0x5c2, Kind::Extend},
    {0x5c4, 0x5c5, Kind::Extend}, {0x5c7, 0x5c7, Kind::Extend}, {0x600, 0x605, Kind::Prepend},
    {0x610, 0x61a, Kind::Extend}, {0x61c, 0x61c, Kind::Control}, {0x64b, 0x65f, Kind::Extend},
    {0x670, 0x670, Kind::Extend}, {0x6d6, 0x6dc, Kind::Extend}, {0x6dd, 0x6dd, Kind::Prepend},
    {0x6df, 0x6e4, Kind::Extend}, {0x6e7, 0x6e8, Kind::Extend}, {0x6ea, 0x6ed, Kind::Extend},
    {0x70f, 0x70f, Kind::Prepend}, {0x711, 0x711, Kind::Extend}, {0x730, 0x74a, Kind::Extend},
    {0x7a6, 0x7b0, Kind::Extend}, {0x7eb, 0x7f3, Kind::Extend}, {0x7fd, 0x7fd, Kind::Extend},
    {0x816, 0x819, Kind::Extend}, {0x81b, 0x823, Kind::Extend}, {0x825, 0x827, Kind::Extend},
    {0x829, 0x82d, Kind::Extend}, {0x859, 0x85b, Kind::Extend}, {0x890, 0x891, Kind::Prepend},
    {0x898, 0x89f, Kind::Extend}, {0x8ca, 0x8e1, Kind::Extend}, {0x8e2, 0x8e2, Kind::Prepend},
    {0x8e3, 0x903, Kind::Extend}, {0x93a, 0x93c, Kind::Extend}, {0x93e, 0x94f, Kind::Extend},
    {0x951, 0x957, Kind::Extend}, {0x962, 0x963, Kind::Extend}, {0x981, 0x983, Kind::Extend},
    {0x9bc, 0x9bc, Kind::Extend}, {0x9be, 0x9c4, Kind::Extend}, {0x9c7, 0x9c8, Kind::Extend},
    {0x9cb, 0x9cd, Kind::Extend}, {0x9d7, 0x9d7, Kind::Extend}, {0x9e2, 0x9e3, Kind::Extend},
    {0x9fe, 0x9fe, Kind::Extend}, {0xa01, 0xa03, Kind::Extend}, {0xa3c, 0xa3c, Kind::Extend},
    {0xa3e, 0xa42, Kind::Extend}, {0xa47, 0xa48, Kind::Extend}, {0xa4b, 0xa4d, Kind::Extend},
    {0xa51, 0xa51, Kind::Extend}, {0xa70, 0xa71, Kind::Extend}, {0xa75, 0xa75, Kind::Extend},
    {0xa81, 0xa83, Kind::Extend}, {0xabc, 0xabc, Kind::Extend}, {0xabe, 0xac5, Kind::Extend},
    {0xac7, 0xac9, Kind::Extend}, {0xacb, 0xacd, Kind::Extend}, {0xae2, 0xae3, Kind::Extend},
    {0xafa, 0xaff, Kind::Extend}, {0xb01, 0xb03, Kind::Extend}, {0xb3c, 0xb3c, Kind::Extend},
    {0xb3e, 0xb44, Kind::Extend}, {0xb47, 0xb48, Kind::Extend}, {0xb4b, 0xb4d, Kind::Extend},
    {0xb55, 0xb57, Kind::Extend}, {0xb62, 0xb63, Kind::Extend}, {0xb82, 0xb82, Kind::Extend},
    {0xbbe, 0xbc2, Kind::Extend}, {0xbc6, 0xbc8, Kind::Extend}, {0xbca, 0xbcd, Kind::Extend},
    {0xbd7, 0xbd7, Kind::Extend}, {0xc00, 0xc04, Kind::Extend}, {0xc3c, 0xc3c, Kind::Extend},
    {0xc3e, 0xc44, Kind::Extend}, {0xc46, 0xc48, Kind::Extend}, {0xc4a, 0xc4d, Kind::Extend},
    {0xc55, 0xc56, Kind::Extend}, {0xc62, 0xc63, Kind::Extend}, {0xc81, 0xc83, Kind::Extend},
    {0xcbc, 0xcbc, Kind::Extend}, {0xcbe, 0xcc4, Kind::Extend}, {0xcc6, 0xcc8, Kind::Extend},
    {0xcca, 0xccd, Kind::Extend}, {0xcd5, 0xcd6, Kind::Extend}, {0xce2, 0xce3, Kind::Extend},
    {0xd00, 0xd03, Kind::Extend}, {0xd3b, 0xd3c, Kind::Extend}, {0xd3e, 0xd44, Kind::Extend},
    {0xd46, 0xd48, Kind::Extend}, {0xd4a, 0xd4d, Kind::Extend}, {0xd57, 0xd57, Kind::Extend},
    {0xd62, 0xd63, Kind::Extend}, {0xd81, 0xd83, Kind::Extend}, {0xdca, 0xdca, Kind::Extend},
    {0xdcf, 0xdd4, Kind::Extend}, {0xdd6, 0xdd6, Kind::Extend}, {0xdd8, 0xddf, Kind::Extend},
    {0xdf2, 0xdf3, Kind::Extend}, {0xe31, 0xe31, Kind::Extend}, {0xe34, 0xe3a, Kind::Extend},
    {0xe47, 0xe4e, Kind::Extend}, {0xeb1, 0xeb1, Kind::Extend}, {0xeb4, 0xebc, Kind::Extend},
    {0xec8, 0xecd, Kind::Extend}, {0xf18, 0xf19, Kind::Extend}, {0xf35, 0xf35, Kind::Extend},
    {0xf37, 0xf37, Kind::Extend}, {0xf39, 0xf39, Kind::Extend}, {0xf3e, 0xf3f, Kind::Extend},
    {0xf71, 0xf84, Kind::Extend}, {0xf86, 0xf87, Kind::Extend}, {0xf8d, 0xf97, Kind::Extend},
    {0xf99, 0xfbc, Kind::Extend}, {0xfc6, 0xfc6, Kind::Extend}, {0x102b, 0x103e, Kind::Extend},
    {0x1056, 0x1059, Kind::Extend}, {0x105e, 0x1060, Kind::Extend}, {0x1062, 0x1064, Kind::Extend},
    {0x1067, 0x106d, Kind::Extend}, {0x1071, 0x1074, Kind::Extend}, {0x1082, 0x108d, Kind::Extend},
    {0x108f, 0x108f, Kind::Extend}, {0x109a, 0x109d, Kind::Extend}, {0x1100, 0x115f, Kind::LeadingJamo},
    {0x1160, 0x11a7, Kind::VowelJamo}, {0x11a8, 0x11ff, Kind::TrailingJamo}, {0x135d, 0x135f, Kind::Extend},
    {0x1712, 0x1715, Kind::Extend}, {0x1732, 0x1734, Kind::Extend}, {0x1752, 0x1753, Kind::Extend},
    {0x1772, 0x1773, Kind::Extend}, {0x17b4, 0x17d3, Kind::Extend}, {0x17dd, 0x17dd, Kind::Extend},
    {0x180b, 0x180d, Kind::Extend}, {0x180e, 0x180e, Kind::Control}, {0x180f, 0x180f, Kind::Extend},
    {0x1885, 0x1886, Kind::Extend}, {0x18a9, 0x18a9, Kind::Extend}, {0x1920, 0x192b, Kind::Extend},
    {0x1930, 0x193b, Kind::Extend}, {0x1a17, 0x1a1b, Kind::Extend}, {0x1a55, 0x1a5e, Kind::Extend},
    {0x1a60, 0x1a7c, Kind::Extend}, {0x1a7f, 0x1a7f, Kind::Extend}, {0x1ab0, 0x1ace, Kind::Extend},
    {0x1b00, 0x1b04, Kind::Extend}, {0x1b34, 0x1b44, Kind::Extend}, {0x1b6b, 0x1b73, Kind::Extend},
    {0x1b80, 0x1b82, Kind::Extend}, {0x1ba1, 0x1bad, Kind::Extend}, {0x1be6, 0x1bf3, Kind::Extend},
    {0x1c24, 0x1c37, Kind::Extend}, {0x1cd0, 0x1cd2, Kind::Extend}, {0x1cd4, 0x1ce8, Kind::Extend},
    {0x1ced, 0x1ced, Kind::Extend}, {0x1cf4, 0x1cf4, Kind::Extend}, {0x1cf7, 0x1cf9, Kind::Extend},
    {0x1dc0, 0x1dff, Kind::Extend}, {0x200b, 0x200b, Kind::Control}, {0x200c, 0x200c, Kind::Extend},
    {0x200d, 0x200d, Kind::Joiner}, {0x200e, 0x200f, Kind::Control}, {0x2028, 0x202e, Kind::Control},
    {0x203c, 0x203c, Kind::Picture}, {0x2049, 0x2049, Kind::Picture}, {0x2060, 0x2064, Kind::Control},
    {0x2066, 0x206f, Kind::Control}, {0x20d0, 0x20f0, Kind::Extend}, {0x2122, 0x2122, Kind::Picture},
    {0x2139, 0x2139, Kind::Picture}, {0x2194, 0x2199, Kind::Picture}, {0x21a9, 0x21aa, Kind::Picture},
    {0x231a, 0x231b, Kind::Picture}, {0x2328, 0x2328, Kind::Picture}, {0x2388, 0x2388, Kind::Picture},
    {0x23cf, 0x23cf, Kind::Picture}, {0x23e9, 0x23f3, Kind::Picture}, {0x23f8, 0x23fa, Kind::Picture},
    {0x24c2, 0x24c2, Kind::Picture}, {0x25aa, 0x25ab, Kind::Picture}, {0x25b6, 0x25b6, Kind::Picture},
    {0x25c0, 0x25c0, Kind::Picture}, {0x25fb, 0x25fe, Kind::Picture}, {0x2600, 0x2605, Kind::Picture},
    {0x2607, 0x2612, Kind::Picture}, {0x2614, 0x2685, Kind::Picture}, {0x2690, 0x2705, Kind::Picture},
    {0x2708, 0x2712, Kind::Picture}, {0x2714, 0x2714, Kind::Picture}, {0x2716, 0x2716, Kind::Picture},
    {0x271d, 0x271d, Kind::Picture}, {0x2721, 0x2721, Kind::Picture}, {0x2728, 0x2728, Kind::Picture},
    {0x2733, 0x2734, Kind::Picture}, {0x2744, 0x2744, Kind::Picture}, {0x2747, 0x2747, Kind::Picture},
    {0x274c, 0x274c, Kind::Picture}, {0x274e, 0x274e, Kind::Picture}, {0x2753, 0x2755, Kind::Picture},
    {0x2757, 0x2757, Kind::Picture}, {0x2763, 0x2767, Kind::Picture}, {0x2795, 0x2797, Kind::Picture},
    {0x27a1, 0x27a1, Kind::Picture}, {0x27b0, 0x27b0, Kind::Picture}, {0x27bf, 0x27bf, Kind::Picture},
    {0x2934, 0x2935, Kind::Picture}, {0x2b05, 0x2b07, Kind::Picture}, {0x2b1b, 0x2b1c, Kind::Picture},
    {0x2b50, 0x2b50, Kind::Picture}, {0x2b55, 0x2b55, Kind::Picture}, {0x2cef, 0x2cf1, Kind::Extend},
    {0x2d7f, 0x2d7f, Kind::Extend}, {0x2de0, 0x2dff, Kind::Extend}, {0x302a, 0x302f, Kind::Extend},
    {0x3030, 0x3030, Kind::Picture}, {0x303d, 0x303d, Kind::Picture}, {0x3099, 0x309a, Kind::Extend},
    {0x3297, 0x3297, Kind::Picture}, {0x3299, 0x3299, Kind::Picture}, {0xa66f, 0xa672, Kind::Extend},
    {0xa674, 0xa67d, Kind::Extend}, {0xa69e, 0xa69f, Kind::Extend}, {0xa6f0, 0xa6f1, Kind::Extend},
    {0xa802, 0xa802, Kind::Extend}, {0xa806, 0xa806, Kind::Extend}, {0xa80b, 0xa80b, Kind::Extend},
    {0xa823, 0xa827, Kind::Extend}, {0xa82c, 0xa82c, Kind::Extend}, {0xa880, 0xa881, Kind::Extend},
    {0xa8b4, 0xa8c5, Kind::Extend}, {0xa8e0, 0xa8f1, Kind::Extend}, {0xa8ff, 0xa8ff, Kind::Extend},
    {0xa926, 0xa92d, Kind::Extend}, {0xa947, 0xa953, Kind::Extend}, {0xa960, 0xa97c, Kind::LeadingJamo},
    {0xa980, 0xa983, Kind::Extend}, {0xa9b3, 0xa9c0, Kind::Extend}, {0xa9e5, 0xa9e5, Kind::Extend},
    {0xaa29, 0xaa36, Kind::Extend}, {0xaa43, 0xaa43, Kind::Extend}, {0xaa4c, 0xaa4d, Kind::Extend},
    {0xaa7b, 0xaa7d, Kind::Extend}, {0xaab0, 0xaab0, Kind::Extend}, {0xaab2, 0xaab4, Kind::Extend},
    {0xaab7, 0xaab8, Kind::Extend}, {0xaabe, 0xaabf, Kind::Extend}, {0xaac1, 0xaac1, Kind::Extend},
    {0xaaeb, 0xaaef, Kind::Extend}, {0xaaf5, 0xaaf6, Kind::Extend}, {0xabe3, 0xabea, Kind::Extend},
    {0xabec, 0xabed, Kind::Extend}, {0xd7b0, 0xd7c6, Kind::VowelJamo}, {0xd7cb, 0xd7fb, Kind::TrailingJamo},
    {0xfb1e, 0xfb1e, Kind::Extend}, {0xfe00, 0xfe0f, Kind::Extend}, {0xfe20, 0xfe2f, Kind::Extend},
    {0xfeff, 0xfeff, Kind::Control}, {0xff9e, 0xff9f, Kind::Extend}, {0xfff9, 0xfffb, Kind::Control},
    {0x101fd, 0x101fd, Kind::Extend}, {0x102e0, 0x102e0, Kind::Extend}, {0x10376, 0x1037a, Kind::Extend},
    {0x10a01, 0x10a03, Kind::Extend}, {0x10a05, 0x10a06, Kind::Extend}, {0x10a0c, 0x10a0f, Kind::Extend},
    {0x10a38, 0x10a3a, Kind::Extend}, {0x10a3f, 0x10a3f, Kind::Extend}, {0x10ae5, 0x10ae6, Kind::Extend},
    {0x10d24, 0x10d27, Kind::Extend}, {0x10eab, 0x10eac, Kind::Extend}, {0x10f46, 0x10f50, Kind::Extend},
    {0x10f82, 0x10f85, Kind::Extend}, {0x11000, 0x11002, Kind::Extend}, {0x11038, 0x11046, Kind::Extend},
    {0x11070, 0x11070, Kind::Extend}, {0x11073, 0x11074, Kind::Extend}, {0x1107f, 0x11082, Kind::Extend},
    {0x110b0, 0x110ba, Kind::Extend}, {0x110bd, 0x110bd, Kind::Prepend}, {0x110c2, 0x110c2, Kind::Extend},
    {0x110cd, 0x110cd, Kind::Prepend}, {0x11100, 0x11102, Kind::Extend}, {0x11127, 0x11134, Kind::Extend},
    {0x11145, 0x11146, Kind::Extend}, {0x11173, 0x11173, Kind::Extend}, {0x11180, 0x11182, Kind::Extend},
    {0x111b3, 0x111c0, Kind::Extend}, {0x111c9, 0x111cc, Kind::Extend}, {0x111ce, 0x111cf, Kind::Extend},
    {0x1122c, 0x11237, Kind::Extend}, {0x1123e, 0x1123e, Kind::Extend}, {0x112df, 0x112ea, Kind::Extend},
    {0x11300, 0x11303, Kind::Extend}, {0x1133b, 0x1133c, Kind::Extend}, {0x1133e, 0x11344, Kind::Extend},
    {0x11347, 0x11348, Kind::Extend}, {0x1134b, 0x1134d, Kind::Extend}, {0x11357, 0x11357, Kind::Extend},
    {0x11362, 0x11363, Kind::Extend}, {0x11366, 0x1136c, Kind::Extend}, {0x11370, 0x11374, Kind::Extend},
    {0x11435, 0x11446, Kind::Extend}, {0x1145e, 0x1145e, Kind::Extend}, {0x114b0, 0x114c3, Kind::Extend},
    {0x115af, 0x115b5, Kind::Extend}, {0x115b8, 0x115c0, Kind::Extend}, {0x115dc, 0x115dd, Kind::Extend},
    {0x11630, 0x11640, Kind::Extend}, {0x116ab, 0x116b7, Kind::Extend}, {0x1171d, 0x1172b, Kind::Extend},
    {0x1182c, 0x1183a, Kind::Extend}, {0x11930, 0x11935, Kind::Extend}, {0x11937, 0x11938, Kind::Extend},
    {0x1193b, 0x1193e, Kind::Extend}, {0x11940, 0x11940, Kind::Extend}, {0x11942, 0x11943, Kind::Extend},
    {0x119d1, 0x119d7, Kind::Extend}, {0x119da, 0x119e0, Kind::Extend}, {0x119e4, 0x119e4, Kind::Extend},
    {0x11a01, 0x11a0a, Kind::Extend}, {0x11a33, 0x11a39, Kind::Extend}, {0x11a3b, 0x11a3e, Kind::Extend},
    {0x11a47, 0x11a47, Kind::Extend}, {0x11a51, 0x11a5b, Kind::Extend}, {0x11a8a, 0x11a99, Kind::Extend},
    {0x11c2f, 0x11c36, Kind::Extend}, {0x11c38, 0x11c3f, Kind::Extend}, {0x11c92, 0x11ca7, Kind::Extend},
    {0x11ca9, 0x11cb6, Kind::Extend}, {0x11d31, 0x11d36, Kind::Extend}, {0x11d3a, 0x11d3a, Kind::Extend},
    {0x11d3c, 0x11d3d, Kind::Extend}, {0x11d3f, 0x11d45, Kind::Extend}, {0x11d47, 0x11d47, Kind::Extend},
    {0x11d8a, 0x11d8e, Kind::Extend}, {0x11d90, 0x11d91, Kind::Extend}, {0x11d93, 0x11d97, Kind::Extend},
    {0x11ef3, 0x11ef6, Kind::Extend}, {0x13430, 0x13438, Kind::Control}, {0x16af0, 0x16af4, Kind::Extend},
    {0x16b30, 0x16b36, Kind::Extend}, {0x16f4f, 0x16f4f, Kind::Extend}, {0x16f51, 0x16f87, Kind::Extend},
    {0x16f8f, 0x16f92, Kind::Extend}, {0x16fe4, 0x16fe4, Kind::Extend}, {0x16ff0, 0x16ff1, Kind::Extend},
    {0x1bc9d, 0x1bc9e, Kind::Extend}, {0x1bca0, 0x1bca3, Kind::Control}, {0x1cf00, 0x1cf2d, Kind::Extend},
    {0x1cf30, 0x1cf46, Kind::Extend}, {0x1d165, 0x1d169, Kind::Extend}, {0x1d16d, 0x1d172, Kind::Extend},
    {0x1d173, 0x1d17a, Kind::Control}, {0x1d17b, 0x1d182, Kind::Extend}, {0x1d185, 0x1d18b, Kind::Extend},
    {0x1d1aa, 0x1d1ad, Kind::Extend}, {0x1d242, 0x1d244, Kind::Extend}, {0x1da00, 0x1da36, Kind::Extend},
    {0x1da3b, 0x1da6c, Kind::Extend}, {0x1da75, 0x1da75, Kind::Extend}, {0x1da84, 0x1da84, Kind::Extend},
    {0x1da9b, 0x1da9f, Kind::Extend}, {0x1daa1, 0x1daaf, Kind::Extend}, {0x1e000, 0x1e006, Kind::Extend},
    {0x1e008, 0x1e018, Kind::Extend}, {0x1e01b, 0x1e021, Kind::Extend}, {0x1e023, 0x1e024, Kind::Extend},
    {0x1e026, 0x1e02a, Kind::Extend}, {0x1e130, 0x1e136, Kind::Extend}, {0x1e2ae, 0x1e2ae, Kind::Extend},
    {0x1e2ec, 0x1e2ef, Kind::Extend}, {0x1e8d0, 0x1e8d6, Kind::Extend}, {0x1e944, 0x1e94a, Kind::Extend},
    {0x1f000, 0x1f0ff, Kind::Picture}, {0x1f10d, 0x1f10f, Kind::Picture}, {0x1f12f, 0x1f12f, Kind::Picture},
    {0x1f16c, 0x1f171, Kind::Picture}, {0x1f17e, 0x1f17f, Kind::Picture}, {0x1f18e, 0x1f18e, Kind::Picture},
    {0x1f191, 0x1f19a, Kind::Picture}, {0x1f1ad, 0x1f1e5, Kind::Picture}, {0x1f1e6, 0x1f1ff, Kind::Regional},
    {0x1f201, 0x1f20f, Kind::Picture}, {0x1f21a, 0x1f21a, Kind::Picture}, {0x1f22f, 0x1f22f, Kind::Picture},
    {0x1f232, 0x1f23a, Kind::Picture}, {0x1f23c, 0x1f23f, Kind::Picture}, {0x1f249, 0x1f3fa, Kind::Picture},
    {0x1f3fb, 0x1f3ff, Kind::Extend}, {0x1f400, 0x1f53d, Kind::Picture}, {0x1f546, 0x1f64f, Kind::Picture},
    {0x1f680, 0x1f6ff, Kind::Picture}, {0x1f774, 0x1f77f, Kind::Picture}, {0x1f7d5, 0x1f7ff, Kind::Picture},
    {0x1f80c, 0x1f80f, Kind::Picture}, {0x1f848, 0x1f84f, Kind::Picture}, {0x1f85a, 0x1f85f, Kind::Picture},
    {0x1f888, 0x1f88f, Kind::Picture}, {0x1f8ae, 0x1f8ff, Kind::Picture}, {0x1f90c, 0x1f93a, Kind::Picture},
    {0x1f93c, 0x1f945, Kind::Picture}, {0x1f947, 0x1faff, Kind::Picture}, {0x1fc00, 0x1fffd, Kind::Picture},
    {0xe0001, 0xe0001, Kind::Control}, {0xe0020, 0xe007f, Kind::Extend}, {0xe0100, 0xe01ef, Kind::Extend},
    // clang-format on
};

Kind KindOf(char32_t code) {
    constexpr char32_t firstSyllable = 0xac00, lastSyllable = 0xd7a3, trailingJamos = 28;
    if (code >= firstSyllable && code <= lastSyllable)
        return (code - firstSyllable) % trailingJamos == 0 ? Kind::Syllable : Kind::ClosedSyllable;
    const auto* range = std::ranges::lower_bound(kinds, code, {}, &KindRange::last);
    return range != std::end(kinds) && range->first <= code ? range->kind : Kind::Other;
}

bool BreaksLines(Kind kind) { return kind == Kind::Cr || kind == Kind::Lf || kind == Kind::Control; }

bool Holds(Kind previous, Kind next) {
    using enum Kind;
    switch (previous) {
        case LeadingJamo: return next == LeadingJamo || next == VowelJamo || next == Syllable || next == ClosedSyllable;
        case Syllable:
        case VowelJamo: return next == VowelJamo || next == TrailingJamo;
        case ClosedSyllable:
        case TrailingJamo: return next == TrailingJamo;
        default: return false;
    }
}

// The code point at `at`, and where the next begins; a broken byte is a replacement character of its own.
char32_t Decode(std::string_view text, size_t& at) {
    auto from = text.begin() + static_cast<std::ptrdiff_t>(at);
    try {
        const char32_t code = utf8::next(from, text.end());
        at = static_cast<size_t>(from - text.begin());
        return code;
    } catch (const utf8::exception&) {
        ++at;
        return U'\ufffd';
    }
}

}  // namespace

bool CharacterBreaks::Begins(char32_t code) {
    using enum CharacterKind;
    const Kind kind = KindOf(code);
    bool joins = false;
    if (previous == Cr && kind == Lf) {
        joins = true;
    } else if (!BreaksLines(previous) && !BreaksLines(kind)) {
        joins = Holds(previous, kind) || kind == Extend || kind == Joiner || previous == Prepend ||
                (kind == Picture && previous == Joiner && pictureJoined) ||
                (kind == Regional && previous == Regional && oddRegional);
    }
    const bool begins = !started || !joins;
    oddRegional = kind == Regional && !(previous == Regional && oddRegional);
    pictureJoined = kind == Joiner && afterPicture;
    afterPicture = kind == Picture || (kind == Extend && afterPicture);
    previous = kind;
    started = true;
    return begins;
}

size_t CharacterEnd(std::string_view text, size_t offset) {
    size_t at = std::min(offset, text.size());
    if (at == text.size()) return at;
    CharacterBreaks breaks;
    breaks.Begins(Decode(text, at));
    for (size_t next = at; next < text.size(); at = next) {
        if (breaks.Begins(Decode(text, next))) break;
    }
    return at;
}

bool EndsInCutCharacter(std::string_view text) {
    constexpr char32_t joiner = 0x200d, firstTag = 0xe0020, cancelTag = 0xe007f;
    char32_t last = 0;
    bool halfFlag = false;
    for (size_t at = 0; at < text.size();) {
        last = Decode(text, at);
        halfFlag = KindOf(last) == Kind::Regional && !halfFlag;
    }
    return last == joiner || halfFlag || (last >= firstTag && last < cancelTag);
}

}  // namespace engine
