#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <span>
#include <thread>

#include "Wire.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "server/Service.h"

namespace {

using enum NetMsgType;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::filesystem::path program =
    std::filesystem::read_symlink("/proc/self/exe").parent_path() / "downspire-server";

// The server's program, started in `folder` with `options`, its two streams each into a file of that folder.
class Program {
public:
    Program(const std::filesystem::path& binary, const std::filesystem::path& folder, std::vector<std::string> options,
            const std::string& token = TestSettings().token)
        : out(folder / "out"), err(folder / "err") {
        options.insert(options.begin(), binary.string());
        pid = fork();
        if (pid == 0) {
            const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (outFile < 0 || errFile < 0 || ::chdir(folder.c_str()) != 0) _exit(127);
            dup2(outFile, 1);
            dup2(errFile, 2);
            setenv("DOWNSPIRE_TOKEN", token.c_str(), 1);
            std::vector<char*> argv;
            for (std::string& option : options) argv.push_back(option.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Program() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Program(const Program&) = delete;

    // The port of the line that says where it listens, once it has said it; 0 if it ends first or takes too long.
    int Port() {
        for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            for (const std::string& line : Lines(out)) {
                if (line.find("listening on ") != line.npos) {
                    return std::stoi(line.substr(line.rfind(':') + 1));
                }
            }
            if (waitpid(pid, &status, WNOHANG) == pid) return pid = -1, 0;
        }
        return 0;
    }

    // How it ended, after a SIGTERM if `ask`, within 20 s; -1 if it did not.
    int End(bool ask) {
        if (pid <= 0) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ask) kill(pid, SIGTERM);
        for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    static std::vector<std::string> Lines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    const std::filesystem::path out, err;

private:
    pid_t pid = -1;
    int status = 0;
};

const std::regex timed(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S.*)");

// The lines of both streams that do not lead with the time.
std::vector<std::string> Untimed(const Program& run) {
    std::vector<std::string> untimed;
    for (const auto& file : {run.out, run.err}) {
        for (const std::string& line : Program::Lines(file)) {
            if (!std::regex_match(line, timed)) untimed.push_back(line);
        }
    }
    return untimed;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = platform::Device::I().DataFolder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// Fifty players, each from an address of its own, write for 10 s without pause against a database at its cap of 1 MB:
// three times in four their own profile, which fits in place, and once a new player, which finds no page. The notes
// say so in a few lines, not one for each write that happens to fit between the refusals. Every line that the program
// writes, from the start to the stop, leads with the time.
TEST(ServerProgram, EveryLineLeadsWithTheTimeAndACrowdAtTheCapCostsAFewNotes) {
    const auto folder = FreshFolder("program");
    {
        // The file is brought to its cap first, the crowd's own players in it, so that the crowd meets the cap from the
        // start, however slow the machine.
        server::Settings settings = TestSettings();
        settings.database = folder / "server.db";
        settings.databaseMb = 1;
        settings.limits.newIds = 1'000'000;
        const engine::LogCapture quiet;
        server::Service filling(settings);
        const std::string name(16, 'n');  // as long as a player's name may be
        for (int n = 0, refused = 0; n < 20000 && refused < 10; ++n) {
            const std::string id = n < 50 ? fmt::format("player{}", n) : fmt::format("seed{}", n);
            const auto answer = filling.Answer(
                NetPath::Union, Request(SetUserInfo, ToExtra(SetUserInfoParam{id, name, 0, "", n})).Encode(), id);
            refused += engine::FromJson<NetResponseData>(answer).errorCode == NetErrorCode::DocError;
        }
    }
    Program server(program, folder,
                   {"--listen", "127.0.0.1:0", "--db", (folder / "server.db").string(), "--db-max-mb", "1", "--new-ids",
                    "1000000"});
    const int port = server.Port();
    ASSERT_NE(port, 0) << "the server did not start: "
                       << fmt::format("{}", fmt::join(Program::Lines(server.err), "\n"));

    std::atomic<bool> playing = true;
    std::atomic<int> stored = 0, refused = 0, odd = 0;
    {
        std::vector<std::jthread> crowd;
        for (int p = 0; p < 50; ++p) {
            crowd.emplace_back([&, p] {
                Wire link(port, fmt::format("127.0.7.{}", p + 1));
                const std::string me = fmt::format("player{}", p);
                for (int n = 0; playing; ++n) {
                    const std::string id = n % 4 == 3 ? fmt::format("{}-{}", me, n) : me;
                    const auto code =
                        link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{id, "A wanderer", 0, "", n})), id)
                            .errorCode;
                    ++(code == NetErrorCode::Success ? stored : code == NetErrorCode::DocError ? refused : odd);
                }
            });
        }
        std::this_thread::sleep_for(10s);
        playing = false;
    }
    EXPECT_EQ(server.End(true), 0) << "the server did not stop cleanly";

