#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace {

// Every test starts from a clean process, and fails if it logs an error that no LogCapture expected.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { errorsBefore = engine::LoggedErrors(); }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::ResetGlobals();
        EXPECT_EQ(engine::LoggedErrors(), errorsBefore) << "the test logged an error";
    }

    int errorsBefore = 0;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CleanSlate>().release());
    return RUN_ALL_TESTS();
}
