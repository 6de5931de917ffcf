/*
 * Reads and checks the tables on worker threads, then hands their rows to the cache on the thread
 * that polls or waits. One list, fixed at compile time, numbers the tables, and that number picks
 * the job, its result and its refusal. Start resets the shared state and launches the workers,
 * each job leaves either a result or a refusal, and Finish joins the workers before it runs the
 * results.
 */
#include "tables/DataCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tables/TableMeaning.h"
#include "tables/Tables.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <utility>

namespace {

// Puts parsed rows into the cache. Workers only prepare these; the main thread runs them, so lookups need no lock.
using Publish = std::function<void()>;

struct Registration {
    std::string_view name;
    Publish (*parse)(std::string_view text);
};

// Runs on a worker, where a throw becomes the table's refusal. The returned closure owns the rows
// and is mutable because it moves them out, so it has rows to give only once.
template <class T>
Publish ParseData(std::string_view text) {
    auto rows = GameTable<T>::ParseTable(text);
    if (const auto fault = FirstMeaningless(rows)) throw std::runtime_error(fault->ToString());
    return [rows = std::move(rows)]() mutable { DataCache::SetTable(std::move(rows)); };
}

template <class... T>
constexpr std::array<Registration, sizeof...(T)> Register(LoadedTables<T...>) {
    return {{{T::TableName, &ParseData<T>}...}};
}

constexpr auto Registrations = Register(AllTables());

// A row class listed twice would be read, parsed and handed over twice.
constexpr bool NamesAreDistinct() {
    for (size_t i = 0; i < Registrations.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Registrations[i].name == Registrations[j].name) return false;
    return true;
}
static_assert(NamesAreDistinct());

class TableLoader {
public:
    void Start(std::string_view path) {
        Finish();
        folder = engine::ContentPath(path);
        refusals = {};
        next = 0;
        // Set before the first worker exists: a worker counting down from zero would wrap the
        // unsigned number round.
        uncompleteWorkCount = Registrations.size();
        for (int i = 0; i < DataCache::totleThread; ++i) workers.emplace_back([this] { WorkFunction(); });
    }

    bool Busy() const { return uncompleteWorkCount > 0; }

    // Read only once the workers have been joined.
    std::string_view Refusal(std::string_view name) const {
        const auto found = std::ranges::find(Registrations, name, &Registration::name);
        // Workers still in the list may be writing these strings. The view returned points into
        // them and lasts until the next Start clears them.
        if (!workers.empty() || found == Registrations.end()) return {};
        return refusals[size_t(found - Registrations.begin())];
    }

    // Clearing the list joins each jthread, so the results are complete when read. Each slot is
    // emptied as it runs, which makes a second call do nothing.
    void Finish() {
        workers.clear();
        for (Publish& result : results)
            if (result) std::exchange(result, nullptr)();
    }

private:
    void WorkFunction() {
        pthread_setname_np(pthread_self(), "worker");
        // The atomic increment gives each job to one worker. With 10 tables and 4 workers, next
        // ends at 14. The countdown comes after the body, so a job counts as done only when its
        // slot is written, failed jobs included.
        for (size_t job; (job = next++) < Registrations.size(); --uncompleteWorkCount) {
            const auto& [name, parse] = Registrations[job];
            try {
                const auto text = engine::ReadFile(folder / (std::string(name) + ".json"));
                if (!text) throw std::runtime_error("the file is missing");
                results[job] = parse(*text);
            } catch (const std::exception& error) {
                refusals[job] = error.what();
                // One line, as the server and the content check say it.
                engine::LogError("{}: {}", name, error.what());
            }
        }
    }

    std::filesystem::path folder;
    std::atomic<size_t> next = 0;
    std::atomic<size_t> uncompleteWorkCount = 0;
    std::array<Publish, Registrations.size()> results;
    std::array<std::string, Registrations.size()> refusals;
    // Last, so that they are joined before what they write to goes away.
    std::vector<std::jthread> workers;
};

}  // namespace

bool DataCache::IsRegistered(std::string_view tableName) {
    return std::ranges::find(Registrations, tableName, &Registration::name) != Registrations.end();
}

std::string_view DataCache::Refusal(std::string_view tableName) {
    return engine::Global<TableLoader>().Refusal(tableName);
}

void DataCache::StartLoading(std::string_view path) { engine::Global<TableLoader>().Start(path); }

bool DataCache::PollLoading() {
    auto& loader = engine::Global<TableLoader>();
    if (loader.Busy()) return false;
    loader.Finish();
    return true;
}

// Needs no polling, since joining the workers already waits for the last job.
void DataCache::LoadAll(std::string_view path) {
    StartLoading(path);
    engine::Global<TableLoader>().Finish();
}
