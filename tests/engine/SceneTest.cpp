/*
 * Checks the scene tree: the life of its nodes, their transforms, the order they are drawn in, and
 * trails. The tests share the one Scene, adding nodes under Root, which is drawn, or Backstage,
 * which is updated but not drawn with the frame. Expected results are a story written by Actor,
 * positions worked out by hand, or the quads left in a draw list.
 */
#include <gmock/gmock.h>

#include "Swatch.h"
#include "engine/frame/FrameDriver.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Trail.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Actor : Behaviour {
    Actor(std::string name, std::string& story) : Behaviour(std::move(name)), story(story) {}
    ~Actor() override { story += "~" + name + " "; }

    void Awake() override { story += "wake-" + name + " "; }
    void Start() override { story += "start-" + name + " "; }
    // act runs before the name is written, so an actor that destroys itself in act still shows
    // that it lived to the end of its update.
    void Update(float) override {
        if (act) act();
        story += name + " ";
    }

    std::string& story;
    std::function<void()> act;
};

TEST(Scene, ANodeMayDestroyItsOwnParentInTheMiddleOfAnUpdate) {
    std::string story;
    Node* group = Scene::I().Root().Add("group");
    auto* first = group->Add<Actor>("a", story);
    const Weak<Actor> second = group->Add<Actor>("b", story);
    auto* outsider = Scene::I().Backstage().Add<Actor>("c", story);
    // The tween belongs to a node that is destroyed before it completes, so "moved" must not
    // appear in the story.
    MoveTo(second.Get(), {1, 1}, 0).OnComplete([&] { story += "moved "; });
    first->act = [&] {
        first->Destroy();
        group->Destroy();
        // The weak pointer is empty at once, although "~b" is written only after the updates of
        // this frame.
        EXPECT_FALSE(second);
    };

    StepFrame();
    StepFrame();
    outsider->SetActive(false);
    StepFrame();
    // An inactive node gets no updates but is still destroyed.
    outsider->Destroy();
    StepFrame();
    EXPECT_EQ(story, "wake-a wake-b wake-c start-a a start-c c ~a ~b c ~c ");
}

TEST(Scene, TransformsComposeAndTheCameraConvertsBothWays) {
    Node* parent = Scene::I().Root().Add();
    parent->position = {1, 2, -80};
    parent->scale = {-2, 2};
    Node* child = parent->Add();
    child->position = {1, 1, -1};
    child->rotation = 90;
    // x is 1 + 1 * -2 = -1 and y is 2 + 1 * 2 = 4. Depth is only added: -80 - 1 = -81.
    EXPECT_EQ(child->WorldPosition(), Vec3(-1, 4, -81));
    EXPECT_LT(Distance(child->LocalToWorld({1, 0}), {-1, 6}), 1e-5f);

    Camera camera;
    EXPECT_LT(Distance(camera.WorldToScreen({-3.75f, 6.67f}), {0, 0}), 0.01f);
    camera.position = {1, 1};
    camera.orthographicSize /= 2;
    // Half the orthographic size shows half the width, so the right edge lies 3.75 / 2 from the
    // camera.
    EXPECT_LT(Distance(camera.ScreenToWorld({750, 667}), {1 + 3.75f / 2, 1}), 1e-4f);
}

TEST(Scene, DrawsWhatIsActiveAndInViewBySummedDepthAndThenInTreeOrder) {
    const Picture far = Swatch({}), early = Swatch({}), late = Swatch({}), near = Swatch({}), unseen = Swatch({});
    Node& root = Scene::I().Root();
    Node* party = root.Add();
    party->position.z = -80;
    party->Add<Sprite>("", &near)->position.z = 10;
    root.Add<Sprite>("", &early);
    root.Add<Sprite>("", &late);
    party->Add<Sprite>("", &far)->position.z = 81;
    root.Add<Sprite>("", &unseen)->position.x = -100;
    Node* hidden = root.Add();
    root.Add<Sprite>("", &unseen)->SetParent(hidden);
    hidden->SetActive(false);
    Scene::I().Backstage().Add<Sprite>("", &unseen);

    DrawList list;
    DrawFrame(list);
    std::vector<const Picture*> drawn;
    for (const auto& quad : list.Quads()) drawn.push_back(quad.picture);
    // The sums are 1 for far (-80 + 81), 0 for early and late, and -70 for near (-80 + 10). Larger
    // sums are drawn first.
    EXPECT_THAT(drawn, ElementsAre(&far, &early, &late, &near));
}

TEST(Scene, ATrailFollowsTheWidgetThatShowsItAndFadesWhenThatStops) {
    auto* trail = Scene::I().Backstage().Add<Trail>(TrailStyle{.spacing = 0.1f});
    auto showAt = [&](Vec2 place) {
        DrawList list;
        list.Transform(Affine::From(place, 0, {PixelsPerUnit, PixelsPerUnit}));
        Scene::I().DrawSubtree(*trail, list);
        return list.Quads().size();
    };
    EXPECT_EQ(showAt({100, 100}), 0u);
    // 205 pixels are 2.05 units, in which 20 steps of 0.1 fit.
    EXPECT_EQ(showAt({305, 100}), 20u);
    StepFrames(0.5f);
    EXPECT_EQ(showAt({305, 100}), 0u);
}

}  // namespace
