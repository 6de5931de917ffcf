#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "platform/Device.h"
#include "tables/Tables.h"

// The table of values that mean nothing, read by both the server's loading and the content check's: every field of the
// tables and the settings that the server serves from, each absent, null, of the wrong kind, not finite and out of its
// meaning, as its declaration gives them, so that a field declared later is tried without being listed; beside them
// the faults of a whole table, and the written cases of rules across fields and rows. Each must end the server's start
// with one timed line that names the table, the row and the field, and be the content check's one problem in the same
// words; the shipped content, and a field that its declaration lets a row leave out, start.
//
// DOWNSPIRE_SERVER and DOWNSPIRE_PLAYTEST name other builds of the two programs to hold to the table.

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Where a case puts its value: a table's row and field, or a section's setting.
struct Case {
    std::string file;                // "TableDailyTask", or "Settings"
    std::vector<std::string> path;   // {"list", "0", "TaskId"} or {"CalcUtil", "UnionChatCD"}
    std::optional<std::string> raw;  // the JSON text put there; none to leave the field out
    bool twice = false;              // the value is added beside the one there
    bool everyRow = false;           // the field is renamed to the last step of `path` in every row
    std::string renamed;
    bool starts = false;             // a value that means something: the start goes on
    std::vector<std::string> named;  // what the refusal names

    std::string Name() const {
        std::string at;
        for (const auto& step : path) at += (at.empty() ? "" : ".") + step;
        const std::string value = everyRow ? "renamed " + renamed : raw ? raw->substr(0, 40) : "absent";
        return fmt::format("{} {} = {}{}", file, at, value, twice ? " (twice)" : "");
    }
};

std::string Json(std::string_view text) { return engine::Quoted(text, text.size()); }

template <class V>
constexpr bool IsList = requires(V list) {
    list.push_back(typename V::value_type());
}
&&!std::is_same_v<V, std::string>;

// JSON texts of the kinds that the field is not.
template <class V>
std::vector<std::string> WrongKinds() {
    if constexpr (std::is_same_v<V, bool>) return {"1", R"("true")"};
    if constexpr (std::is_arithmetic_v<V>) return {R"("abc")", R"("5")", "true", "[5]"};
    if constexpr (IsList<V>) return {R"("abc")", "{}"};
    if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, TextKey>) return {"5", "[]"};
    return {"5"};
}

// JSON texts of numbers that no field holds.
template <class V>
std::vector<std::string> NotFinite() {
    if constexpr (std::is_floating_point_v<V>) {
        std::vector<std::string> values = {R"("Infinity")", R"("nan")", "1e400"};
        if constexpr (std::is_same_v<V, float>) values.push_back("1e39");
        return values;
    } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        return {"1e400", "4294967296", "1.5"};
    } else if constexpr (IsList<V>) {
        if constexpr (std::is_arithmetic_v<typename V::value_type>) return {"[1e400]", "[0,null,3]"};
    }
    return {};
}

template <class V>
std::vector<std::string> OutOfMeaning(const FieldRule& rule) {
    std::vector<std::string> values = rule.Meaningless();
    if constexpr (IsList<V>) {
        for (std::string& value : values) value = "[" + value + "]";
        if (rule.meaning != FieldRule::Meaning::Any) values.push_back("[]");
    }
    return values;
}

// The cases of every field of a table, from its declaration.
template <class T>
void TableCases(std::vector<Case>& cases) {
    const std::string table(T::TableName);
    const auto at = [&](std::string field, std::optional<std::string> raw, std::string row = "0") {
        Case value{.file = table, .path = {"list", row, field}, .raw = std::move(raw)};
        value.named = {table + ": row " + std::to_string(std::stoi(row) + 1) + ", " + field};
        return value;
    };
    bool first = true;
    T().VisitFields([&]<class V>(std::string_view name, V&, const auto& rule) {
        const std::string field(name);
        Case absent = at(field, std::nullopt);
        absent.starts = MayBeAbsent(rule);
        cases.push_back(absent);
        cases.push_back(at(field, "null"));
        for (const auto& raw : WrongKinds<V>()) cases.push_back(at(field, raw));
        for (const auto& raw : NotFinite<V>()) cases.push_back(at(field, raw));
        if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, FieldRule>) {
            for (const auto& raw : OutOfMeaning<V>(rule)) cases.push_back(at(field, raw));
            if (IsId(rule)) {
                // The second row with the first one's id: filled in from the shipped row when the file is read.
                Case again = at(field, std::nullopt, "1");
                again.renamed = "the first row's";
                cases.push_back(again);
            }
            // A text key that names no text is the content check's alone: the server has no texts.
            if (rule.meaning != FieldRule::Meaning::Any && rule.meaning != FieldRule::Meaning::Text &&
                std::is_same_v<V, std::string>) {
                // A line break and a text of 10 MB are quoted short, in one line.
                cases.push_back(at(field, Json("2026-12-03\n00:00:00")));
                if (first) cases.push_back(at(field, Json(std::string(10'000'000, 'x'))));
                first = false;
            }
        }
        Case twice = at(field, "1");
        twice.twice = true;
        cases.push_back(twice);
        if (!MayBeAbsent(rule)) {
            Case misspelt{.file = table, .path = {"list", "0", field}, .everyRow = true, .renamed = field + "x"};
            misspelt.named = {table + ": row 1, " + field};
            cases.push_back(misspelt);
        }
    });
    cases.push_back(at("Extra", "1"));
    cases.push_back({.file = table, .path = {"list"}, .raw = "[]", .twice = true, .named = {table + ": list"}});
    cases.push_back({.file = table, .path = {"rows"}, .raw = "[]", .named = {table + ": rows"}});
    cases.push_back({.file = table, .path = {"list", "0"}, .raw = "1e400", .named = {table + ": row 1"}});
}

