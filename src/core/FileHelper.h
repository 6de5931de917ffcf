#pragma once

#include <string>
#include <string_view>

// Whole text files. With extraPath, a name is relative to the player's data folder.
class FileHelper {
public:
    // Without a byte-order mark; empty when there is no such file.
    static std::string ReadFile(std::string_view fileName, bool extraPath);
    // Writes UTF-8 with a byte-order mark. False when writeWhenDifferente found nothing to change; throws
    // std::runtime_error when the file cannot be written.
    static bool WriteFile(std::string_view fileName, std::string_view text, bool extraPath, bool writeWhenDifferente);
};

// Where files live, and whether they are what they should be.
class ResUtils {
public:
    // The player's data folder.
    static std::string GetPersistentPath(bool asUrl = false);
    // The read-only folder of what ships with the game.
    static std::string GetStreamingAssetsPath();
    // Looks in the data folder.
    static bool CheckFileExist(std::string_view fileName, std::string& fullPath);
    // False for a name that would lead out of the folder it is joined to.
    static bool StaysInside(std::string_view fileName);
    static bool CopyFile(std::string_view source, std::string_view target);

    // 32 lower-case hexadecimal digits; empty for a file that cannot be read.
    static std::string GetMD5(std::string_view bytes);
    static std::string GetFileMD5(std::string_view fileName);
    static bool CheckFileEqualMD5(std::string_view fileName, std::string_view md5) {
        return GetFileMD5(fileName) == md5;
    }
};