    const auto notes = Program::Lines(server.err);
    fmt::print("stored={} refused={} odd={} notes={}\n", int(stored), int(refused), int(odd), notes.size());
    for (const std::string& note : notes) fmt::print("{}\n", note);
    EXPECT_GT(refused, 100) << "the cap was never reached";
    EXPECT_GT(stored, 1000);
    EXPECT_EQ(odd, 0);
    EXPECT_GE(notes.size(), 1u);
    EXPECT_LE(notes.size(), 6u);
    const auto untimed = Untimed(server);
    EXPECT_TRUE(untimed.empty()) << untimed.size() << " lines without the time, the first: " << untimed.front();
    EXPECT_EQ(Program::Lines(server.out).size(), 1u);
}

// A start that fails says why in one line that leads with the time: a program copied alone, without the tables that
// it serves from, names them and ends with 1 before it listens; so does one without its token, and one given an
// option that it does not take ends with the code of a wrong option.
TEST(ServerProgram, AStartThatFailsSaysWhyInOneTimedLine) {
    struct Start {
        const char* name;
        bool alone;
        std::vector<std::string> options;
        std::string token;
        int code;
        std::vector<std::string> named;
    };
    for (const Start& start :
         {Start{"without tables",
                true,
                {},
                TestSettings().token,
                1,
                {"Settings", "TableWorldActivity", "TableDailyTask", "TableSociatyLevel"}},
          Start{"without a token", false, {}, "", 1, {"DOWNSPIRE_TOKEN"}},
          Start{"a wrong option", false, {"--boss-hp", "0"}, TestSettings().token, 105, {"--boss-hp", "--help"}}}) {
        const auto folder = FreshFolder("failed");
        // Deep enough that no content folder of the build is found beside it.
        const auto alone = folder / "a" / "b" / "c" / "downspire-server";
        if (start.alone) {
            std::filesystem::create_directories(alone.parent_path());
            std::filesystem::copy_file(program, alone);
        }
        std::vector<std::string> options = {"--listen", "127.0.0.1:0", "--db", (folder / "server.db").string()};
        options.insert(options.end(), start.options.begin(), start.options.end());
        Program run(start.alone ? alone : program, folder, options, start.token);
        EXPECT_EQ(run.End(false), start.code) << start.name;
        std::vector<std::string> lines = Program::Lines(run.out);
        for (std::string& line : Program::Lines(run.err)) lines.push_back(std::move(line));
        fmt::print("{}: {}\n", start.name, fmt::join(lines, " | "));
        ASSERT_EQ(lines.size(), 1u) << start.name;
        EXPECT_TRUE(std::regex_match(lines[0], timed)) << start.name << ": " << lines[0];
        for (const std::string& name : start.named) {
            EXPECT_NE(lines[0].find(name), std::string::npos) << start.name << ": " << lines[0];
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "server.db"))
            << start.name << ": it went on to open the database";
    }
}

namespace {

// `at` with the value at the end of `path` replaced by `value`, the value added where its object lacks it, or added
// beside the one it has if `again`. A step into an array is a position.
engine::JsonValue Replaced(const engine::JsonValue& at, std::span<const std::string> path,
                           const engine::JsonValue& value, bool again) {
    if (path.empty()) return value;
    if (at.IsArray()) {
        engine::JsonValue::Array items = at.Items();
        auto& item = items.at(std::stoul(path[0]));
        item = Replaced(item, path.subspan(1), value, again);
        return engine::JsonValue(std::move(items));
    }
    engine::JsonValue::Object members = at.Members();
    auto member = std::ranges::find(members, path[0], &engine::JsonMember::name);
    if (member == members.end() || (again && path.size() == 1))
        member = members.insert(members.end(), {path[0], engine::JsonValue()});
    member->value = Replaced(member->value, path.subspan(1), value, again);
    return engine::JsonValue(std::move(members));
}

// A value of its kind that means nothing where it stands, in one of the files that the server serves from.
struct Meaningless {
    std::string file;
    std::vector<std::string> path;
    engine::JsonValue value;
    bool twice = false;  // the row names the field a second time, with this value
    // What the refusal names: the table, the row and the field, or the settings and the section's field.
    std::vector<std::string> named;

