#pragma once

#include <string>
#include <vector>

// Players' names at the edges of their limit, counted as they are drawn: a flag is one character however many code
// points spell it, and as wide as one of Chinese. The game's window and the server take the same ones.
struct NameCase {
    std::string name;
    bool taken;
};

inline std::vector<NameCase> NamesAtTheirLimit() {
    const auto times = [](int count, const std::string& text) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const std::string england = "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
    return {
        {england, true},
        {times(8, england), true},
        {times(9, england), false},
        {"Zoë 🇫🇷👩‍🚀中文", true},
        {"Ze\u0301\u0323\u0301", true},
        {times(16, "e\u0301"), true},
        {times(17, "e\u0301"), false},
        {std::string(16, 'a'), true},
        {std::string(17, 'a'), false},
        {"一二三四五六七八", true},
        {"一二三四五六七八九", false},
    };
}
