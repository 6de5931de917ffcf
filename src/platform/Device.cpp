#include "platform/Device.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/Errands.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The position in this list is the language's code; the two scripts of Chinese and "unknown" follow it.
constexpr std::array<std::string_view, 40> Languages = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                        "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                        "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                        "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
constexpr int SimplifiedChinese = 40;
constexpr int TraditionalChinese = 41;
constexpr int UnknownLanguage = 42;

// Programs that were still running when the game last looked. They are reaped at the next start of one, not by a
// waiting thread, which could outlive the game; until then one that ended stays a zombie.
std::mutex runningMutex;
std::vector<pid_t> running;

void ReapFinished() {
    const std::lock_guard lock(runningMutex);
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::string_view FirstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace

Device& Device::I() { return engine::Global<Device>(); }

Device::Device() = default;

Device::~Device() {
    std::error_code error;
    if (!scratchFolder.empty()) fs::remove_all(scratchFolder, error);
}

const fs::path& Device::DataFolder() {
    if (dataFolder.empty()) {
        std::string name = fs::temp_directory_path() / "scratch-XXXXXX";
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        dataFolder = scratchFolder = name;
    }
    return dataFolder;
}

fs::path Device::DataHome() {
    const fs::path configured = FirstVariable({"XDG_DATA_HOME"});
    return configured.is_absolute() ? configured : fs::path(FirstVariable({"HOME"})) / ".local/share";
}

int Device::LanguageCode() const {
    std::string_view name = locale.empty() ? FirstVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) : locale;
    name = name.substr(0, name.find_first_of(".@:"));
    std::string_view language = name.substr(0, name.find_first_of("_-"));

    if (language == "zh" && name != language) {
        const auto mentions = [&](const char* mark) { return name.find(mark) != name.npos; };
        return std::ranges::any_of(std::array{"TW", "HK", "MO", "Hant"}, mentions) ? TraditionalChinese
                                                                                   : SimplifiedChinese;
    }
    if (language == "nb" || language == "nn") language = "no";
    if (language == "sr" || language == "hr" || language == "bs") language = "sh";
    const auto found = std::ranges::find(Languages, language);
    return found == Languages.end() ? UnknownLanguage : static_cast<int>(found - Languages.begin());
}

bool Device::Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The program outlives the game, so it must not hold on to the game's files and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    ReapFinished();
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) return false;

    // An opener that finds nothing to open with gives up at once; one that is still there has found something.
    for (int i = 0; i < 30; ++i) {
        if (int status = 0; waitpid(child, &status, WNOHANG) == child) return status == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::lock_guard lock(runningMutex);
    running.push_back(child);
    return true;
}

void Device::LaunchOrToast(std::vector<std::string> arguments, std::string apology) {
    if (!errands) errands = std::make_unique<Errands>();
    errands->Run([this, arguments = std::move(arguments), apology = std::move(apology)]() -> Errands::Report {
        if (Launch(arguments)) return {};
        return [this, apology] { toast.Emit(apology); };
    });
}

void Device::OpenUrl(std::string_view url, std::string apology) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return engine::LogInfo("not a web link: \"{}\"", url);
    LaunchOrToast({"xdg-open", std::string(url)}, std::move(apology));
}

void Device::SendEmail(std::string_view to, std::string_view title, std::string_view body, std::string_view file,
                       std::string apology) {
    std::vector<std::string> arguments = {"xdg-email",        "--utf8", "--subject",
                                          std::string(title), "--body", std::string(body)};
    if (!file.empty()) arguments.insert(arguments.end(), {"--attach", std::string(file)});
    // With the scheme in front, no address can pass for an option.
    arguments.push_back(fmt::format("mailto:{}", to));
    LaunchOrToast(std::move(arguments), std::move(apology));
}

// An absolute path cannot pass for an option.
void Device::OpenFolder(const fs::path& folder, std::string apology) {
    LaunchOrToast({"xdg-open", fs::absolute(folder)}, std::move(apology));
}

void Device::Share(const fs::path& file) { OpenFolder(fs::absolute(file).parent_path(), file); }

}  // namespace platform
