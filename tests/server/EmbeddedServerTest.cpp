#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "server/EmbeddedServer.h"
#include "tables/Tables.h"

using testing::HasSubstr;

// The game plays on without its own server when the loading refused a table that the server serves from, and says
// which value of which row; once the table has rows, from wherever, the server starts.
TEST(EmbeddedServer, DoesNotServeFromATableThatTheLoadingRefused) {
    const auto folder = platform::Device::I().DataFolder() / "tables";
    const std::string event =
        R"("ThemeId":1201,"Open":1,"PreDuration":0,"CloseDuration":0,"Duration":3600,"BossTime":600,
                                 "SuccessData":1,"FailedData":1,"ActivityIcon":"ui://a/b")";
    engine::WriteFileAtomically(folder / "TableWorldActivity.json",
                                R"({"list":[{"ActivityId":1,"StartTime":"2026-06-15 10:00:00",)" + event +
                                    R"(},{"ActivityId":2,"StartTime":"2026-06-32 10:00:00",)" + event + "}]}");
    std::string tasks;
    int id = 0;
    for (const char* kind : {"Tap", "Fairy", "Kill", "Revive", "Video"}) {
        tasks +=
            fmt::format(R"({}{{"TaskId":{},"Type":"{}","ConditionType":"","ConditionValue":5,"RewardType":"Diamond",
                                "RewardValue1":"10","RewardValue2":"","Name":"a","Icon":"ui://a/b","Desc":"b"}})",
                        tasks.empty() ? "" : ",", ++id, kind);
    }
    engine::WriteFileAtomically(folder / "TableDailyTask.json", R"({"list":[)" + tasks + "]}");
    engine::WriteFileAtomically(folder / "TableSociatyLevel.json",
                                R"({"list":[{"Level":1,"Cost":0,"Type":"PlayerAutoAttack","Magnitude":2,"Name":"a",
                                             "Desc":"b","Icon":"ui://a/b"}]})");
    {
        const engine::LogCapture loading;
        DataCache::LoadAll(folder.string());
    }
    const auto database = platform::Device::I().DataFolder() / "server.db";
    try {
        server::EmbeddedServer refused(database, false);
        ADD_FAILURE() << "it started on " << refused.Url();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "its tables are damaged: TableWorldActivity: row 2, StartTime: \"2026-06-32 "
                     "10:00:00\" is no date of the form \"YYYY-MM-DD HH:mm:ss\"");
    }

    DataCache::SetTableJson<TableWorldActivity>(R"({"list":[{"ActivityId":1,"StartTime":"2026-06-15 10:00:00",)" +
                                                event + "}]}");
    const server::EmbeddedServer started(database, false);
    EXPECT_THAT(started.Url(), HasSubstr("127.0.0.1"));
}
