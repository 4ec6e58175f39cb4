/*
 * Checks how long things live and when they run: routines, tweens, timers and event handlers tied
 * to a component, objects across scenes, and handles to things that are gone. Most tests attach a
 * Probe, which writes its life into a string, run frames by hand and compare that string with the
 * expected order. Others ask the engine how long it may rest, which shows whether anything still
 * needs a frame.
 */
#include "engine/core/template.h"
#include "engine/core/threads.h"
#include "engine/tween/tween.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using LifetimeTest = AppTest;

/// Notes its life in a journal, and can be told to do something in the middle of its routine.
class Probe : public Component {
public:
    // The journal is held by reference and written to even in OnDestroy, so it must outlive the
    // probe. Tests therefore destroy the probe's object before their string goes out of scope.
    explicit Probe(std::string& journal) : m_Journal(journal) {}

    // `between` may destroy this very probe. The second wait gives the routine a point at which it
    // must then end, so "resumed" shows that it wrongly went on.
    Routine Twice(std::function<void()> between) {
        co_await NextFrame();
        between();
        co_await NextFrame();
        m_Journal += "resumed ";
    }
    Routine Await(Routine inner) {
        co_await std::move(inner);
        m_Journal += "awaited ";
    }
    Routine Phases() {
        co_await EndOfFrame();
        m_Journal += "end ";
        co_await Seconds(0.5f);
        m_Journal += "later ";
    }

    std::string m_Label;

private:
    void Awake() override { m_Journal += "awake" + m_Label + " "; }
    void Start() override { m_Journal += "start "; }
    void OnDisable() override { m_Journal += "disable "; }
    void OnDestroy() override { m_Journal += "destroy "; }

    std::string& m_Journal;
};

TEST_F(LifetimeTest, DestroyingAnObjectFromInsideItsOwnWorkEndsThatWorkHarmlessly) {
    Event<> event;
    using Trigger = std::function<void(Probe&, std::function<void()>)>;
    const std::map<std::string, Trigger> triggers{
        {"routine", [](Probe& p, auto act) { p.StartRoutine(p.Twice(act)); }},
        {"awaited routine", [](Probe& p, auto act) { p.StartRoutine(p.Await(p.Twice(act))); }},
        {"tween", [](Probe& p, auto act) { tween::Progress(p, 1, [act](float) { act(); }).OnComplete(act); }},
        {"completion", [](Probe& p, auto act) { tween::Scale(p, p.Owner(), 2, 0.01f).OnComplete(act); }},
        {"delayed call", [](Probe& p, auto act) { CallRepeatedly(p, 0, 0, act); }},
        {"event", [&](Probe& p, auto act) { event.Subscribe(p, act); }},
    };
    Start();
    for (const auto& [name, trigger] : triggers) {
        for (const auto destroy : {&Object::Destroy, &Object::DestroyNow}) {
            std::string journal;
            const Handle<Object> object = World::Root().AddChild("Doomed");
            trigger(object->AddChild("Child").Add<Probe>(journal), [&] {
                journal += "act ";
                std::invoke(destroy, *object);
            });
            // Sixty frames make a second, so 70 run past the end of the one-second tween, whose
            // completion would act again if it were still alive. The event is raised in each frame
            // for the same reason.
            for (int frame = 0; frame < 70; ++frame) {
                Play().Frame();
                event.Raise();
            }
            // A single "act", with no "resumed" or "awaited", shows that nothing ran again after
            // the object was told to go. Destroy and DestroyNow must give the same journal.
            EXPECT_EQ(journal, "awake start act disable destroy ") << name;
            EXPECT_FALSE(object) << name;
        }
    }
}

TEST_F(LifetimeTest, ARoutineNeverResumesInsideAComponentThatHasGone) {
    Start();
    std::string journal, ignored;
    auto& caller = World::Root().AddChild("Caller").Add<Probe>(journal);
    auto& callee = World::Root().AddChild("Callee").Add<Probe>(ignored);
    // The caller runs a routine that belongs to the callee. The callee goes before the first wait
    // is over, so `between` must not be called, and the caller's routine ends too instead of going
    // on to "awaited".
    const Job job = caller.StartRoutine(caller.Await(callee.Twice([] { FAIL(); })));
    callee.Owner().DestroyNow();
    Play().Wait(0.1f);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(journal, "awake start ");
    caller.Owner().DestroyNow();
}

