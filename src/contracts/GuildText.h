#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a player writes for others to read: their own name, a guild's name and description, the lines of its chat. The
// game checks a text by these rules before it sends it, and the server checks it again.
namespace GuildText {

// The text without the spaces around it. Nothing when it is not UTF-8, or holds a control or format character: those
// could turn the text around, hide it, or break the lines of whoever reads it; nor when a character bears more marks
// than a field keeps, which would be drawn over the lines around it. The joiners that emoji and some scripts are made
// of are kept.
std::optional<std::string> Trimmed(std::string_view text);

// Whether any character of the text would show.
bool HasVisible(std::string_view text);

// Whether the text, as it is drawn, shows nothing at all: it has only characters that HasVisible does not count and
// the controls and format characters that the rules refuse. Broken UTF-8 shows the marks of its broken bytes.
bool ShowsNothing(std::string_view text);

// The text as it may be sent: trimmed, of allowed characters, and with something to see.
std::optional<std::string> Clean(std::string_view text);

// A guild's description as it may be sent: held to the same rules, but it may keep line breaks, as its windows show
// them, and it may be empty. Nothing when it has characters and none of them would show.
std::optional<std::string> CleanDescription(std::string_view text);

// How wide a name is drawn, as its limit counts it: 1 for each character that begins below U+0100, 2 for every other
// (Chinese, a flag, an emoji and its joined family). A character is what a reader sees, however many code points it
// is made of.
int NameWidth(std::string_view name);

// Two guild names are the same name when these are equal: as a reader sees them, trimmed, without case, with each
// compatibility form as the character it is drawn as, and without the characters that show nothing.
std::string NameKey(std::string_view name);

}  // namespace GuildText
