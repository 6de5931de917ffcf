#include "server/Service.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "server/Bosses.h"
#include "server/Guilds.h"
#include "server/Note.h"
#include "server/Players.h"

namespace server {

namespace {

// A step of the sweep for absent members, before a request: enough to keep up with those who lapse from one request to
// the next, too little to hold that request up for long when a whole crowd has lapsed at once. It writes pages of its
// own for every member, so while a crowd is swept each step waits three times as long as the last one took, and the
// sweep takes at most a quarter of the database's time; it waits, too, while the log is longer than the checkpoints
// can keep up with. When no request has come for a while, the steps go on by themselves.
constexpr int sweepStepMembers = 200;
constexpr auto sweepStepTime = std::chrono::milliseconds(1);
constexpr int sweepPauseSteps = 3;
constexpr auto sweepQuietTime = std::chrono::seconds(1);
// Seconds are the clock's grain: a step that left nobody is followed by another only once the clock moves on.
constexpr auto sweepLook = std::chrono::seconds(1);
constexpr const char* noData = "null";

// Runs a handler on the request's record, or on its bare text, and gives its result as JSON.
template <class Result, class Param>
std::string Invoke(Result (*handler)(const Call&, const Param&), const Call& call, const std::string& extra) {
    Param param;
    if constexpr (std::is_same_v<Param, std::string>) {
        param = extra;
    } else {
        param = Require(engine::TryFromJson<Param>(extra), NetErrorCode::Invalid);
    }
    if constexpr (std::is_void_v<Result>) {
        handler(call, param);
        return noData;
    } else {
        return engine::ToJson(handler(call, param));
    }
}

std::string ServeBoss(const Call& call, const NetRequestData& request) {
    switch (request.msgType) {
        case NetMsgType::GetBoss: return engine::ToJson(bosses::Get(call, request.id));
        case NetMsgType::AtkBoss:
            return engine::ToJson(bosses::Attack(call, request.id, request.extra, request.report));
        case NetMsgType::GetKills: return engine::ToJson(bosses::Kills(call));
        case NetMsgType::GMClearBoss: bosses::Clear(call, request.extra); return noData;
        default: throw Refusal{NetErrorCode::InvalidMsgType};
    }
}

std::string ServeGuild(const Call& call, const NetRequestData& request) {
    const auto run = [&](auto handler) { return Invoke(handler, call, request.extra); };
    switch (request.msgType) {
        case NetMsgType::GetRdmUnions: return run(guilds::Suggest);
        case NetMsgType::SearchUnion: return run(guilds::Search);
        case NetMsgType::JoinUnion: return run(guilds::Join);
        case NetMsgType::QuitUnion: return run(guilds::Quit);
        case NetMsgType::GetUnionMembers: return run(guilds::Members);
        case NetMsgType::GetUnionChatMsg: return run(guilds::Listen);
        case NetMsgType::SendUnionChatMsg: return run(guilds::Say);
        case NetMsgType::ReadSysMsg: return run(players::MarkNoticeRead);
        case NetMsgType::CreateUnion: return run(guilds::Create);
        case NetMsgType::KickMember: return run(guilds::Kick);
        case NetMsgType::AssignMember: return run(guilds::Assign);
        case NetMsgType::ChangeUnionInfo: return run(guilds::Edit);
        case NetMsgType::SetUserInfo: return run(guilds::Store);
        case NetMsgType::LoopUnionServer: return noData;
        case NetMsgType::ResetUserInfo: return run(guilds::ForgetPlayer);
        case NetMsgType::GetUserInfoNew: return run(guilds::LookUp);
        case NetMsgType::FinishTask: return run(guilds::FinishTask);
        case NetMsgType::UnionLvUp: return run(guilds::AnnounceLevel);
        case NetMsgType::GMAddUnionExp: return run(guilds::GiftExperience);
        default: throw Refusal{NetErrorCode::InvalidMsgType};
    }
}

}  // namespace

Service::Service(Settings given)
    : settings(std::move(given)),
      unwritten([](const std::string& said) { return said; },
                [this](double seconds, int64_t refused) {
                    return fmt::format(
                        "the database {} is written again: writes are taken again, after {:.1f} s and "
                        "{} requests refused",
                        settings.database, seconds, refused);
                },
                {}),
      unread([](const std::string& said) { return said; },
             [this](double seconds, int64_t refused) {
                 return fmt::format(
                     "the log of the database {} is read again: reads are answered again, after {:.1f} "
                     "s and {} requests refused",
                     settings.database, seconds, refused);
             },
             {}),
      capped(
          [this](const std::string&) {
              return fmt::format(
                  "the database {} has reached its cap of {} MB (--db-max-mb): writes are refused and reads answered, "
                  "until what leaves or is swept makes room within it, or the server starts with a larger cap",
                  settings.database, settings.databaseMb);
          },
          [this](double seconds, int64_t refused) {
              return fmt::format(
                  "the database {} takes writes again within its cap of {} MB (--db-max-mb), after {:.1f} s and {} "
                  "writes refused",
                  settings.database, settings.databaseMb, seconds, refused);
          },
          capSettle) {
    const std::string& file = settings.database;
    const bool onDisk = file != ":memory:" && !file.empty();
    std::error_code unknown;
    const bool existed = onDisk && std::filesystem::file_size(file, unknown) > 0 && !unknown;
    try {
        OpenToWrite();
    } catch (const DatabaseError& error) {
        if (!onDisk) throw;
        if (!existed) {
            // What the failed start made of a new database is nothing to read.
            std::error_code ignored;
            if (std::filesystem::file_size(file, ignored) == 0 && !ignored) std::filesystem::remove(file, ignored);
            throw DatabaseError(
                fmt::format("the database {} cannot be made: {}", file, WhyNotWritten(file, error.what())));
        }
        const std::string why = WhyNotWritten(file, error.what());
        std::optional<std::string> unreadable;
        try {
            unreadable = OpenToRead();
        } catch (const DatabaseError& unread) {
            throw DatabaseError(fmt::format("the database {} cannot be read: {}", file, unread.what()));
        }
        triedAt = DiskLook::Take(file);
        nextWriteTry = Clock::now() + writeTryEvery;
        const char* read = unreadable         ? ""
                           : db.ReadsItsLog() ? "its file is read with its log, reads are answered, "
                                              : "its file is read as it stands, which its log adds nothing to, reads "
                                                "are answered, ";
        unwritten.On(
            fmt::format("the database {} cannot be written ({}): {}writes are refused, and writing it is "
                        "tried again every second",
                        file, why, read));
        SayUnread(unreadable);
    }
    sweeper = std::jthread([this](std::stop_token stop) { SweepWhileQuiet(std::move(stop)); });
}

// The connection, its tables and its log's thread, all able to write; or DatabaseError, and none of them.
void Service::OpenToWrite() {
    const std::string& file = settings.database;
    try {
        db.Reopen(file, Database::Open::ToWrite);
        // The cap bounds the file and its log together: the log has a share, and the file the rest.
        const int64_t capBytes = settings.databaseMb << 20;
        if (capBytes > 0) {
            const int64_t pageBytes = db.First<int64_t>("PRAGMA page_size").value_or(4096);
            db.Script(fmt::format("PRAGMA max_page_count = {}", LogRoom::FileShare(capBytes) / pageBytes).c_str());
        }
        bosses::CreateTables(db);
        players::CreateTables(db);
        guilds::CreateTables(db, settings.maxMembers);
        if (file != ":memory:" && !file.empty()) {
            checkpointer.emplace(file, capBytes);
            db.LeaveCheckpointsTo(*checkpointer);
            watched = &*checkpointer;
        }
        reach = Reach::Written;
    } catch (const DatabaseError&) {
        watched = nullptr;
        checkpointer.reset();
        throw;
    }
}

std::optional<std::string> Service::OpenToRead() {
    try {
        db.Reopen(settings.database, Database::Open::ToRead);
        reach = Reach::Read;
        return std::nullopt;
    } catch (const LogUnread& error) {
        reach = Reach::Unread;
        return error.what();
    }
}

void Service::SayUnread(const std::optional<std::string>& why) {
    if (!why) return unread.Off();
    unread.On(
        fmt::format("the log of the database {} holds commits that cannot be read ({}): reads are refused as "
                    "writes are, with the error that asks the game to try again later, and reading it is tried "
                    "again every second",
                    settings.database, *why));
}

// Under the lock: once a second, while the file is not written, whether it can be written again, or read.
void Service::TryToWrite() {
    const auto now = Clock::now();
    if (reach == Reach::Written || now < nextWriteTry) return;
    nextWriteTry = now + writeTryEvery;
    // Opening a file to read through its log reads the whole log, so that is tried again only once the disk may
    // take the writes that it did not.
    if (reach == Reach::Read && db.ReadsItsLog() && !DiskLook::Take(settings.database).MayWriteSince(triedAt)) return;
    try {
        OpenToWrite();
    } catch (const DatabaseError&) {
        std::optional<std::string> unreadable;
        try {
            unreadable = OpenToRead();
        } catch (const DatabaseError& error) {
            reach = Reach::Unread;
            unreadable = error.what();
        }
        SayUnread(unreadable);
        triedAt = DiskLook::Take(settings.database);
        return;
    }
    unread.Off();
    unwritten.Off();
}

std::string Service::Answer(std::string_view path, std::string_view param, std::string_view secret,
                            std::string_view address, Clock::time_point due) {
    return *Respond(path, param, secret, address, Database::Held::Waits, due);
}

std::optional<std::string> Service::AnswerUnlessHeld(std::string_view path, std::string_view param,
                                                     std::string_view secret, std::string_view address,
                                                     Clock::time_point due) {
    return Respond(path, param, secret, address, Database::Held::Throws, due);
}

std::optional<std::string> Service::Respond(std::string_view path, std::string_view param, std::string_view secret,
                                            std::string_view address, Database::Held held, Clock::time_point due) {
    const auto request = NetRequestData::Decode(param);
    if (!request) return Reply(NetMsgType::None, NetErrorCode::Invalid);
    const auto failed = [&](const DatabaseError& error) {
        if (!SaidAtCap(error)) SayFailure(error, "the server's database failed");
        return Reply(request->msgType, NetErrorCode::DocError);
    };
    try {
        return Serve(path, *request, secret, address, held, due);
    } catch (const Refusal& refusal) {
        return Reply(request->msgType, refusal.code);
    } catch (const DatabaseBusy& busy) {
        if (held == Database::Held::Throws) return std::nullopt;
        return failed(busy);
    } catch (const DatabaseError& error) {
        return failed(error);
    } catch (const std::exception& error) {
        // Whatever else fails is this request's alone; the thread that serves the database goes on.
        SayFailure(fmt::format("the server failed a request: {}", error.what()));
        return Reply(request->msgType, NetErrorCode::DocError);
    }
}

std::optional<std::string> Service::AnswerAtOnce(std::string_view path, std::string_view param) {
    const auto request = NetRequestData::Decode(param);
    if (!request) return Reply(NetMsgType::None, NetErrorCode::Invalid);
    if (!players::SameSecret(settings.token, request->token))
        return Reply(request->msgType, NetErrorCode::InvalidToken);
    // The time is served without the database's lock.
    if (path == NetPath::Time) return Answer(path, param, {});
    return std::nullopt;
}

std::string Service::Serve(std::string_view path, const NetRequestData& request, std::string_view secret,
                           std::string_view address, Database::Held held, Clock::time_point due) {
    Require(players::SameSecret(settings.token, request.token), NetErrorCode::InvalidToken);
    const bool debug = !settings.debugToken.empty() && players::SameSecret(settings.debugToken, request.debugToken);

    // The time needs no database, so a queue of slow requests before it holds up nobody's clock.
    if (path == NetPath::Time) {
        Require(request.msgType == NetMsgType::GetTime, NetErrorCode::InvalidMsgType);
        return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t(settings.clock())));
    }

    const std::lock_guard lock(mutex);
    // A request that has waited out its time for the database is answered without it.
    if (Clock::now() >= due) throw Refusal{NetErrorCode::DocError};
    db.WaitNoLongerThan(due);
    TryToWrite();
    // Without the log, the file would answer with less than was acknowledged.
    if (reach == Reach::Unread) {
        unread.Count();
        unwritten.Count();
        throw Refusal{NetErrorCode::DocError};
    }
    FollowTheCheckpoints(held);
    std::vector<std::string> swept;
    Call call{db, settings, settings.clock(), secret, debug, &claims, address, &reports, &swept};
    // Where writes are refused, a read is served at once without what it would stamp.
    call.stamps = reach == Reach::Written && !(checkpointer && checkpointer->Refusing());
    struct Served {
        Clock::time_point& at;
        ~Served() { at = Clock::now(); }
    } served{lastRequest};
    SweepStep(call.now);

    std::string data;
    const auto serve = [&](const Call& as) {
        db.Transaction(
            [&] {
                swept.clear();
                data = path == NetPath::Boss ? ServeBoss(as, request) : ServeGuild(as, request);
            },
            held);
    };
    // The guilds that the request swept before it read them keep their sweep, though the request is refused.
    try {
        try {
            const int64_t changes = db.Changes();
            serve(call);
            if (atCap && db.Changes() != changes) {
                atCap = false;
                capped.Off();
            }
        } catch (const DatabaseBusy&) {
            throw;
        } catch (const DatabaseError&) {
            // A full disk refuses every write, what a read stamps on the way too; the read is answered without it. A
            // request that writes fails again.
            if (!call.stamps) throw;
            Call reading = call;
            reading.stamps = false;
            serve(reading);
        }
    } catch (const Refusal&) {
        if (!swept.empty()) {
            const std::vector<std::string> again = std::move(swept);
            db.Transaction(
                [&] {
                    for (const std::string& guild : again) guilds::SweepGuild(call, guild);
                },
                held);
        }
        throw;
    }
    return Reply(request.msgType, NetErrorCode::Success, data);
}