TEST_F(LifetimeTest, RoutinesWaitByTheClockAndEndWhenTheirObjectIsDeactivated) {
    Start();
    std::string journal;
    auto& probe = World::Root().AddChild("Probe").Add<Probe>(journal);
    probe.StartRoutine(probe.Phases());
    Play().Wait(0.5f);
    // The half second starts only at the end of the first frame, not when the routine is started,
    // so it is not yet over here and needs one more frame.
    EXPECT_EQ(journal, "awake start end ");
    Play().Frame();
    EXPECT_EQ(std::exchange(journal, ""), "awake start end later ");

    probe.StartRoutine(probe.Phases());
    // Switching off and straight on again, with no frame between, still ends the routine for good:
    // it is neither paused nor restarted, and Start does not run again.
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    Play().Wait(1);
    EXPECT_EQ(journal, "disable ");
    probe.Owner().DestroyNow();
}

TEST_F(LifetimeTest, AnIdleAppRestsUntilItsNextTimerButNotWhileSomethingMovesOrAFingerIsDown) {
    Start();
    Play().Wait(2);
    Engine& engine = Play().GetApp().GetEngine();
    constexpr float kLongest = 0.1f;
    std::string journal;
    Object& object = World::Root().AddChild("Probe");
    auto& probe = object.Add<Probe>(journal);
    const auto restFor = [&] { return engine.SecondsToRest(kLongest); };
    ASSERT_FLOAT_EQ(restFor(), kLongest) << "something keeps an empty screen awake";

    probe.StartRoutine(probe.Phases());
    Play().Frame();
    EXPECT_FLOAT_EQ(restFor(), kLongest) << "waiting half a second";
    Play().Wait(0.45f);
    // About 0.45 of the 0.5 seconds have passed. The nearest timer sets the rest, so the 0.03
    // second call added next shortens it further.
    EXPECT_NEAR(restFor(), 0.05f, 0.02f) << "the routine's time is near";

    const Job later = CallLater(probe, 0.03f, [] {});
    EXPECT_NEAR(restFor(), 0.03f, 0.001f);
    later.Stop();

    bool done = false;
    // The flag is a parameter and not a capture because the lambda is a temporary: its captures
    // would be gone when the routine resumes, while the reference still leads to `done`.
    probe.StartRoutine([](bool& flag) -> Routine { co_await Until([&flag] { return flag; }); }(done));
    Object& hidden = object.AddChild("Hidden");
    tween::Progress(hidden, 1, [](float) {}).Repeat();
    hidden.SetActive(false);
    // This also lets the last 0.05 seconds of Phases run out, so that its timer no longer shortens
    // the rest.
    Play().Wait(0.2f);
    EXPECT_FLOAT_EQ(restFor(), kLongest) << "a condition or a hidden tween";
    hidden.SetActive(true);
    EXPECT_EQ(restFor(), 0) << "a tween that shows";
    hidden.SetActive(false);

    Play().Down(0, {500, 500});
    EXPECT_EQ(restFor(), 0) << "a finger is down";
    Play().Up(0);
    Play().Frame();
    EXPECT_FLOAT_EQ(restFor(), kLongest);

    MainThreadDispatcher::Enqueue([] {});
    EXPECT_EQ(restFor(), 0) << "work handed over from another thread";
    Play().Frame();
    EXPECT_FLOAT_EQ(restFor(), kLongest);
    done = true;
    object.DestroyNow();
}