template <class S>
void SettingCases(std::vector<Case>& cases) {
    const std::string section(S::Section);
    S::I().VisitFields([&]<class V>(std::string_view name, V&, const auto& rule) {
        const std::string field(name);
        const auto at = [&](std::string raw) {
            return Case{.file = "Settings",
                        .path = {section, field},
                        .raw = std::move(raw),
                        .named = {"Settings: " + section + "." + field}};
        };
        cases.push_back(at("null"));
        for (const auto& raw : NotFinite<V>()) cases.push_back(at(raw));
        if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, FieldRule>) {
            for (const auto& raw : WrongKinds<V>()) cases.push_back(at(raw));
            for (const auto& raw : OutOfMeaning<V>(rule)) cases.push_back(at(raw));
            cases.push_back(at(Json("3\n0")));
            Case twice = at("1");
            twice.twice = true;
            cases.push_back(twice);
        }
    });
}

// The written cases: rules across fields and rows, which no declaration of one field gives.
void WrittenCases(std::vector<Case>& cases) {
    const auto text = engine::ReadFile(MEANINGLESS_VALUES);
    if (!text) throw std::runtime_error("no table of values that mean nothing");
    const auto table = engine::JsonValue::Parse(*text);
    for (const engine::JsonValue& item : table.Items()) {
        Case value{.file = item.Find("file")->AsString(), .raw = item.Find("value")->Text()};
        engine::ReadJson(*item.Find("path"), value.path);
        if (const auto* twice = item.Find("twice")) value.twice = twice->AsBool();
        if (const auto* named = item.Find("named")) {
            engine::ReadJson(*named, value.named);
        } else if (value.file == "Settings") {
            value.named = {"Settings: " + value.path[0] + "." + value.path[1]};
        } else {
            value.named = {fmt::format("{}: row {}, {}", value.file, std::stoi(value.path[1]) + 1, value.path[2])};
        }
        cases.push_back(std::move(value));
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    TableCases<TableWorldActivity>(cases);
    TableCases<TableDailyTask>(cases);
    TableCases<TableSociatyLevel>(cases);
    SettingCases<CalcUtil>(cases);
    SettingCases<GameConfig>(cases);
    SettingCases<ResUtil>(cases);
    SettingCases<SDKConfig>(cases);
    SettingCases<UserDefault>(cases);
    cases.push_back({.file = "Settings", .path = {"CalcUtil"}, .raw = "[1]", .named = {"Settings: CalcUtil"}});
    cases.push_back({.file = "Settings", .path = {"Nowhere"}, .raw = "{}", .named = {"Settings: Nowhere"}});
    cases.push_back({.file = "Settings",
                     .path = {"CalcUtil", "UnionChatCD"},
                     .raw = "3 4",
                     .named = {"Settings: CalcUtil.UnionChatCD"}});
    WrittenCases(cases);
    return cases;
}

// The text of `file` with the case applied; a placeholder stands for the raw value until the end, so that values
// the tree does not hold (1e400, damaged text) can be written.
std::string Damaged(const std::string& shipped, const Case& value) {
    const std::string placeholder = "\x01value\x01";
    const std::function<engine::JsonValue(const engine::JsonValue&, size_t)> apply = [&](const engine::JsonValue& at,
                                                                                         size_t step) {
        const std::string& key = value.path[step];
        const bool last = step + 1 == value.path.size();
        if (at.IsArray()) {
            auto items = at.Items();
            auto& item = items.at(std::stoul(key));
            item = last ? engine::JsonValue(placeholder) : apply(item, step + 1);
            return engine::JsonValue(std::move(items));
        }
        auto members = at.Members();
        auto found = std::ranges::find(members, key, &engine::JsonMember::name);
        if (!last) {
            // A section that the settings leave out.
            if (found == members.end()) found = members.insert(members.end(), {key, engine::JsonValue::Parse("{}")});
            found->value = apply(found->value, step + 1);
        } else if (!value.raw) {
            if (found != members.end()) members.erase(found);
        } else if (found == members.end() || value.twice) {
            // Named twice even where the shipped row leaves it out.
            if (found == members.end() && value.twice) members.push_back({key, engine::JsonValue(placeholder)});
            members.push_back({key, engine::JsonValue(placeholder)});
        } else {
            found->value = engine::JsonValue(placeholder);
        }
        return engine::JsonValue(std::move(members));
    };
    engine::JsonValue root = engine::JsonValue::Parse(shipped);
    if (value.everyRow) {
        auto members = root.Members();
        auto rows = members.front().value.Items();
        for (auto& row : rows) {
            auto fields = row.Members();
            for (auto& field : fields)
                if (field.name == value.path[2]) field.name = value.renamed;
            row = engine::JsonValue(std::move(fields));
        }
        members.front().value = engine::JsonValue(std::move(rows));
        return engine::JsonValue(std::move(members)).Text();
    }
    if (!value.raw && !value.renamed.empty()) {
        // An id that the row before has.
        const std::string field = value.path[2];
        const auto& rows = root.Find("list")->Items();
        Case copied = value;
        copied.raw = rows.at(0).Find(field)->Text();
        copied.renamed.clear();
        return Damaged(shipped, copied);
    }
    std::string text = apply(root, 0).Text();
    const std::string written = engine::JsonValue(placeholder).Text();
    for (size_t at; value.raw && (at = text.find(written)) != text.npos;) text.replace(at, written.size(), *value.raw);
    return text;
}

struct Outcome {
    int code = -1;  // -1: it went on to serve
    std::vector<std::string> lines;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the program in `folder` until it ends, or until it says that it listens, when it is stopped.
Outcome RunProgram(const fs::path& program, const fs::path& folder, std::vector<std::string> arguments) {
    const fs::path out = folder / "out", err = folder / "err";
    arguments.insert(arguments.begin(), program.string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program.string());
    Outcome outcome;
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + 30s;; std::this_thread::sleep_for(5ms)) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        const auto said = Lines(out);
        if (std::ranges::any_of(said, [](auto& line) { return line.find("listening on ") != line.npos; }) ||
            std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
    }
    outcome.lines = Lines(out);
    for (auto& line : Lines(err)) outcome.lines.push_back(std::move(line));
    return outcome;
}

fs::path Program(const char* variable, const char* name) {
    if (const char* given = std::getenv(variable)) return given;
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A folder with the baked content beside it as ./content, its tables copied so that one may be changed.
void Furnish(const fs::path& folder) {
    fs::create_directories(folder / "content" / "data");
    for (const auto& entry : fs::directory_iterator(engine::ContentPath())) {
        if (entry.path().filename() != "data")
            fs::create_symlink(entry.path(), folder / "content" / entry.path().filename());
    }
    fs::copy(engine::ContentPath("data"), folder / "content" / "data");
}

}  // namespace

TEST(MeaninglessValues, EachEndsTheServersStartInOneLineNamingItAndIsTheContentChecksOneProblemInTheSameWords) {
    const std::vector<Case> cases = AllCases();
    ASSERT_GE(cases.size(), 300u);
    const fs::path folder = platform::Device::I().DataFolder() / "meaningless-values";
    fs::remove_all(folder);
    // Deep enough that no content of a build is found beside them: they read the one in the folder they start in.
    const fs::path programs = folder / "a" / "b" / "c";
    fs::create_directories(programs);
    const fs::path server = programs / "downspire-server", playtest = programs / "playtest";
    fs::copy_file(Program("DOWNSPIRE_SERVER", "downspire-server"), server);
    fs::copy_file(Program("DOWNSPIRE_PLAYTEST", "playtest"), playtest);

    setenv("DOWNSPIRE_TOKEN", "meaningless", 1);
    const std::regex timed(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S.*)");
    std::mutex lock;
    std::vector<std::string> failures;
    std::atomic<int> served = 0, unnamed = 0, disagreed = 0;
    std::atomic<size_t> next = 0;
    const auto work = [&](int worker) {
        const fs::path place = folder / fmt::format("w{}", worker);
        Furnish(place);
        for (size_t index; (index = next++) < cases.size();) {
            const Case& value = cases[index];
            const fs::path file = place / "content" / "data" / (value.file + ".json");
            const std::string shipped = engine::ReadFile(file).value();
            std::ofstream(file, std::ios::trunc) << Damaged(shipped, value);
            fs::remove(place / "server.db");
            const Outcome start =
                RunProgram(server, place, {"--listen", "127.0.0.1:0", "--db", (place / "server.db").string()});
            const Outcome lint = RunProgram(playtest, place, {"lint"});
            std::ofstream(file, std::ios::trunc) << shipped;

            std::vector<std::string> faults;
            const std::string line = start.lines.empty() ? "" : start.lines.front();
            std::vector<std::string> problems;
            for (const auto& said : lint.lines)
                if (said.starts_with("error: ")) problems.push_back(said.substr(7));
            const std::string problem = problems.empty() ? "" : problems.front();
            if (value.starts) {
                if (start.code != -1) faults.push_back("it did not start: " + line.substr(0, 300));
                if (lint.code != 0) faults.push_back("the content check found " + problem.substr(0, 300));
            } else {
                bool named = true;
                for (const auto& name : value.named) named = named && line.find(name) != line.npos;
                if (start.code == -1) {
                    ++served;
                    faults.push_back("served");
                } else if (!named) {
                    ++unnamed;
                }
                if (start.code != 1) faults.push_back(fmt::format("it ended with {}", start.code));
                if (start.lines.size() != 1u) faults.push_back(fmt::format("{} lines", start.lines.size()));
                if (!std::regex_match(line.substr(0, 1000), timed)) faults.push_back("no time leads the line");
                if (line.size() > 400) faults.push_back(fmt::format("a line of {} characters", line.size()));
                if (!named) faults.push_back("the line names not " + fmt::format("{}", fmt::join(value.named, ", ")));
                if (fs::exists(place / "server.db")) faults.push_back("it went on to open the database");
                // The same one problem: the check's, without its subject, is what the server said.
                const std::string words = problem.starts_with("loading: ") ? problem.substr(9) : problem;
                if (problems.size() != 1u || words.empty() || line.find(words) == line.npos) {
                    ++disagreed;
                    faults.push_back(fmt::format("the content check said {} problems, the first {}", problems.size(),
                                                 problem.substr(0, 200)));
                }
            }
            if (!faults.empty()) {
                const std::lock_guard held(lock);
                failures.push_back(
                    fmt::format("{}: {} | {}", value.Name(), fmt::join(faults, "; "), line.substr(0, 300)));
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < 3; ++worker) workers.emplace_back(work, worker);
    }
    std::ranges::sort(failures);
    for (const auto& failure : failures) ADD_FAILURE() << failure;
    fmt::print("cases={} failed={} served={} refused_unnamed={} lint_disagreed={}\n", cases.size(), failures.size(),
               int(served), int(unnamed), int(disagreed));
}

// Both programs read the content folder that --content names, wherever they start.
TEST(MeaninglessValues, TheServerAndTheContentCheckReadTheContentThatTheyAreGiven) {
    const fs::path folder = platform::Device::I().DataFolder() / "content-option";
    fs::remove_all(folder);
    Furnish(folder / "given");
    fs::create_directories(folder / "elsewhere");
    setenv("DOWNSPIRE_TOKEN", "meaningless", 1);
    const std::string content = (folder / "given" / "content").string();
    const auto serve = [&] {
        return RunProgram(Program("DOWNSPIRE_SERVER", "downspire-server"), folder / "elsewhere",
                          {"--content", content, "--listen", "127.0.0.1:0", "--db", (folder / "server.db").string()});
    };
    const auto lint = [&] {
        return RunProgram(Program("DOWNSPIRE_PLAYTEST", "playtest"), folder / "elsewhere",
                          {"lint", "--content", content});
    };
    EXPECT_EQ(serve().code, -1) << "it did not start";
    EXPECT_EQ(lint().code, 0);

    std::ofstream(folder / "given" / "content" / "data" / "TableDailyTask.json", std::ios::trunc) << R"({"list":[]})";
    const Outcome refused = serve();
    ASSERT_EQ(refused.lines.size(), 1u);
    EXPECT_NE(refused.lines[0].find(content), std::string::npos) << refused.lines[0];
    EXPECT_NE(refused.lines[0].find("TableDailyTask"), std::string::npos) << refused.lines[0];
    EXPECT_EQ(lint().code, 1);
}