// A step on its own transaction, so that a refusal which follows from a removal does not undo the removal. Once a step
// has left nobody, nobody else lapses before the clock moves on.
void Service::SweepStep(int64_t now) {
    if (reach != Reach::Written || (!sweeping && now == lastSweepStep)) return;
    if (Clock::now() < nextSweepStep) return;
    if (checkpointer && checkpointer->Behind()) {
        nextSweepStep = Clock::now() + sweepStepTime;
        return;
    }
    std::vector<std::string> swept;
    const Call call{db, settings, now, {}, false, &claims, {}, &reports, &swept};
    bool more = false;
    const auto started = Clock::now();
    try {
        db.Transaction([&] { more = guilds::RemoveIdleMembers(call, sweepStepMembers, started + sweepStepTime); },
                       Database::Held::Throws);
    } catch (const DatabaseBusy&) {
        // A checkpoint holds the writer's lock for a moment; the step waits for it, not the request.
        nextSweepStep = Clock::now() + sweepStepTime;
        return;
    } catch (const DatabaseError& error) {
        // The disk is full: the request that came for its answer still gets it, and the sweep tries again later.
        SayFailure(error, "the server's sweep for absent members failed");
        nextSweepStep = Clock::now() + sweepLook;
        return;
    }
    const auto ended = Clock::now();
    nextSweepStep = ended + sweepPauseSteps * (ended - started);
    sweeping = more;
    lastSweepStep = now;
}

