/*
 * Checks that a skeleton reports the events of its animations once and in order, and that its
 * pose, boxes and pictures come out where the data puts them. The Figure fixture parses the
 * swordsman, adds a skeleton made from it to the scene and writes each event and completion to a
 * story. Tests move time with StepFrames or Advance, and may set react to interfere in the middle
 * of a report.
 */
#include <gmock/gmock.h>

#include "Swatch.h"
#include "engine/base/Log.h"
#include "engine/frame/FrameDriver.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using namespace engine;

// Lengths are in pixels, 100 to a unit. The swing turns the arm from 0 to 180 degrees in one
// second and takes the sword away at 0.75.
constexpr std::string_view swordsman = R"({
  "bones": [{"name": "root", "parent": -1}, {"name": "arm", "parent": 0, "y": 50}, {"name": "tip", "parent": 1, "x": 100}],
  "slots": [{"name": "weapon", "bone": 1, "attachment": "sword"}, {"name": "hurt", "bone": 0, "attachment": "hurt"}],
  "attachments": [{"slot": 0, "name": "sword", "x": 50, "width": 100, "height": 10},
                  {"slot": 1, "name": "hurt", "y": 50, "width": 40, "height": 100}],
  "animations": [
    {"name": "idle", "duration": 0.1, "events": [{"time": 0.05, "name": "breath"}]},
    {"name": "swing", "duration": 1,
     "tracks": [{"target": 1, "property": "rotation", "keys": [[0, 0, 0], [1, 180, 0]]},
                {"target": 0, "property": "attachment", "keys": [[0, 0, 1], [0.75, -1, 1]]}],
     "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "damage"}, {"time": 1, "name": "end"}]}]})";

struct Figure : testing::Test, Owner {
    Figure() {
        figure->eventFired.Connect(this, [this](const std::string&, const std::string& event) { Heard(event); });
        figure->completed.Connect(this, [this](const std::string& animation) { Heard(animation + "!"); });
    }
    void Heard(const std::string& what) {
        // Written before react is called, so what sets off a reaction is itself always in the
        // story.
        story += what + " ";
        if (react) react(what);
    }

    // Declared before figure, whose initializer takes its address.
    SkeletonData data = SkeletonData::Parse("swordsman", swordsman);
    Skeleton* figure = Scene::I().Root().Add<Skeleton>(&data);
    std::string story;
    std::function<void(const std::string&)> react;
};

TEST_F(Figure, ReportsTheSameAtEverySpeedEvenOutOfSight) {
    figure->position.x = -100;
    // At 500 even a frame of 10 ms covers five seconds, so the whole swing passes within one step.
    for (const float speed : {1.f, 3.f, 20.f, 500.f}) {
        story.clear();
        figure->timeScale = speed;
        figure->Play("swing");
        StepFrames(2);
        EXPECT_EQ(story, "start damage end swing! ") << speed;
    }
}

TEST_F(Figure, AListenerThatRestartsTheTrackLosesNothingAndRepeatsNothing) {
    react = [&](const std::string& what) {
        if (what == "damage") figure->Play("idle", true);
    };
    figure->Play("swing");
    figure->Advance(5);
    // The idle started at "damage" does not cut off the rest of the swing, and none of the five
    // seconds is spent on it, so no "breath" is heard yet.
    EXPECT_EQ(story, "start damage end swing! ");
    story.clear();
    // The idle lasts 0.1 with a breath at 0.05, so 0.26 holds breaths at 0.05, 0.15 and 0.25 and
    // completions at 0.1 and 0.2.
    figure->Advance(0.26f);
    EXPECT_EQ(story, "breath idle! breath idle! breath ");
}

TEST_F(Figure, GoingBackToAPoolSilencesTheRest) {
    react = [&](const std::string&) { figure->EndActivity(); };
    figure->Play("swing");
    figure->Advance(5);
    EXPECT_EQ(story, "start ");
}

TEST_F(Figure, HoldsAFrameAndGoesOnFromThere) {
    figure->Play("swing", false, 0.5f);
    figure->timeScale = 0;
    StepFrames(1);
    // Starting at 0.5 skips "start", and "damage", which lies exactly there, waits until time
    // moves.
    EXPECT_EQ(story, "");
    // At 0.5 the arm is turned 90 degrees, so the tip is one unit above the arm's place at (0,
    // 0.5).
    EXPECT_LT(Distance(*figure->BonePosition("tip"), {0, 1.5f}), 1e-4f);

    figure->timeScale = 1;
    StepFrames(1);
    EXPECT_EQ(story, "damage end swing! ");
    EXPECT_LT(Distance(*figure->BonePosition("tip"), {-1, 0.5f}), 1e-4f);
    figure->SetToSetupPose();
    EXPECT_EQ(figure->BonePosition("tip"), (Vec2{1, 0.5f}));
}

TEST_F(Figure, AMissingAnimationCompletesSoThatNothingWaitsForEver) {
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        figure->Play("dance");
        StepFrames(1);
    }
    EXPECT_EQ(story, "dance! dance! ");
    // Both plays complete, but the missing name is logged only once.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Figure, HasBoxesAndSwappablePictures) {
    const Rect hurt = figure->BoundingBox("hurt", "hurt").value();
    EXPECT_EQ(hurt, (Rect{-0.2f, 0, 0.4f, 1}));
    EXPECT_FALSE(figure->BoundingBox("tail", "hurt"));

    const Picture axe = Swatch({}, 50);
    EXPECT_FALSE(figure->SetSlotPicture("tail", &axe));
    EXPECT_TRUE(figure->SetSlotPicture("weapon", &axe));
    figure->PoseAt("swing");
    // The axe is 50 pixels square and sits at the sword's centre, (0.5, 0.5). The hurt box adds
    // nothing to the bounds.
    EXPECT_EQ(figure->Bounds(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    figure->PoseAt("swing", 0.8f);
    // After 0.75 the slot shows nothing, even with its picture swapped.
    EXPECT_TRUE(figure->Bounds().Empty());
}

// Among these are a bone that is its own parent, a slot on bone 1 where only bone 0 exists, and a
// track without keys.
TEST(SkeletonData, RefusesWhatWouldReachOutOfBounds) {
    for (const char* json : {
             R"({"bones": [{"parent": 0}]})",
             R"({"bones": [{}], "slots": [{"bone": 1}]})",
             R"({"bones": [{}], "animations": [{"tracks": [{"target": 0, "property": "alpha", "keys": [[0, 1]]}]}]})",
             R"({"bones": [{}], "animations": [{"tracks": [{"target": 0, "property": "x", "keys": []}]}]})",
             R"({"bones": [{}], "animations": [{"tracks": [{"target": 0, "property": "x", "keys": [[0, 1, 6]]}]}]})",
         }) {
        EXPECT_THROW(SkeletonData::Parse("bad", json), std::runtime_error) << json;
    }
}

}  // namespace
