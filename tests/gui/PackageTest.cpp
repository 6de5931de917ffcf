/*
 * Feeds small XML packages to the GUI and checks what is built from them: bound classes, logged
 * mistakes, translated captions and controller pages. The tests go through the stage's own
 * package, except those on mistakes and on the theme, which run a whole package and look for
 * errors. Where a mistake is meant, the log is captured first, so that its text can be compared.
 */
#include "engine/gui/Inspection.h"
#include "gui/Stage.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Package = Stage;

namespace {

// Keeps the title as it stands when OnConstruct runs, which shows whether the attributes from the
// XML were applied by then.
struct Cell : gui::Button {
    void OnConstruct() override { authoredTitle = Title(); }
    std::string authoredTitle;
};

}  // namespace

TEST_F(Package, ABoundClassServesChildrenListItemsAndExtendingItems) {
    Define(
        "<Btn name='Cell' params='tone=red data=x' hue='$tone' data='$data!' title='1'/><Cell name='Big' title='2'/>");
    // The class is bound before Show, since the widgets are created there.
    gui::BindClass<Cell>("ui://t/Cell");
    Show(
        "<row><Cell name='a' title='7' tone='blue' data='y' title:font='11'/><Big/></row><list name='l' item='Cell' "
        "count='2'/>");

    // The element's own title, 7, wins over the 1 that the item gives, and does so before
    // OnConstruct.
    EXPECT_EQ(The<Cell>("a")->authoredTitle, "7");
    EXPECT_EQ(The<gui::Text>("a/title")->FontSize(), 11);
    // The element's data='y' replaces the default x, and '$data!' then yields "y!".
    EXPECT_EQ(The("a")->data, "y!");
    EXPECT_EQ(The<Cell>("Big")->authoredTitle, "2");
    EXPECT_NE(The<gui::List>("l")->ChildAt<Cell>(1), nullptr);
    EXPECT_EQ(screen->Find("title"), nullptr) << "an item keeps its names to itself";
}

TEST_F(Package, AMistakeNamesFileLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"<txet/>", "<txet>: there is no such kind or item"},
        {"<text colour='red'/>", "colour: this kind of widget has no such attribute"},
        {"<rect w='wide'/>", "\"wide\" is not a number"},
        {"<image src='nothing'/>", "there is no picture \"nothing\""},
        {"<rect if='state=1'/>", "there is no controller \"state\""},
        {"<rect if='c=5'/>", "has no page \"5\""},
        {"<rect color.c='red|mauve'/>", "there is no colour \"mauve\""},
        {"<transition name='t' do='alpha 0>1 0.2 wobbly'/>", "\"wobbly\" is none of"},
        {"<A/>", "contains itself"},
        {"<rect></text>", "mismatch"},
    };
    int count = 0;
    for (const auto& [xml, cause] : cases) {
        const engine::LogCapture log;
        // Each case gets a package of its own, p0, p1 and so on, so an item A of one case can't
        // replace that of another.
        const std::string package = "p" + std::to_string(count++);
        gui::Packages::I().AddXml(
            package, "<package>\n<component name='A' controllers='c:2'>\n" + xml + "</component></package>", "a.xml");
        gui::ExercisePackage(package);
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(package + "/a.xml:3: "), HasSubstr(cause)))) << xml;
    }
}

TEST_F(Package, AMissingNameIsLoggedWithItsPath) {
    Show("<group name='g'><rect name='r'/></group>");
    const engine::LogCapture log;
    EXPECT_EQ(The<gui::Component>("g")->Child("x"), nullptr);
    EXPECT_EQ(screen->Child<gui::Text>("r"), nullptr);
    EXPECT_EQ(screen->GetController("c"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Screen0/g"), HasSubstr("wanted class"), HasSubstr("controller")));
}

TEST_F(Package, TheThemeHasNoMistakes) { gui::ExercisePackage(gui::Packages::theme); }

TEST_F(Package, CaptionsFollowTheLanguageUntilCodeSetsTheText) {
    std::string language = "en:";
    // The translator holds the variable by reference, so the new language shows once Retranslate
    // asks again.
    gui::Root::I().SetTranslator([&](std::string_view key) { return language + std::string(key); });
    Show("<Btn name='a' title='Buy'/><text name='b' text='Sell'/><text name='c' text='3/5'/>");
    The<gui::Text>("b")->SetText("own");
    language = "es:";
    gui::Root::I().Retranslate();
    EXPECT_EQ(The<gui::Button>("a")->Title(), "es:Buy");
    EXPECT_EQ(The<gui::Text>("b")->GetText(), "own");
    EXPECT_EQ(The<gui::Text>("c")->GetText(), "3/5");
}

TEST_F(Package, PagesDriveAttributesVisibilityAndTransitions) {
    Show(
        "<rect name='a' alpha='0.5' alpha.c='1||0.2' y.c='0|100' tween='0.2'/><rect name='b' if='c!=one'/>"
        "<transition name='t' on='c=1>2' do='wait 1'/>",
        "controllers='c:zero,one,two'");
    gui::Controller* c = screen->GetController("c");
    int changes = 0;
    c->OnChanged(this, [&] { ++changes; });

    // The second entry of alpha.c is empty, so on this page the rect has its plain alpha of 0.5,
    // while y glides from 0 to 100 over 0.2 s.
    c->SetPage("one");
    engine::StepFrames(0.1f);
    EXPECT_THAT(The("a")->Y(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    engine::StepFrames(0.2f);
    EXPECT_EQ(The("a")->Y(), 100);
    EXPECT_EQ(The("a")->Alpha(), 0.5f);
    EXPECT_FALSE(The("b")->IsShown());

    gui::Root::I().pageTweens = false;
    c->SetIndexSilently(2);
    // With page tweens off, the value of the new page can be read at once, with no frame between.
    EXPECT_EQ(The("a")->Alpha(), 0.2f);
    EXPECT_TRUE(screen->GetTransition("t")->Playing());
    c->SetIndex(40);
    EXPECT_TRUE(The("b")->IsShown());
    // SetPage and SetIndex(40) count; the silent change to page 2 does not, though it still
    // started the transition.
    EXPECT_EQ(changes, 2);
}
