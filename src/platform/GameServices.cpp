/*
 * Keeps the account, saved games and trophies as files under Folder(). The public methods copy
 * what a task needs and queue it on `errands`, which runs the tasks in order, so a Load queued
 * after a Commit sees what that wrote. The tasks themselves leave `profile` and `trophies` alone;
 * these change only in the report of SignIn and in direct calls, which is why they need no lock.
 */
#include "platform/GameServices.h"

#include "engine/base/Files.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/Secret.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* trophyFile = "trophies.json";

// Empty for a file that does not exist; nothing when that cannot be told, or the file cannot be read.
std::optional<std::string> ReadIfPresent(const fs::path& file) {
    std::error_code error;
    if (fs::status(file, error).type() == fs::file_type::not_found) return "";
    const auto content = engine::ReadFile(file);
    // An existing but empty file counts as unreadable, so that an empty text can only mean that
    // there is no file.
    return content && !content->empty() ? content : std::nullopt;
}

bool Write(const fs::path& file, std::string_view content, int mode = 0644) {
    const bool written = engine::WriteFileAtomically(file, content, mode);
    if (!written) engine::LogInfo("cannot write {}", file.string());
    return written;
}

// A damaged profile is left alone: a new one would cut the player off from their guild.
std::optional<Profile> OpenProfile(const fs::path& file) {
    const auto text = ReadIfPresent(file);
    if (!text) return std::nullopt;
    if (!text->empty()) {
        const auto stored = engine::TryFromJson<Profile>(*text);
        return stored && !stored->id.empty() && !stored->secret.empty() ? stored : std::nullopt;
    }
    Profile profile{.id = MakeSecret(16), .secret = MakeSecret(48)};
    profile.name = "Delver-" + profile.id.substr(0, 4);
    // Mode 0600 keeps the secret from other users of the machine. A profile that could not be
    // stored is not used either, since the next sign-in would make up a different id.
    return Write(file, engine::ToJson(profile), 0600) ? std::optional(profile) : std::nullopt;
}

Trophies ReadTrophies(const fs::path& folder) {
    return engine::TryFromJson<Trophies>(engine::ReadFile(folder / trophyFile).value_or("")).value_or(Trophies());
}

template <class T>
bool Raise(engine::OrderedMap<std::string, T>& best, const std::string& key, T value) {
    // An equal value is no gain, so repeating a report writes nothing: with a best of 120, both 90
    // and 120 are refused and 121 is stored.
    if (value <= best.ValueOr(key)) return false;
    best[key] = value;
    return true;
}

}  // namespace

GameServices& GameServices::I() {
    // The data folder must outlive the last write.
    Device::I();
    return engine::Global<GameServices>();
}

const fs::path& GameServices::Folder() {
    if (folder.empty()) folder = Device::I().DataFolder() / "cloud";
    return folder;
}

void GameServices::SignIn(std::function<void(bool)> done) {
    // Folder() is called here and not inside the task, because it may fill in `folder`, which
    // belongs to the main thread.
    errands.Run([this, home = Folder(), done]() -> Errands::Report {
        return [this, done, opened = OpenProfile(home / "profile.json"), earned = ReadTrophies(home)] {
            profile = opened;
            trophies = earned;
            // Called last, so that the callback already finds the new SignedIn() and Earned().
            done(profile.has_value());
        };
    });
}

void GameServices::Load(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    errands.Run([file = SavedGame(name), done]() -> Errands::Report {
        return [done, content = ReadIfPresent(file)] { done(content); };
    });
}

void GameServices::Commit(const std::string& name, std::string content, int64_t playedSeconds) {
    errands.Run([file = SavedGame(name), content = std::move(content), playedSeconds]() -> Errands::Report {
        // The playing time goes into a file of its own, "slot.played" beside "slot.json", and is
        // written only once the content has been stored.
        if (Write(file, content)) Write(fs::path(file).replace_extension("played"), std::to_string(playedSeconds));
        return {};
    });
}

void GameServices::Delete(const std::string& name) {
    errands.Run([file = SavedGame(name)]() -> Errands::Report {
        std::error_code ignored;
        fs::remove(file, ignored);
        return {};
    });
}

void GameServices::ReportScore(const std::string& board, int64_t score) {
    if (Raise(trophies.scores, board, score)) StoreTrophies();
}

void GameServices::ReportProgress(const std::string& achievement, double percent) {
    if (Raise(trophies.achievements, achievement, percent)) StoreTrophies();
}

void GameServices::StoreTrophies() {
    // `ours` is a copy, so later reports can change `trophies` while the task is still waiting or
    // running.
    errands.Run([home = Folder(), ours = trophies]() -> Errands::Report {
        // Another installation may have added its own since we read them.
        Trophies all = ReadTrophies(home);
        // The higher value wins: 300 in the file and 250 here leaves 300. The merged result goes
        // only to the file; `trophies` picks up the others' entries at the next sign-in.
        for (const auto& [board, score] : ours.scores) Raise(all.scores, board, score);
        for (const auto& [achievement, percent] : ours.achievements) Raise(all.achievements, achievement, percent);
        Write(home / trophyFile, engine::ToJson(all));
        return {};
    });
}

}  // namespace platform
