/*
 * Checks the path of an update from the offered list through download to loaded assets, and the
 * pool that lends out skeletons. The fixture stands in for the network: its fetch returns the URL
 * itself as the content, so a test decides what arrives by setting the url of an offer.
 */
#include "core/BStorage.h"
#include "core/FileHelper.h"
#include "core/ResMgr.h"
#include "core/ResUpdate.h"
#include "core/SpineFactory.h"
#include "core/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/frame/FrameDriver.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// The server's URL for a file is simply its content.
ResFileInfo Offer(std::string name, std::string content) {
    // The checksum is taken of the real content, so a test that changes url afterwards gets bytes
    // that don't match it.
    return {std::move(name), content, ResUtils::GetMD5(content), 1};
}

class Updates : public testing::Test {
protected:
    bool Download(const std::vector<ResFileInfo>& files) {
        const auto fetch = [this](const std::string& url, const auto& done) {
            ++requests;
            done(url == "unreachable" ? std::nullopt : std::optional(url));
        };
        bool complete = false;
        updater.CheckHotFixDownList(files);
        // fetch answers at once and no frame is stepped, so the result has to be there when
        // StartRoutine returns.
        engine::StartRoutine(&updater, updater.Download(fetch, {}, [&](bool result) { complete = result; }));
        return complete;
    }

    ResUpdate& updater = ResUpdate::I();
    int requests = 0;
};

}  // namespace

TEST_F(Updates, ADownloadedBundleServesItsAssets) {
    // The first file tells which bundle holds an asset; the second is that bundle, a compressed
    // map from path to content.
    const std::vector files = {Offer("sourceJsonInfo.json", R"({"assets/data/News.json":{"inABName":"news"}})"),
                               Offer("news", Util::Compress(R"({"assets/data/News.json":"fresh"})"))};
    EXPECT_EQ(updater.CheckUpdateSize(files), 2);
    ASSERT_TRUE(Download(files));
    EXPECT_FALSE(updater.CheckHotFixDownList(files));

    ResMgr& resources = ResMgr::I();
    EXPECT_FALSE(resources.LoadAssetSync<TextAsset>("data/News"));
    // The files are already on disk, but assets are found in them only once this index is read.
    resources.bundleLoader.LoadAbConfig();
    const TextAsset* news = nullptr;
    engine::StartRoutine(&resources,
                         resources.LoadAssetAsync<TextAsset>("data/News", [&](auto* asset) { news = asset; }));
    engine::StepFrames(0.1f);
    ASSERT_TRUE(news);
    EXPECT_EQ(news->text, "fresh");
    // Paths ignore case, and a second load returns the same object. Asking for it as another type
    // gives null.
    EXPECT_EQ(resources.LoadAssetSync<TextAsset>("DATA/news"), news);
    EXPECT_FALSE(resources.LoadAssetSync<AudioClip>("data/News"));
    EXPECT_THROW(resources.LoadGoSync("data/News"), std::runtime_error);
}

TEST_F(Updates, BadBytesNeverReplaceAFile) {
    ASSERT_TRUE(Download({Offer("file", "good")}));
    ResFileInfo corrupted = Offer("file", "better");
    corrupted.url = "garbled";
    // The good download above has been counted too.
    requests = 0;
    EXPECT_FALSE(Download({corrupted, Offer("other", "unreachable")}));
    // Attempts are limited, and a file that fails doesn't stop the other from being tried.
    EXPECT_EQ(requests, ResUpdate::MaxAttempts + 1);
    EXPECT_EQ(updater.NeedDownloadList().size(), 2u);
    EXPECT_EQ(FileHelper::ReadFile("file", true), "good");
}

TEST_F(Updates, NamesReachNeitherOtherFoldersNorTheSave) {
    BStorage::I().setString("save", "progress");
    // These names are refused before anything is fetched, and ./prefs.db counts as prefs.db.
    for (const char* name : {"../out", "/tmp/out", "a/../../out", "", "prefs.db", "./prefs.db", "save"})
        EXPECT_FALSE(Download({Offer(name, "x")})) << name;
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(BStorage::I().getString("save"), "progress");
}

TEST(SpineFactory, ReusesTheLastHandedBackAndEachOnlyOnce) {
    // The pool does not care that this figure has no data.
    engine::LogCapture log;
    SpineFactory& factory = SpineFactory::I();
    engine::Node* parent = engine::Scene::I().Root().Add();
    engine::Skeleton* a = factory.GetSpineAnimation("figure", parent);
    engine::Skeleton* b = factory.GetSpineAnimation("figure", parent);
    b->timeScale = 3;
    b->scale = {2, 2};
    // b is handed back twice. If the pool kept it twice, the next two requests would both get b
    // and share one skeleton.
    for (engine::Skeleton* spine : {a, b, b}) factory.RecoveryToPool(spine);
    EXPECT_FALSE(b->Active());

    EXPECT_EQ(factory.GetSpineAnimation("figure", parent), b);
    // A reused skeleton comes back active, under the new parent and with its old speed and scale
    // reset.
    EXPECT_TRUE(b->Active() && b->Parent() == parent && b->timeScale == 1 && b->scale.x == 1);
    EXPECT_EQ(factory.GetSpineAnimation("figure"), a);
    factory.RecoveryToPool(a);
    factory.Destory();
    // Only what lies in the pool is destroyed; b is still lent out.
    EXPECT_TRUE(a->Destroyed());
    EXPECT_FALSE(b->Destroyed());
    EXPECT_EQ(factory.GetSpineAnimation(""), nullptr);
}
