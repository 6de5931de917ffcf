#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "ui/shop/ShopScreens.h"
#include "ui/shop/store/ShopNode.h"

namespace {

constexpr int smallDiamonds = 11, largeDiamonds = 12;

class Shop : public AppTest {
protected:
    Shop() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        // Diamonds that bring no right, so that nothing but the stamp after the reward marks an offer as bought.
        Rows<TableGoods>(R"({"GoodsId": 1, "ProductId": 11, "ShopGoodsType": "Diamond", "Price": 1},
                            {"GoodsId": 2, "ProductId": 12, "ShopGoodsType": "Diamond", "Price": 2})");
        Rows<TableGoodsDiamond>(R"({"ProductId": 11, "Diamond": 100}, {"ProductId": 12, "Diamond": 200})");
        Login();
        page = gui::Root::I().AddChild(FGUIConfig::Create<ShopNode>());
        page->ShowUp(nullptr);
        Frame();
    }

    // Whether each offer, in list order, shows as bought.
    std::vector<int> Stamps() const {
        const auto* offers = page->Child<gui::List>("list_pay");
        std::vector<int> stamps;
        for (int i = 0; i < offers->ChildCount(); ++i)
            stamps.push_back(offers->ChildAt<ShopCell>(i)->GetController("bought")->Index());
        return stamps;
    }

    static void Buy(int productId) {
        ActionUtil::BuyGoodsResult(true, productId, {});
        Frame();
    }
    static void Raise(std::string_view event) {
        BEventMgr::I().dispatchEvent(event);
        Frame();
    }

    ShopNode* page = nullptr;
};

TEST_F(Shop, ARewardStampsOnlyTheOfferBoughtBeforeItAndNotAcrossARebuild) {
    Buy(smallDiamonds);
    Raise(UIEvent::HideCommonPop);
    EXPECT_THAT(Stamps(), testing::ElementsAre(1, 0));

    // The rebuild shows every offer afresh, and its cells may show other offers: the reward is no longer theirs.
    Buy(largeDiamonds);
    Raise(UIEvent::GiftPackChange);
    Raise(UIEvent::HideCommonPop);
    EXPECT_THAT(Stamps(), testing::ElementsAre(0, 0));
}

}  // namespace
