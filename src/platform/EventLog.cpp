/*
 * Appends each event as one JSON object on its own line, and checks the size before writing, so
 * that no record is split between two files.
 */
#include "platform/EventLog.h"

#include "engine/base/Global.h"
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"
#include "platform/Device.h"

namespace platform {

EventLog& EventLog::I() { return engine::Global<EventLog>(); }

void EventLog::Record(std::string_view service, std::string_view event, Parameters parameters) {
    if (path.empty()) path = Device::I().DataFolder() / "events.jsonl";
    // Only an open file is measured, so one that an earlier run left full takes one more record
    // before it is moved aside.
    if (file.is_open() && file.tellp() >= maxBytes) {
        file.close();
        std::error_code ignored;
        // If this fails, the open below goes on appending to the same file.
        std::filesystem::rename(path, path.string() + ".old", ignored);
    }
    if (!file.is_open()) file.open(path, std::ios::app);

    engine::JsonWriter line;
    line.BeginObject();
    line.Key("time");
    line.Int(engine::WallClock::I().UnixTicks() / engine::WallClock::ticksPerSecond);
    line.Key(service);
    line.String(event);
    for (const auto& [name, value] : parameters) {
        line.Key(name);
        line.String(value);
    }
    line.EndObject();
    file << line.Take() << std::endl;
}

}  // namespace platform
