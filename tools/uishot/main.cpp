// Draws items of the UI packages as they stand in assets/, without the game around them.

#include <CLI/CLI.hpp>

#include "core/BLocalization.h"
#include "engine/base/Files.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/frame/FrameDriver.h"
#include "engine/frame/OffscreenDisplay.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/package/Value.h"

namespace {

constexpr engine::Color backdrop = engine::Color::Rgb(0x33455f);
// A sheet 5000 high is cut to a picture 4000 high, before zoom.
constexpr float sheetWidth = 2360, tallestSheet = 4000;

// An empty subject makes --lint go through all packages, and a negative language picks the first
// one in the list.
struct Options {
    std::string subject, file = "ui.png";
    std::vector<std::string> settings, transitions;
    int language = -1;
    float seconds = 0.5f, zoom = 1;
    bool tree = false, lint = false;
};

// Must run before any widget is made: it sets the folder the packages come from, the texts and the
// translator. The language files are loaded before the language is chosen, because the default is
// taken from the loaded list.
void Prepare(const Options& options) {
    gui::Packages::I().folder = engine::ContentPath("../../assets/ui");
    BLocalization::LoadLanguageAssert("language/Language");
    BLocalization::LoadLocalLanguage("language/languageKV");
    BLocalization::SetLanguage(options.language >= 0 ? options.language : BLocalization::LangList().at(0).Id);
    gui::Root::I().SetTranslator([](std::string_view key) {
        // An unknown key gives nullopt rather than a text, which leaves the handling of it to the
        // gui.
        return BLocalization::HasKey(key) ? std::optional(BLocalization::GetString(key)) : std::nullopt;
    });
}

// Turns a path that finds nothing into an exception, so a mistyped --set ends in a logged error
// and a failing exit status instead of a null access.
gui::Widget& Located(gui::Widget& item, std::string_view path) {
    gui::Widget* widget = gui::Locate(item, path);
    if (!widget) throw std::runtime_error(fmt::format("there is no widget \"{}\"", path));
    return *widget;
}

void ShowItem(const Options& options) {
    auto* item = gui::Root::I().AddChild(gui::Create<gui::Widget>("ui://" + options.subject));
    if (!item) throw std::runtime_error("there is nothing to draw");
    for (const std::string& setting : options.settings) {
        // The path is split off first, then the assignment: \". alpha=0.5\" gives the path \".\",
        // the attribute \"alpha\" and the value \"0.5\".
        const auto [path, assignment] = gui::Cut(setting, ' ');
        const auto [attribute, value] = gui::Cut(assignment, '=');
        Located(*item, path).Set(attribute, value);
    }
    // Transitions start after the settings, so they play on the item as changed.
    for (const std::string& transition : options.transitions) item->Animate(transition);
    // Checked last, so an item that a setting has moved away from the origin keeps its place.
    if (item->Position() == engine::Vec2()) item->CenterInParent();
}

// Builds a flowing sheet with one cell for each item: its name above a frame that holds it.
void ShowPackage(const std::string& name) {
    auto* sheet = gui::Root::I().AddChild(gui::Make<gui::Component>());
    sheet->Set("layout", "flow");
    sheet->Set("gap", "24");
    sheet->Set("pad", "20");
    sheet->SetWidth(sheetWidth);
    for (const std::string& url : gui::Packages::I().ItemUrls(name)) {
        auto* item = gui::Create<gui::Widget>(url);
        // An item that cannot be made is left out, and the rest of the package is still drawn.
        if (!item) continue;
        auto* cell = sheet->AddChild(gui::Make<gui::Component>());
        cell->Set("layout", "column");
        cell->Set("gap", "12");
        cell->AddChild(gui::Make<gui::Text>())->SetLiteral(item->name);
        // The size is read while the item has no parent and is given to the frame, so the column
        // reserves that much room and centring in the frame has a definite area.
        const engine::Vec2 size = item->Size();
        auto* frame = cell->AddChild(gui::Make<gui::Component>());
        frame->SetSize(size);
        frame->AddChild(item)->CenterInParent();
    }
    // The height is read only now because it depends on the cells added above. Shoot later takes
    // the picture's size from the root.
    gui::Root::I().SetSize(sheetWidth, std::min(sheet->Height(), tallestSheet));
}

void Shoot(const Options& options) {
    // The slash decides: \"Common/Button\" shows one item, \"Common\" the whole package. Settings
    // and transitions are used only for a single item.
    options.subject.find('/') == std::string::npos ? ShowPackage(options.subject) : ShowItem(options);
    // Time passes before anything is drawn, so the picture shows transitions as they stand after
    // that many seconds.
    engine::StepFrames(options.seconds);

    gui::Root& root = gui::Root::I();
    engine::DrawList list;
    list.Reset(options.zoom, root.Size());
    // Filled first so that it lies behind the widgets.
    list.FillRect(root.RootBounds(), backdrop);
    engine::DrawFrame(list);
    engine::OffscreenDisplay display;
    display.Render(list);
    // A failed write throws, so neither the tree nor the overflow lines are printed then.
    if (!engine::WritePng(options.file, display.Pixels())) throw std::runtime_error("cannot write " + options.file);

    if (options.tree) fmt::print("{}", gui::DescribeTree(root));
    // Overflowing texts are printed here, not logged as errors by this loop.
    for (gui::Text* text : root.OverflowingTexts())
        fmt::print("overflow: {} \"{}\"\n", text->Path(), text->PlainText());
}

void Lint(const std::string& package) {
    for (const auto& name : package.empty() ? gui::Packages::I().Names() : std::vector{package})
        gui::ExercisePackage(name);
    // The count covers the whole process, so errors logged during Prepare are in it as well.
    fmt::print("problems={}\n", engine::LoggedErrors());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App program("Draws an item of a UI package, or all of them.", "uishot");
    program.add_option("SUBJECT", options.subject, "package/Item, or a package");
    program.add_option("FILE", options.file, "The picture to write")->capture_default_str();
    // Each -s takes exactly one value; otherwise it would also swallow a SUBJECT or FILE that
    // follows it. Repeat the option for more settings.
    program.add_option("-s,--set", options.settings, "'PATH attribute=value'; the item itself is '.'")
        ->allow_extra_args(false);
    program.add_option("-p,--play", options.transitions, "A transition to start")->allow_extra_args(false);
    program.add_option("--at", options.seconds, "Seconds to let pass")->capture_default_str();
    program.add_option("--language", options.language, "The column of the text table");
    program.add_option("--zoom", options.zoom)->capture_default_str();
    program.add_flag("--tree", options.tree, "Print the widgets and their places");
    program.add_flag("--lint", options.lint, "Only look for mistakes, in one package or in all");
    CLI11_PARSE(program, argc, argv);

    try {
        Prepare(options);
        // With --lint no picture is written, so FILE, --at and --zoom have no effect.
        options.lint ? Lint(options.subject) : Shoot(options);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    // Reached after a failure too, and the errors are counted after it, so one logged during the
    // reset also decides the exit status.
    engine::ResetGlobals();
    return engine::LoggedErrors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
