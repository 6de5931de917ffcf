/*
 * Reads and writes whole files and answers questions about them. A flag tells Locate whether to
 * join a name to the data folder, while CopyFile and the checksum functions take paths as they
 * stand. WriteFile adds the byte-order mark that ReadFile strips, so a text comes back as it was
 * written.
 */
#include "core/FileHelper.h"

#include "core/BLog.h"
#include "engine/base/Files.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path Locate(std::string_view fileName, bool inDataFolder) {
    return inDataFolder ? platform::Device::I().DataFolder() / fileName : std::filesystem::path(fileName);
}

}  // namespace

std::string FileHelper::ReadFile(std::string_view fileName, bool extraPath) {
    std::string text = engine::ReadFile(Locate(fileName, extraPath)).value_or("");
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

bool FileHelper::WriteFile(std::string_view fileName, std::string_view text, bool extraPath, bool writeWhenDifferente) {
    // A missing file also reads as "", so with writeWhenDifferente an empty text creates no file.
    if (writeWhenDifferente && ReadFile(fileName, extraPath) == text) return false;
    const std::string path = Locate(fileName, extraPath);
    if (!engine::WriteFileAtomically(path, std::string(ByteOrderMark).append(text)))
        throw std::runtime_error("cannot write " + path);
    BLog::Log("save file : {0}", path);
    return true;
}

std::string ResUtils::GetPersistentPath(bool asUrl) {
    return (asUrl ? "file://" : "") + platform::Device::I().DataFolder().string();
}

std::string ResUtils::GetStreamingAssetsPath() { return engine::ContentPath().parent_path(); }

bool ResUtils::CheckFileExist(std::string_view fileName, std::string& fullPath) {
    // An empty name is not joined to the data folder, so fullPath comes back empty and the answer
    // is false.
    fullPath = Locate(fileName, !fileName.empty());
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath, error);
}

// Empty parts are refused too: "/a" splits into "" and "a", and joining an absolute name would
// replace the folder altogether. A null character would end the name early in calls to the system.
bool ResUtils::StaysInside(std::string_view fileName) {
    const auto leadsOut = [](std::string_view part) { return part.empty() || part == "." || part == ".."; };
    return fileName.find('\0') == fileName.npos && std::ranges::none_of(Strings::Split(fileName, '/'), leadsOut);
}

bool ResUtils::CopyFile(std::string_view source, std::string_view target) {
    const auto bytes = engine::ReadFile(source);
    if (!bytes) {
        BLog::Log("Can't Find file with path: {0}", source);
        return false;
    }
    BLog::Log("Copy file from path:{0} to path:{1}", source, target);
    return engine::WriteFileAtomically(target, *bytes);
}

std::string ResUtils::GetMD5(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ResUtils::GetFileMD5(std::string_view fileName) {
    const auto bytes = engine::ReadFile(fileName);
    // An empty file still has a checksum, so it differs from one that cannot be read.
    return bytes ? GetMD5(*bytes) : "";
}
