#include <set>

#include "contracts/LocalKey.h"
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "core/Format.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gui/Gui.h"
#include "tools/playtest/ContactSheet.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {

class Gallery {
public:
    explicit Gallery(const Arguments& arguments) : arguments(arguments), folder(arguments.Text("DIR")) {}

    void PrepareSave() {
        Session session = Open("veteran");
        BecomeVeteran(session);
    }

    void Show(const Exhibit& exhibit) try {
        fs::remove_all(arguments.dataFolder / "visit");
        if (!exhibit.newPlayer) fs::copy(arguments.dataFolder / "veteran", arguments.dataFolder / "visit", fs::copy_options::recursive);
        Session session = Open("visit");
        BLocalization::SetLanguage(int(arguments.Number("--language")));
        gui::Root::I().Retranslate();
        if (!exhibit.newPlayer) WaitUntilReady(session);
        try {
            exhibit.stage(session);
        } catch (const std::exception&) {
            session.Shot(folder / (exhibit.name + "-failed.png"));
            throw;
        }
        session.Wait(exhibit.settleSeconds);
        session.Shot(folder / (exhibit.name + ".png"));
        Inspect(exhibit.name);
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", exhibit.name, error.what());
    }

    void Summarise(bool complete) const {
        for (const auto& [name, id] : engine::EnumEntries<UIId>()) {
            if (complete && id != UIId::None && !windows.contains(id)) engine::LogError("no picture shows {}", name);
        }
        Report("windows", windows.size());
        Report("overflows", overflows);
    }

private:
    Session Open(const char* name) const {
        Arguments own = arguments;
        own.dataFolder /= name;
        fs::create_directories(own.dataFolder);
        return Session(own);
    }

    void Inspect(const std::string& name) {
        for (const auto& entry : engine::EnumEntries<UIId>()) {
            if (UiPort::I().CheckUIOpen(entry.value)) windows.insert(entry.value);
        }
        for (gui::Text* text : gui::Root::I().OverflowingTexts()) {
            ++overflows;
            engine::LogError("{}: the text of {} does not fit", name, text->Path());
        }
        for (const std::string& key : BLocalization::MissingKeys()) engine::LogError("{}: there is no text {}", name, key);
    }

    const Arguments& arguments;
    const fs::path folder;
    std::set<UIId> windows;
    int overflows = 0;
};

void Run(const Arguments& arguments) {
    const std::string& only = arguments.Text("--only");
    const auto wanted = [&](const std::string& name) {
        return std::ranges::any_of(Strings::Split(only, ','), [&](std::string_view start) { return name.starts_with(start); });
    };

    Gallery gallery(arguments);
    gallery.PrepareSave();
    for (const Exhibit& exhibit : Register<Exhibit>::All()) {
        if (only.empty() || wanted(exhibit.name)) gallery.Show(exhibit);
    }
    gallery.Summarise(only.empty());
}

const Register<Verb> galleryVerb({"gallery", "Saves a picture of every window and tab page, filled from a real game",
                                  {{"DIR", "Where the pictures go"},
                                   {"--language", "1 English, 2 Chinese, 3 Spanish, 4 traditional Chinese", "1"},
                                   {"--only", "Only the pictures whose names start with one of these, comma-separated"}},
                                  Run});

}  // namespace

}  // namespace playtest