    std::string Name() const { return fmt::format("{} {} = {}", file, fmt::join(path, "."), value.Text()); }
};

// The table of them, which the content check's test reads too: every field of each table and setting that the
// server serves from, each with values of its kind that mean nothing there.
std::vector<Meaningless> MeaninglessValues() {
    const auto text = engine::ReadFile(MEANINGLESS_VALUES);
    if (!text) throw std::runtime_error("no table of values that mean nothing");
    std::vector<Meaningless> values;
    const auto table = engine::JsonValue::Parse(*text);
    for (const engine::JsonValue& item : table.Items()) {
        Meaningless value{.file = item.Find("file")->AsString(), .value = *item.Find("value")};
        engine::ReadJson(*item.Find("path"), value.path);
        if (const auto* twice = item.Find("twice")) value.twice = twice->AsBool();
        if (const auto* named = item.Find("named")) {
            engine::ReadJson(*named, value.named);
        } else if (value.file == "Settings") {
            value.named = {"Settings", value.path[0] + "." + value.path[1]};
        } else {
            value.named = {value.file, fmt::format("row {}, {}", std::stoi(value.path[1]) + 1, value.path[2])};
        }
        values.push_back(std::move(value));
    }
    return values;
}

}  // namespace

// Every value that the server reads of its tables and settings is taken for what it means, not only for its kind: an
// amount above 0, a name of a member other than None, an id that the wire does not keep for itself, a finite number
// within its meaning, a date in the table's own form; and a row names each field once. The first that is not ends the
// start before it listens, with 1 and one timed line that names the table (or the settings and the section), the row
// and the field. The tables as they ship start it.
TEST(ServerProgram, AValueThatMeansNothingEndsTheStartNamingItsTableRowAndField) {
    const auto folder = FreshFolder("meaningless");
    // Deep enough that the content folder found is the one in the folder it starts in.
    const auto binary = folder / "a" / "b" / "c" / "downspire-server";
    std::filesystem::create_directories(binary.parent_path());
    std::filesystem::copy_file(program, binary);
    const auto data = folder / "content" / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy(engine::ContentPath("data"), data);
    const std::vector<std::string> options = {"--listen", "127.0.0.1:0", "--db", (folder / "server.db").string()};
    {
        Program shipped(binary, folder, options);
        ASSERT_NE(shipped.Port(), 0) << "the shipped tables did not start it: "
                                     << fmt::format("{}", fmt::join(Program::Lines(shipped.err), " | "));
        EXPECT_EQ(shipped.End(true), 0);
        std::filesystem::remove(folder / "server.db");
    }

    const auto values = MeaninglessValues();
    ASSERT_GE(values.size(), 60u);
    for (const Meaningless& meaningless : values) {
        const std::string name = meaningless.Name();
        const auto file = data / (meaningless.file + ".json");
        const auto text = engine::ReadFile(file);
        ASSERT_TRUE(text) << name;
        const auto damaged =
            Replaced(engine::JsonValue::Parse(*text), meaningless.path, meaningless.value, meaningless.twice);
        ASSERT_TRUE(engine::WriteFileAtomically(file, damaged.Text())) << name;

        // What the last run wrote is gone before this one's is looked for.
        for (const char* left : {"out", "err", "server.db"}) std::filesystem::remove(folder / left);
        Program run(binary, folder, options);
        EXPECT_EQ(run.Port(), 0) << name << ": it listened";
        EXPECT_EQ(run.End(true), 1) << name;
        ASSERT_TRUE(engine::WriteFileAtomically(file, *text)) << name;
        std::vector<std::string> lines = Program::Lines(run.out);
        for (std::string& line : Program::Lines(run.err)) lines.push_back(std::move(line));
        if (lines.size() != 1u) {
            ADD_FAILURE() << name << ": " << fmt::format("{}", fmt::join(lines, " | "));
            continue;
        }
        EXPECT_TRUE(std::regex_match(lines[0], timed)) << name << ": " << lines[0];
        for (const std::string& named : meaningless.named) {
            EXPECT_NE(lines[0].find(named), std::string::npos) << name << ": " << lines[0];
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "server.db")) << name << ": it went on to open the database";
    }
}

// Asking the program what it is answers, whatever its tables hold: it reads them only to serve.
TEST(ServerProgram, HelpAndVersionAnswerWithoutTheTables) {
    const auto folder = FreshFolder("asked");
    const auto alone = folder / "a" / "b" / "c" / "downspire-server";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(program, alone);
    for (const char* asked : {"--help", "--version"}) {
        Program run(alone, folder, {asked});
        EXPECT_EQ(run.End(false), 0) << asked;
        const auto out = Program::Lines(run.out);
        EXPECT_FALSE(out.empty()) << asked;
        EXPECT_TRUE(Program::Lines(run.err).empty())
            << asked << ": " << fmt::format("{}", fmt::join(Program::Lines(run.err), " | "));
        if (std::string_view(asked) == "--help" && !out.empty()) {
            EXPECT_NE(out[0].find("Downspire server"), std::string::npos);
        }
    }
}
