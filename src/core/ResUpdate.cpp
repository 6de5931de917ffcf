/*
 * Works out which files of a list must be downloaded, fetches them into the data folder and checks
 * them by MD5. CheckHotFixDownList or CheckUpdateSize must run first, because they fill
 * _needDownloadList, from which Download starts. ResRecord keeps "checksum&write time" under the
 * file's name in BStorage, so a file whose time is unchanged need not be hashed again.
 */
#include "core/ResUpdate.h"

#include "core/BLog.h"
#include "core/BStorage.h"
#include "core/BundleLoader.h"
#include "core/FileHelper.h"
#include "engine/base/Files.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// A file that shipped with the game.
struct LogInfo {
    std::string fileName;
    std::string md5;
    float size = 0;
    RECORD_FIELDS(fileName, md5, size)
};

std::string PersistentPath(std::string_view fileName) { return fs::path(ResUtils::GetPersistentPath()) / fileName; }

std::string WriteTime(std::string_view fileName) {
    std::error_code error;
    // With the error argument, a missing file gives a fixed lowest time instead of an exception.
    return std::to_string(fs::last_write_time(PersistentPath(fileName), error).time_since_epoch().count());
}

// The name comes from the network. It is also the key of the file's record, so it may neither reach the preferences'
// own files nor take the key of something that is not such a record.
bool MayWrite(std::string_view name) {
    constexpr size_t ChecksumLength = 32;
    // A record has its first & at index 32, right after the checksum's digits; any other value
    // marks the key as taken.
    const bool keyIsFree = !BStorage::I().hasKey(name) || BStorage::I().getString(name).find('&') == ChecksumLength;
    return ResUtils::StaysInside(name) && !name.starts_with("prefs.") && keyIsFree;
}

// MayWrite must come first: CheckRecordFileExist deletes the key when the file is missing, which
// could hit a value that is no record.
bool IsDownloaded(const ResFileInfo& file) { return MayWrite(file.name) && ResRecord::CheckRecordFileExist(file.name); }

bool IsCurrent(const ResFileInfo& file) {
    return IsDownloaded(file) && ResRecord::CheckRecordFileTime(file.name) == file.md5;
}

}  // namespace

// Call this after the file is written, as the record takes the write time from the disk. With an
// empty md5 the file itself is hashed.
std::string ResRecord::RecordFileMD5(std::string_view fileName, std::string_view md5) {
    const std::string checksum = md5.empty() ? ResUtils::GetFileMD5(PersistentPath(fileName)) : std::string(md5);
    BStorage::I().setString(fileName, Format("{0}&{1}", checksum, WriteTime(fileName)));
    return checksum;
}

bool ResRecord::CheckRecordFileExist(std::string_view fileName) {
    if (!BStorage::I().hasKey(fileName)) return false;
    if (std::string fullPath; ResUtils::CheckFileExist(fileName, fullPath)) return true;
    BStorage::I().deleteKey(fileName);
    return false;
}

// Returns the checksum, not the time. If the write time has changed, or the record holds none, the
// file is hashed and recorded anew.
std::string ResRecord::CheckRecordFileTime(std::string_view fileName) {
    const std::string record = BStorage::I().getString(fileName);
    const auto parts = Strings::Split(record, '&');
    return parts.size() >= 2 && parts[1] == WriteTime(fileName) ? std::string(parts[0]) : RecordFileMD5(fileName);
}

void ResUpdate::Init() {
    const fs::path shipped = engine::ContentPath(BundleLoader::ASSET_BUNDLES_ROOT) / BundleLoader::AB_CONFIG_NAME;
    ResUtils::CopyFile(shipped.string(), PersistentPath(BundleLoader::AB_CONFIG_NAME));
}

bool ResUpdate::CheckHotFixDownList(const std::vector<ResFileInfo>& list) {
    _needDownloadList = list;
    std::erase_if(_needDownloadList, IsCurrent);
    return !_needDownloadList.empty();
}

float ResUpdate::CheckUpdateSize(const std::vector<ResFileInfo>& list) {
    const std::string text = engine::ReadFile(engine::ContentPath(CHECK_OUT_JSON_NAME)).value_or("");
    const auto shipped = engine::TryFromJson<std::vector<LogInfo>>(text).value_or(std::vector<LogInfo>());
    CheckHotFixDownList(list);
    // Drops files whose content shipped with the game, matched by checksum and not by name. A file
    // with a differing downloaded copy stays listed. Download then works from this shorter list,
    // unless CheckHotFixDownList is called again in between.
    std::erase_if(_needDownloadList, [&](const ResFileInfo& file) {
        return !IsDownloaded(file) && std::ranges::count(shipped, file.md5, &LogInfo::md5) > 0;
    });
    float total = 0;
    for (const ResFileInfo& file : _needDownloadList) total += file.size;
    return total;
}

engine::Routine ResUpdate::Download(Fetch fetch, Progress onProgress, std::function<void(bool)> onFinished) {
    // A copy, since the check at the end refills _needDownloadList.
    const std::vector<ResFileInfo> files = _needDownloadList;
    size_t count = 0;
    for (const ResFileInfo& file : files) {
        // A refused name still counts as progress, but IsCurrent turns it down as well, so
        // onFinished gets false.
        if (MayWrite(file.name)) co_await DownloadFile(fetch, file);
        ++count;
        const float percent = 100.f * static_cast<float>(count) / static_cast<float>(files.size());
        if (onProgress) onProgress(percent, Format("正在更新资源文件...（{0}/{1}）", count, files.size()));
    }
    // Success is judged by checking the files again, not by the replies.
    const bool complete = !CheckHotFixDownList(files);
    if (onFinished) onFinished(complete);
}

engine::Routine ResUpdate::DownloadFile(Fetch fetch, ResFileInfo file) {
    struct Reply {
        bool arrived = false;
        std::optional<std::string> bytes;
    };
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // Shared, because the answer may come after this routine was stopped.
        const auto reply = std::make_shared<Reply>();
        fetch(file.url, [reply](std::optional<std::string> bytes) { *reply = {true, std::move(bytes)}; });
        while (!reply->arrived) co_await engine::NextFrame{};
        // An answer without bytes ends the attempts; only a wrong checksum leads to another.
        if (!reply->bytes) co_return;

        // The comparison is exact, so file.md5 must be in lower case, as GetMD5 writes it.
        if (ResUtils::GetMD5(*reply->bytes) == file.md5) {
            // A failed write leaves no new record, so the final check still lists the file.
            if (engine::WriteFileAtomically(PersistentPath(file.name), *reply->bytes))
                ResRecord::RecordFileMD5(file.name, file.md5);
            co_return;
        }
        BLog::Log("{0} md5校验失败", file.name);
    }
}
