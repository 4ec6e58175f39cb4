/*
 * Checks the shared helpers for shuffles, object trees, colliders, animators, times and stored
 * files by calling them directly. All tests but the one on times share a fixture that calls
 * Restart before each of them. Work that takes several frames, such as an animator's state or a
 * read, is carried on by running frames in the test.
 */
#include "common/collections.h"
#include "common/date_time.h"
#include "common/object_extensions.h"
#include "common/storage_manager.h"
#include "common/transform_extension.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using testing::ElementsAre;

struct UtilityLibraryTest : PluginTest {
    UtilityLibraryTest() { Restart(); }
};

TEST_F(UtilityLibraryTest, ShufflesReachEveryOrder) {
    std::set<std::string> orders;
    // Three letters have 6 orders. 100 fair shuffles miss a given one with a chance of (5/6)^100,
    // about 1 in 80 million.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        CustomExtensions::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));

    const std::map<int, char> map{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    EXPECT_THAT(CustomExtensions::Shuffle(map), testing::UnorderedElementsAreArray(map));
    EXPECT_EQ(CollectionsExtension::GetRandomElement(std::vector<int>()), std::nullopt);
}

TEST_F(UtilityLibraryTest, TreeSearchesKeepTheirOrderAndSeeInactiveObjects) {
    using namespace TransformExtension;
    Object& root = World::Root().AddChild("root");
    Object& branch = root.AddChild("branch");
    Object& deep = branch.AddChild("leaf");
    Object& near = root.AddChild("leaf");
    branch.SetActive(false);
    Collider2D *onRoot = &root.Add<BoxCollider2D>(), *onDeep = &deep.Add<BoxCollider2D>(), *onNear = nullptr;

    // The leaf under branch was added first but lies a level deeper. Finding near before deep
    // shows that the nearer level is searched first.
    EXPECT_EQ(FindDeepChild(root, "leaf"), &near);
    EXPECT_THAT(FindAllDeepChildren(root, "leaf"), ElementsAre(&near, &deep));
    EXPECT_EQ(FindByHierarchy(root, {"branch", "leaf"}), &deep);
    EXPECT_EQ(FindByHierarchy(root, {"missing", "leaf"}), nullptr);
    // The near leaf has no collider yet, so the first call adds a circle. The second has nothing
    // left to add and returns false.
    EXPECT_TRUE((FetchComponentInChild<Collider2D, CircleCollider2D>(root, "leaf", onNear)));
    EXPECT_FALSE((FetchComponentInChild<Collider2D, CircleCollider2D>(root, "leaf", onNear)));

    std::vector<Collider2D*> found;
    EXPECT_FALSE(GetAllComponentsInDeepChildren(deep, found, false));
    EXPECT_TRUE(GetAllComponentsInDeepChildren(root, found, true));
    EXPECT_THAT(found, ElementsAre(onRoot, onDeep, onNear));
    // onRoot is absent, so this search leaves out the object it starts from, unlike the one above.
    EXPECT_THAT(GetComponentsInChildren<Collider2D>(root, {&branch}), ElementsAre(onNear));
}

TEST_F(UtilityLibraryTest, ColliderHelpersGoOnPastObjectsWithoutOne) {
    // The box spans -1 to 1 on x. At x = 2 the copy, once it is 2 wide, spans 1 to 3, so the two
    // meet at 1.
    auto& box = World::Root().AddChild("box").Add<BoxCollider2D>(Vec2{2, 2});
    auto& copy = World::Root().AddChild("copy", {2, 0, 0}).Add<BoxCollider2D>();
    EXPECT_FALSE(Collider2DExtension::IsOverlapping(box, copy));
    Collider2DExtension::CopyFrom(copy, box);
    EXPECT_TRUE(Collider2DExtension::IsOverlapping(box, copy)) << "their edges touch";

    // bare has no collider, and the middle entry dies before the helpers run. box comes last, so
    // it is disabled only if the helper goes on past both.
    CollectionsExtension::Objects objects{World::Root().AddChild("bare"), copy.Owner(), box.Owner()};
    copy.Owner().DestroyNow();
    CustomExtensions::DisableAllColliders(objects);
    EXPECT_TRUE(TookProblem("bare"));
    EXPECT_FALSE(box.IsEnabled());
    CustomExtensions::RemoveAllNullGameObjects(objects);
    EXPECT_EQ(objects.size(), 2);
    EXPECT_EQ(CollectionsExtension::AggregateAll(objects, ", "), "bare, box");
}

TEST_F(UtilityLibraryTest, AnAnimatorPlaysOneStateOnEachLayer) {
    auto& animator = SceneCanvas().Add<Animator>();
    int sways = 0;
    animator.m_States["Sway"] = [&] { return CallRepeatedly(animator, 0, 0, [&] { ++sways; }); };
    animator.m_States["Rest"] = [] { return Job(); };
    animator.Play("Sway");
    animator.Play("Rest");
    animator.Play("Unknown");
    Run(0.1f);
    EXPECT_EQ(sways, 0);
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, Animator::StringToHash("Rest")));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, "Rest", 1));
}