TEST_F(LifetimeTest, AmbientTweensShowTogetherAtTheAmbientRateAndTheFramesBetweenRest) {
    Start();
    Engine& engine = Play().GetApp().GetEngine();
    constexpr int kRate = 20;
    Application::Get().m_AmbientFrameRate = kRate;
    Object& object = World::Root().AddChild("Ambient");
    std::vector<float> slow, fast;
    int changedFrames = 0;
    const double start = Time::Now();
    tween::Progress(object, 3, [&](float t) { slow.push_back(t); }).SetEase(Ease::Linear).Repeat().Ambient();
    tween::Progress(object, 1.1f, [&](float t) { fast.push_back(t); }).SetEase(Ease::Linear).Yoyo().Ambient();
    // Slower ones, in one of two such frames: one in the first, the other in the second.
    std::array<std::vector<float>, 2> halves;
    for (int shift = 0; shift < 2; ++shift) {
        tween::Progress(object, 4, [&halves, shift](float t) { halves[shift].push_back(t); })
            .Repeat()
            .Ambient(2, shift);
    }
    bool rested = false;
    for (int frame = 0; frame < 60; ++frame) {
        const size_t before = slow.size(), firstBefore = halves[0].size(), secondBefore = halves[1].size();
        Play().Frame();
        changedFrames += slow.size() > before ? 1 : 0;
        EXPECT_EQ(slow.size(), fast.size()) << "both show in the same frames";
        const bool first = halves[0].size() > firstBefore, second = halves[1].size() > secondBefore;
        // All of them may show in the very first frame. After that the shifts 0 and 1 put the two
        // slow tweens in alternate ambient frames, giving each about 10 of the 20 in a second.
        EXPECT_FALSE(frame > 0 && first && second) << "after the first, the slower ones take turns";
        if (first || second) {
            EXPECT_GT(slow.size(), before) << "and show only in ambient frames";
        }
        const float rest = engine.SecondsToRest(0.1f);
        EXPECT_LE(rest, 1.0f / kRate + 1e-4f);
        rested = rested || rest > 0;
    }
    EXPECT_NEAR(changedFrames, kRate, 1) << "a second of frames";
    for (const auto& half : halves) EXPECT_NEAR(half.size(), kRate / 2, 1) << "half as often";
    EXPECT_TRUE(rested) << "the frames between ticks wait";
    // The value follows the clock and not the number of updates: after one second of a
    // three-second tween it is near 0.33, although only about 20 frames showed it.
    EXPECT_NEAR(slow.back(), (Time::Now() - start) / 3, 0.02f) << "still on time";

    Application::Get().m_AmbientFrameRate = 0;
    const size_t before = slow.size();
    Play().Frame();
    Play().Frame();
    EXPECT_EQ(slow.size(), before + 2) << "without an ambient rate it shows in every frame";
    EXPECT_EQ(engine.SecondsToRest(0.1f), 0);
    object.DestroyNow();
}

TEST_F(LifetimeTest, ATemplateIsWiredWithItsChangesBeforeItWakesAndOnlyKeptObjectsOutliveTheScene) {
    Start();
    std::string journal;
    const Template recipe("Probe", [&](Object& object) { object.Add<Probe>(journal).m_Label = "1"; });
    const Handle<Object> first = recipe.Instantiate();
    // The change is made through a copy, yet the next object made from `recipe` has it, so copies
    // share their changes. It is applied after the recipe's own function and before Awake, hence
    // "awake2".
    Template(recipe).Change("label", [](Object& object) { object.Get<Probe>()->m_Label = "2"; });
    const Handle<Object> kept = recipe.Instantiate();
    EXPECT_EQ(journal, "awake1 awake2 ");

    kept->KeepAcrossScenes();
    // The new scene drops `first`. Its handle must read as empty even if another object now
    // occupies the same slot.
    Build([](Scene& scene) { scene.Add("Takes the freed slot"); });
    EXPECT_FALSE(first);
    ASSERT_TRUE(kept);
    kept->DestroyNow();
}

TEST_F(LifetimeTest, ANewParentKeepsAnObjectsPlaceInTheWorld) {
    Start();
    Object& parent = World::Root().AddChild("Parent", Vec3{1, 2, 0});
    parent.Rotate(90);
    parent.m_Scale = {2, 2, 0};
    Object& child = World::Root().AddChild("Child", Vec3{1, 4, 0});
    child.SetParent(&parent);
    // The child is (0, 2) from the parent. Turning that back by 90 degrees gives (2, 0), and
    // halving it for the scale gives (1, 0). The parent's z scale of 0 must not spoil the local z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3{1, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(Apply(child.LocalToWorld(), Vec2{1, 0}), Vec2{2, 4}), 1e-5f);
}

/// Points at a needle that its scene must give it.
class Gauge : public Component {
public:
    Handle<Object> m_Needle, m_Dial;

private:
    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_Dial, m_Needle); }
    void Update() override { m_Needle->Rotate(1); }
};

TEST_F(LifetimeTest, AMissingPartStopsTheProgramNamingItsOwnerAndField) {
    // In this style the child process runs the test afresh instead of continuing from a fork,
    // which suits a program with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        bool fillNeedle;
        const char* message;
    } cases[]{
        {"never filled", false, "Gauge woke without m_Needle: the scene that builds it must fill them"},
        {"emptied later", true, "An empty handle to Object was used: its target is gone"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_DEATH(
            {
                Start();
                Build([&](Scene& scene) {
                    Gauge& gauge = scene.Add("Gauge").Add<Gauge>();
                    // The dial is filled in both cases, so the message can name only the needle.
                    // Without a needle the gauge fails on waking; with one, it fails in the first
                    // Update after the needle is destroyed.
                    gauge.m_Dial = gauge.Owner();
                    if (each.fillNeedle) gauge.m_Needle = scene.Add("Needle");
                });
                Play().Wait(0.1f);
                World::Find("Needle")->DestroyNow();
                Play().Wait(0.1f);
            },
            each.message);
    }
}

}  // namespace
}  // namespace Quorlin
