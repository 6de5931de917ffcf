#pragma once

#include "core/TimeUtil.h"

#include <optional>
#include <string>
#include <string_view>

// Random draws, and the scrambling that keeps a mailed save from being casually read.
class Util {
public:
    // In [min, max), or [min, max] with includeMax; min when that is empty. Throws std::out_of_range if min > max.
    static int RandomInt(int min, int max, bool includeMax = false);
    static float RandomFloatSimple(float min, float max);
    // Rounded to `count` decimals.
    static float RandomFloat(float min, float max, int count = 2);
    static float ParseFloat(float num, int count);

    static DateTime GetNextDay(DateTime time = DateTime::Now()) { return TimeUtil::GetNextDay(time); }

    // Bytes travel as strings. Those that can fail throw std::runtime_error.
    static std::string Compress(std::string_view data);
    static std::string Decompress(std::string_view data);
    static std::string ToBase64(std::string_view data);
    static std::string FromBase64(std::string_view text);
    static std::string CompressString(std::string_view str) { return ToBase64(Compress(str)); }
    static std::string DecompressString(std::string_view str) { return Decompress(FromBase64(str)); }

    // The key has four characters. Gives nothing, never readable text, when it fails.
    static std::optional<std::string> Encrypt(std::string_view str, std::string_view encryptKey);
    // Gives back its input when that was not enciphered with this key.
    static std::string Decrypt(std::string_view str, std::string_view encryptKey);
};