TEST(DateTimeTest, ReadsOnlyWhatIsATime) {
    const DateTime fallback = DateTimeExtension::FromUnixTime(7);
    // 2100 is no leap year, so this is the last second before 1 March.
    EXPECT_EQ(ToIso8601(DateTimeExtension::FromUnixTime("4107542399", fallback)), "2100-02-28T23:59:59Z");
    EXPECT_EQ(DateTimeExtension::ToUnixTime(fallback + std::chrono::milliseconds(999)), 7);
    // Texts that merely begin with digits must not be read up to the first wrong character. 2023
    // had no 29 February, and the last number is too large for 64 bits.
    for (const std::string text :
         {"", "1.5", "2023-02-29T00:00:00Z", "2024-01-01T00:00:00Z!", "99999999999999999999"}) {
        EXPECT_EQ(DateTimeExtension::FromUnixTime(text, fallback), fallback) << text;
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
    }
}

TEST_F(UtilityLibraryTest, TheStoreNamesKeepsAndErasesFiles) {
    StorageManager::Init(DataFolder() / "elsewhere");
    const StorageManager store;
    ASSERT_TRUE(store.Write("note1.txt", "one") && store.Write("deep/note.txt", "deep"));
    EXPECT_EQ(store.GetFullPath("note1.txt"), DataFolder() / "elsewhere/note1.txt");
    EXPECT_TRUE(store.IsStorageEmpty());
    // Two files under names of the test's own left the store counting as empty; after a file named
    // by GetNewFileName it no longer does.
    ASSERT_TRUE(store.Write(store.GetNewFileName("note", ".txt"), "two"));
    EXPECT_EQ(store.ReadNow("note2.txt", ""), "two");
    EXPECT_FALSE(store.IsStorageEmpty());

    store.EraseEverything();
    EXPECT_EQ(store.ReadNow("note1.txt", "default"), "default");
    // Erasing note2.txt does not free its number.
    EXPECT_EQ(store.GetNewFileName("note", ".txt"), "note3.txt");
    // EraseEverything has left the folder deep in place. Delete refuses it because it is no file.
    EXPECT_FALSE(store.Delete("deep") || store.DeleteDirectory("deep/note.txt"));
    EXPECT_TRUE(store.DeleteDirectory("deep"));
    EXPECT_FALSE(store.IsFileExist("deep/note.txt"));
}

TEST_F(UtilityLibraryTest, AReadOperationTriesTheStoreTheBuiltInFilesAndTheWeb) {
    const Path content = DataFolder() / "content";
    // own.txt is in the store and is also listed with the text of a.txt, so getting "own" shows
    // that the store comes first. b.txt is not in the catalogue and lies only among the streaming
    // files.
    ASSERT_TRUE(Files::Write(content / "catalogue.txt", "Storage/own a.txt text\nStorage/listed a.txt text") &&
                Files::Write(content / "a.txt", "listed") &&
                Files::Write(content / "streaming/Storage/b.txt", "internal") &&
                StorageManager().Write("own.txt", "own"));
    const Catalogue builtIn(content);
    server.Serve("/far.txt", "far");
    const std::pair<std::string, std::string> cases[] = {{"own.txt", "own"},
                                                         {"listed.json", "listed"},
                                                         {"b.txt", "internal"},
                                                         {server.Url("/far.txt"), "far"},
                                                         {server.Url("/none"), "default"},
                                                         {"none", "default"}};
    for (const auto& [file, expected] : cases) {
        std::string got;
        auto read = StorageManager().Read(file, "default");
        read.OnComplete([&](const std::string& data) { got = data; }).Start(Host());
        RunUntil([&] { return read.isComplete(); });
        EXPECT_EQ(got, expected) << file;
    }
}

}  // namespace
}  // namespace Quorlin
