#pragma once

#include "engine/base/Signal.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Errands;

// What the game needs of the machine around it: a folder, a language, a browser, a mail program and a toast.
class Device {
public:
    // Starts a program by its argument list; false if there is no such program. It may take a moment to find out.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    static Device& I();
    Device();
    ~Device();

    // The player's folder. Until one is set it is a scratch folder, which is removed again with this object.
    const std::filesystem::path& DataFolder();
    void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
    // Where the desktop wants programs to keep such folders.
    static std::filesystem::path DataHome();

    // The language of the environment as a number from 0 to 42: English is 10, and 42 is unknown.
    int LanguageCode() const;
    void SetLocale(std::string name) { locale = std::move(name); }

    // Nothing is started until a launcher is set, so tests open no browser. The game sets Spawn.
    void SetLauncher(Launcher value) { launcher = std::move(value); }
    static bool Spawn(const std::vector<std::string>& arguments);

    // These return at once. Where the desktop has no program for the job, `apology` comes as a toast a moment later.
    // Web links only.
    void OpenUrl(std::string_view url, std::string apology);
    void SendEmail(std::string_view to, std::string_view title, std::string_view body, std::string_view file,
                   std::string apology);
    // In the desktop's file manager.
    void OpenFolder(const std::filesystem::path& folder, std::string apology);
    // Opens the folder that holds the file, or else shows its path.
    void Share(const std::filesystem::path& file);

    // By the desktop's notifier, from any thread, which it holds up for a moment. False when there is none.
    bool Notify(const std::string& title, const std::string& text) const {
        return Launch({"notify-send", "--", title, text});
    }

    // The interface listens, and draws the text over everything else.
    engine::Signal<const std::string&> toast;

private:
    bool Launch(const std::vector<std::string>& arguments) const { return launcher && launcher(arguments); }
    void LaunchOrToast(std::vector<std::string> arguments, std::string apology);

    std::filesystem::path dataFolder;
    std::filesystem::path scratchFolder;
    std::string locale;
    Launcher launcher;
    std::unique_ptr<Errands> errands;
};

}  // namespace platform
