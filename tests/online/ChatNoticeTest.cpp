#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "core/BLocalization.h"
#include "engine/text/Bidi.h"
#include "online/guild/ChatMgr.h"

namespace {

std::u32string Points(std::string_view text) {
    std::u32string points;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(points));
    return points;
}

}  // namespace

// A notice that begins with a player's name reads in the direction of its own words, whatever the name's script, and
// whatever marks of direction a server lets through in the name.
TEST(ChatNotice, ANameInAnyScriptLeavesTheSentenceItsOwnDirection) {
    if (!BLocalization::HasKey("ChatMsgType_PositionUp")) {
        BLocalization::ParseTable(
            "key\ten\n\tEnglish\nChatMsgType_MemberIn\t{0} joined the guild.\n"
            "ChatMsgType_PositionUp\t{0} was promoted to {1}.\nSociaty_Leader\tElder\n");
    }
    BLocalization::SetLanguage(1);
    const std::pair<ChatMsgType, std::string_view> notices[] = {{ChatMsgType::MemberIn, " joined the guild."},
                                                                {ChatMsgType::PositionUp, " was promoted to Elder."}};
    // Hebrew, Arabic, a close of an isolate followed by an override, and an isolate left open.
    for (const std::string name : {"שרה", "محمد", "\u2069\u202eשרה", "\u2067שרה"}) {
        for (const auto& [type, words] : notices) {
            const std::string text =
                UnionMsg(NetSysMsgRep{.type = type, .name = name, .pos = UnionPosition::Elite}).ToString();
            ASSERT_TRUE(text.ends_with(words)) << text;
            const engine::Directions directions = engine::DirectionsOf(Points(text));
            EXPECT_EQ(directions.paragraphs.front(), 0) << text;
            // The sentence's own words, its full stop the last of them, read left to right.
            const auto tail = std::span(directions.levels).last(words.size());
            EXPECT_TRUE(std::ranges::all_of(tail, [](uint8_t level) { return level == 0; })) << text;
        }
    }
}
