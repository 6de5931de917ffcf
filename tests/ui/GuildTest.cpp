#include "app/AppTest.h"
#include "contracts/GuildRecords.h"
#include "contracts/NetEvent.h"
#include "ui/guild/GuildScreens.h"
#include "ui/guild/SociatyMemberInfoPop.h"

namespace {

class Guild : public AppTest {
protected:
    Guild() {
        RegisterGuildScreens();
        Login();
    }

    // The game server's answer to a look-up of the player with this id.
    static void Reply(const std::string& id, int stage) {
        const NetUserInfoRep user{{.id = id, .stage = stage, .pet = 5, .suit = 4, .artifact = 2, .talent = 3}};
        BEventMgr::I().dispatchEvent(NetEvent::FindUser, user);
        Wait(0.1f);
    }
};

TEST_F(Guild, AMembersFiguresAreShownOnceHoweverOftenTheyArrive) {
    UIWindow* window = Open(UIId::SociatyMemberInfoPop, SociatyMemberInfoParam{.Id = "41", .Name = "Brann"});
    const auto* list = window->Child<gui::List>("list");
    const auto figures = [list] {
        std::vector<std::string> shown;
        for (int i = 0; i < list->ChildCount(); ++i)
            shown.push_back(list->ChildAt<MemberInfoCell>(i)->Child<gui::Text>("txt_value")->GetText());
        return shown;
    };

    Reply("41", 120);
    Reply("41", 130);
    Reply("77", 999);
    EXPECT_THAT(figures(), testing::ElementsAre("130", "2", "3", "4", "5"));
}

}  // namespace
