/*
 * Loads the settings and tables, files what loading logs as errors as problems, then passes one
 * Linter through the table, art and package rules and reports what it gathered. The texts have to
 * be read before the rules run, because the Linter looks text keys up in what ReadTexts stored.
 * Problems are collected throughout and logged at the end, followed by their count.
 */
#include "config/Constants.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tools/playtest/Verb.h"
#include "tools/playtest/lint/Linter.h"

namespace playtest {

namespace {

void Lint(const Arguments& arguments) {
    if (const std::string& content = arguments.Text("--content"); !content.empty()) engine::SetContentFolder(content);
    Linter lint;
    {
        // What the game's own loading refuses, a value that means nothing among them, is refused here in its words.
        const engine::LogCapture loading;
        LoadSettings();
        DataCache::LoadAll();
        lint.Examine("loading");
        for (const std::string& error : loading.errors) lint.Require(false, error);
    }
    lint.ReadTexts(engine::FindText("language/Language").value_or(""));
    LintTables(lint);
    LintArt(lint);
    LintPackages(lint);

    for (const std::string& problem : lint.Problems()) engine::LogError("{}", problem);
    Report("problems", lint.Problems().size());
}

const Register<Verb> lintVerb({"lint",
                               "Checks the tables, texts and packages, and what they name",
                               {{"--content", "The folder of the baked content (default: the one beside the program)",
                                 ""}},
                               Lint});

}  // namespace

}  // namespace playtest
