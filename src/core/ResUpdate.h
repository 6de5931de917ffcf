#pragma once

#include "core/Singleton.h"
#include "engine/base/Record.h"
#include "engine/time/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file offered for download; its name is relative to the data folder.
struct ResFileInfo {
    std::string name;
    std::string url;
    std::string md5;
    float size = 0;
    RECORD_FIELDS(name, url, md5, size)
};

// Remembers the checksum of each downloaded file with its time of writing, so that only touched files are read again.
class ResRecord {
public:
    // Without an md5, works it out. Returns what it recorded.
    static std::string RecordFileMD5(std::string_view fileName, std::string_view md5 = {});
    // Forgets the record of a file that has gone.
    static bool CheckRecordFileExist(std::string_view fileName);
    // The file's present checksum.
    static std::string CheckRecordFileTime(std::string_view fileName);
};

// Works out which of the offered files are needed, and downloads them into the data folder.
class ResUpdate : public BMonoSingleton<ResUpdate> {
public:
    using Progress = std::function<void(float percent, const std::string& text)>;
    // Gets the bytes at a URL, or nothing, and calls back once. It comes with the list, from whoever offers the files.
    using Fetch = std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;

    static constexpr std::string_view CHECK_OUT_JSON_NAME = "ABCheckOutInfo.json";
    static constexpr int MaxAttempts = 3;

    // Puts the shipped bundle map into the data folder.
    void Init() override;

    // Each makes the download list anew. The first lists whatever has not been downloaded, and tells whether there is
    // any; the second also leaves out what shipped with the game, and gives the total size.
    bool CheckHotFixDownList(const std::vector<ResFileInfo>& list);
    float CheckUpdateSize(const std::vector<ResFileInfo>& list);

    // A file is replaced only by bytes that match its checksum. Afterwards the list holds the files that failed.
    engine::Routine Download(Fetch fetch, Progress onProgress, std::function<void(bool complete)> onFinished = {});
    const std::vector<ResFileInfo>& NeedDownloadList() const { return _needDownloadList; }

private:
    engine::Routine DownloadFile(Fetch fetch, ResFileInfo file);

    std::vector<ResFileInfo> _needDownloadList;
};