void Service::SweepWhileQuiet(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const auto due = std::max(lastRequest + sweepQuietTime, sweeping ? nextSweepStep : Clock::now() + sweepLook);
        quiet.wait_until(lock, stop, due, [] { return false; });
        if (stop.stop_requested()) return;
        // The end of a trouble is said once it has stayed away for a while, whether or not requests come.
        for (StateNotes* notes : {&unwritten, &unread, &capped}) notes->Look();
        if (Clock::now() < lastRequest + sweepQuietTime) continue;
        try {
            db.WaitNoLongerThan(Clock::time_point::max());
            TryToWrite();
            FollowTheCheckpoints(Database::Held::Throws);
            SweepStep(settings.clock());
        } catch (const std::exception& error) {
            SayFailure(fmt::format("the server's sweep for absent members failed: {}", error.what()));
            nextSweepStep = Clock::now() + sweepLook;
        }
    }
}

void Service::FollowTheCheckpoints(Database::Held held) {
    using enum Database::Writes;
    if (!checkpointer) return;
    const bool holds = held == Database::Held::Throws && checkpointer->Holding();
    db.TakeWrites(checkpointer->Refusing() ? Refused : holds ? Held : Taken);
}

void Service::SayFailure(const DatabaseError& error, std::string_view what) {
    if (dynamic_cast<const WriteRefused*>(&error)) {
        if (Checkpointer* watching = watched) {
            watching->CountRefusal();
        } else {
            unwritten.Count();
        }
        return;
    }

    SayFailure(fmt::format("{}: {}", what, error.what()));
}

