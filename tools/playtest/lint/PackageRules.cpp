/*
 * Exercises each interface package under its own subject and files the errors it logs. The
 * translator checks each key it is asked for and is removed at the end, because it holds a
 * reference to the Linter.
 */
#include "engine/base/Log.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "tools/playtest/lint/Linter.h"

namespace playtest {

void LintPackages(Linter& lint) {
    gui::Root::I().SetTranslator([&](std::string_view key) {
        lint.Text(key);
        return std::string(key);
    });
    for (const std::string& package : gui::Packages::I().Names()) {
        lint.Examine("ui/" + package);
        const engine::LogCapture log;
        gui::ExercisePackage(package);
        for (const std::string& mistake : log.errors) lint.Require(false, mistake);
    }
    gui::Root::I().SetTranslator({});
}

}  // namespace playtest
