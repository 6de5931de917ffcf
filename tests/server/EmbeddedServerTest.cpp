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
    engine::WriteFileAtomically(folder / "TableWorldActivity.json",
                                R"({"list":[{"ActivityId":1,"ThemeId":1201,"StartTime":"2026-06-15 10:00:00",
                                             "Duration":3600,"BossTime":600,"ActivityIcon":"ui://a/b"},
                                            {"ActivityId":2,"ThemeId":1201,"StartTime":"2026-06-32 10:00:00",
                                             "Duration":3600,"BossTime":600,"ActivityIcon":"ui://a/b"}]})");
    engine::WriteFileAtomically(folder / "TableDailyTask.json",
                                R"({"list":[{"TaskId":1,"Type":"Tap","ConditionValue":5,"RewardType":"Diamond",
                                             "RewardValue1":"10","Name":"a","Icon":"ui://a/b","Desc":"b"}]})");
    engine::WriteFileAtomically(folder / "TableSociatyLevel.json",
                                R"({"list":[{"Level":1,"Cost":0,"Type":"GoldAll","Magnitude":2,"Name":"a",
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
                     "its tables are damaged: TableWorldActivity (row 2, StartTime: \"2026-06-32 "
                     "10:00:00\" is no date of the form \"YYYY-MM-DD HH:mm:ss\")");
    }

    DataCache::SetTableJson<TableWorldActivity>(
        R"({"list":[{"ActivityId":1,"StartTime":"2026-06-15 10:00:00","BossTime":600}]})");
    const server::EmbeddedServer started(database, false);
    EXPECT_THAT(started.Url(), HasSubstr("127.0.0.1"));
}