// A file at its cap refuses each write that needs a page alike, and is said once, until writes have been taken for a
// while without one refused: a write that fits in place, or in a page that another gave back, is not room come back.
bool Service::SaidAtCap(const DatabaseError& error) {
    if (!dynamic_cast<const DatabaseFull*>(&error) || settings.databaseMb <= 0) return false;
    const std::lock_guard lock(mutex);
    if (!atCap && !AtCap()) return false;
    atCap = true;
    capped.On({}, 1);
    return true;
}

// Under the lock: whether the file has no page left within its cap.
bool Service::AtCap() {
    try {
        const int64_t pages = db.First<int64_t>("PRAGMA page_count").value_or(0);
        const int64_t most = db.First<int64_t>("PRAGMA max_page_count").value_or(0);
        const int64_t unused = db.First<int64_t>("PRAGMA freelist_count").value_or(0);
        return pages + capSlackPages >= most && unused < capSlackPages;
    } catch (const DatabaseError&) {
        return false;
    }
}

// While the disk is full every write fails alike, and a line for each would only add to what fills it.
void Service::SayFailure(const std::string& line) {
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    int64_t said = lastFailureSaid;
    if (now < said + failureSaidEvery || !lastFailureSaid.compare_exchange_strong(said, now)) return;
    Note("{}", line);
}

std::string Reply(NetMsgType kind, NetErrorCode code, std::string_view data) {
    return fmt::format(R"({{"msgType":{},"errorCode":{},"msg":"","data":{}}})", int(kind), int(code), data);
}

}  // namespace server
