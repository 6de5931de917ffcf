#include "tools/playtest/Notifier.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Global.h"
#include "platform/Device.h"
#include "tools/playtest/Script.h"

namespace playtest {

Notifier& Notifier::I() { return engine::Global<Notifier>(); }

void Notifier::Install() {
    platform::Device::I().SetLauncher([this](const std::vector<std::string>& arguments) { return Launch(arguments); });
}

// The device may ask from any thread.
bool Notifier::Launch(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4 || arguments[0] != "notify-send" || arguments[1] != "--") return false;
    const std::scoped_lock lock(guard);
    shown.push_back(fmt::format("{}: {}", arguments[2], arguments[3]));
    return true;
}

std::vector<std::string> Notifier::TakeShown() {
    const std::scoped_lock lock(guard);
    return std::exchange(shown, {});
}

namespace {

// What the notifier has shown since the script began, its game last started, or the last such line: so many
// reminders, and with TEXT each of them says it.
void Reminders(Session& session, Words& words) {
    const double wanted = words.Number();
    const std::string text = words.Rest();
    session.Step();
    const std::vector<std::string> shown = Notifier::I().TakeShown();
    Report("reminders", fmt::format("{}", fmt::join(shown, " | ")));
    if (static_cast<double>(shown.size()) != wanted)
        throw std::runtime_error(fmt::format("{} were shown", shown.size()));
    for (const std::string& reminder : shown) {
        if (reminder.find(text) == reminder.npos) throw std::runtime_error("\"" + reminder + "\" does not say it");
    }
}

const Register<Command> reminders({"reminders", "COUNT [TEXT]", Reminders});

}  // namespace

}  // namespace playtest
