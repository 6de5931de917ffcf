/*
 * Runs the "gallery" verb: it visits the wanted exhibits one after another, saves a picture of
 * each, and notes which windows were open and which texts overflowed. An exhibit that throws is
 * logged and the run goes on. A full run in English also saves contact sheets of the artwork, and
 * a full run in any language logs the windows that no picture showed. The save is prepared once,
 * before the first visit.
 */
#include <set>

#include "core/BLocalization.h"
#include "core/Format.h"
#include "engine/base/Log.h"
#include "engine/draw/Picture.h"
#include "engine/gui/Gui.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/playtest/ContactSheet.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/gallery/Visit.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {

class Gallery {
public:
    explicit Gallery(const Arguments& arguments) : arguments(arguments), folder(arguments.Text("DIR")) {}

    void PrepareSave() const { visits.PrepareSave(); }

    // The try covers the whole body, so an error in staging or in taking the picture ends this
    // exhibit only.
    void Show(const Exhibit& exhibit) try {
        // A failure gets a file name of its own, so that it cannot pass for the proper picture.
        const auto failed = [&](Session& session) { session.Shot(folder / (exhibit.name + "-failed.png")); };
        const auto shoot = [&](Session& session) {
            session.Shot(folder / (exhibit.name + ".png"));
            // Inspected inside the visit, while the windows in the picture are still open.
            Inspect(exhibit.name);
        };
        visits.Visit(exhibit, int(arguments.Number("--language")), shoot, failed);
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", exhibit.name, error.what());
    }

    void Summarise(bool complete) const {
        for (const auto& [name, id] : engine::EnumEntries<UIId>()) {
            // Asked only of a complete run; with "--only", the windows of the exhibits left out
            // would all be logged.
            if (complete && id != UIId::None && !windows.contains(id)) engine::LogError("no picture shows {}", name);
        }
        Report("windows", windows.size());
        Report("overflows", overflows);
    }

private:
    void Inspect(const std::string& name) {
        // Adds only the ids not yet held, so a window seen in five pictures counts once.
        windows.merge(OpenWindows());
        for (gui::Text* text : gui::Root::I().OverflowingTexts()) {
            ++overflows;
            engine::LogError("{}: the text of {} does not fit", name, text->Path());
        }
    }

    // Held by reference, so the arguments must outlive the gallery. It is declared before
    // `visits`, which is built from it, and members are initialised in order of declaration.
    const Arguments& arguments;
    const Visits visits{arguments};
    const fs::path folder;
    std::set<UIId> windows;
    int overflows = 0;
};

void SaveContactSheets(const fs::path& folder) {
    engine::OffscreenDisplay display;
    // `sheet` comes by value, so each call fills its own. `add` is a pointer to the member that
    // takes one path, which lets poses, skeletons and pictures share this loop; the prefixes set
    // the order on the sheet.
    const auto save = [&](const char* name, ContactSheet sheet, auto pathsUnder, auto add,
                          std::vector<const char*> prefixes) {
        for (const char* prefix : prefixes) {
            for (const std::string& path : pathsUnder(prefix)) (sheet.*add)(path);
        }
        sheet.Save(display, folder / "sheets" / name);
    };
    save("figures.png", ContactSheet(180, 9), engine::SkeletonPaths, &ContactSheet::AddPoses,
         {"hero/", "pet/", "monster/", "boss/"});
    save("effects.png", ContactSheet(), engine::SkeletonPaths, &ContactSheet::AddSkeleton,
         {"animate/", "effect/", "worldevent/"});
    save("scenes.png", ContactSheet(400, 4), engine::PicturePaths, &ContactSheet::AddPicture, {"game/"});
    save("icons.png", ContactSheet(130, 12), engine::PicturePaths, &ContactSheet::AddPicture,
         {"ui/50_resicon/", "artifact_icon/", "bullet/"});
}

void Run(const Arguments& arguments) {
    const std::string& only = arguments.Text("--only");
    // A start can pick several exhibits: "world_boss" also takes "world_boss_slain", and
    // "battle-,pets" takes the battle's pictures and those of the pets.
    const auto wanted = [&](const std::string& name) {
        return std::ranges::any_of(Strings::Split(only, ','),
                                   [&](std::string_view start) { return name.starts_with(start); });
    };

    Gallery gallery(arguments);
    gallery.PrepareSave();
    for (const Exhibit& exhibit : Register<Exhibit>::All()) {
        if (only.empty() || wanted(exhibit.name)) gallery.Show(exhibit);
    }
    if (only.empty() && arguments.Number("--language") == 1) SaveContactSheets(arguments.Text("DIR"));
    gallery.Summarise(only.empty());
}

// "--only" has no default, so leaving it out gives an empty text, which Run takes as every
// exhibit. The choices limit "--language" to whole numbers, so its conversion to int loses
// nothing.
const Register<Verb> galleryVerb(
    {"gallery",
     "Saves a picture of every window and tab page, filled from a real game",
     {{"DIR", "Where the pictures go"},
      {"--language", "1 English, 2 Chinese, 3 Spanish, 4 traditional Chinese", "1", {"1", "2", "3", "4"}},
      {"--only", "Only the pictures whose names start with one of these, comma-separated"}},
     Run});

}  // namespace

}  // namespace playtest
