#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Record.h"
#include "platform/Errands.h"

namespace platform {

struct Profile {
    std::string id;
    std::string name;
    std::string secret;  // proves the id to the game server
    RECORD_FIELDS(id, name, secret)
};

struct Trophies {
    engine::OrderedMap<std::string, int64_t> scores;       // the best on each leaderboard
    engine::OrderedMap<std::string, double> achievements;  // per cent
    RECORD_FIELDS(scores, achievements)
};

// The player's account, saved games, best scores and achievements. On a desktop they are files in one folder, and
// installations that share the folder share the account. Every answer comes on a later frame.
class GameServices {
public:
    static GameServices& I();

    // Until one is set, it is "cloud" in the data folder.
    void SetFolder(std::filesystem::path value) { folder = std::move(value); }
    const std::filesystem::path& Folder();

    // Makes the account on first use.
    void SignIn(std::function<void(bool)> done);
    void SignOut() { profile.reset(); }
    // Null while signed out.
    const Profile* SignedIn() const { return profile ? &*profile : nullptr; }

    // `done` gets an empty text when there is no such saved game, and nothing when there is one that cannot be read.
    void Load(const std::string& name, std::function<void(std::optional<std::string>)> done);
    void Commit(const std::string& name, std::string content, int64_t playedSeconds);
    void Delete(const std::string& name);

    // Neither ever goes down.
    void ReportScore(const std::string& board, int64_t score);
    void ReportProgress(const std::string& achievement, double percent);
    const Trophies& Earned() const { return trophies; }

private:
    std::filesystem::path SavedGame(const std::string& name) { return Folder() / (name + ".json"); }
    void StoreTrophies();

    std::filesystem::path folder;
    std::optional<Profile> profile;
    Trophies trophies;
    Errands errands;
};

}  // namespace platform
