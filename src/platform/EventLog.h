#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace platform {

// Where analytics go on a desktop: "events.jsonl" in the data folder, one event a line. Nothing leaves the machine.
// A full file replaces the one before it, so the two never take more than twice `maxBytes`.
class EventLog {
public:
    using Parameters = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    static constexpr std::streamoff maxBytes = 256 * 1024;

    static EventLog& I();

    void Record(std::string_view service, std::string_view event, Parameters parameters = {});

private:
    std::filesystem::path path;
    std::ofstream file;
};

}  // namespace platform
