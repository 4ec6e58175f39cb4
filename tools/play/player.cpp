/*
 * Steps the app frame by frame and plays its user: it finds objects by name, checks whether a
 * touch would reach them, reports touches, and takes pictures, object trees and timings. Waiting
 * and input go through Frame, which advances a fixed time step, notes the current scene and
 * records how long the frame took. Wait and WaitFor therefore count frames, not real seconds. Idle
 * differs: it lets the app run by the real clock to measure its load.
 */
#include "play/player.h"

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "engine/content/picture_decoder.h"
#include "engine/core/item_list.h"
#include "engine/core/text.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/storage/file_worker.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {
namespace {

// Writes one line for each active object, its path and, for a label, a tab and the text:
// "Panel/Title", then "Hello". An inactive object leaves out its whole branch. Line breaks in a
// text become spaces, to keep one line to an object.
void AppendTree(const Object& parent, const std::string& path, std::string& tree) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto* label = child->Get<Label>();
        tree += path + child->m_Name + (label ? "\t" + ReplaceAll(label->m_Text, "\n", " ") : "") + "\n";
        AppendTree(*child, path + child->m_Name + "/", tree);
    }
}

// Looks for a group that lets touches through, on the object itself or anywhere above it; the
// climb ends at the missing parent of the root.
bool IsFadedOut(const Object* object) {
    const auto* group = object ? object->Get<CanvasGroup>() : nullptr;
    return object && ((group && !group->m_BlocksRaycasts) || IsFadedOut(object->Parent()));
}

}  // namespace

double Player::Frame() {
    // On the virtual clock the worker's saves and loads take no time, so that a scripted run repeats exactly.
    constexpr double kMostSecondsForFiles = 60;
    if (!FileWorker::WaitUntilIdle(kMostSecondsForFiles)) throw std::runtime_error("a save or load never ended");
    const auto start = std::chrono::steady_clock::now();
    if (m_App.GetEngine().RunFrame(kFrameSeconds)) {
        // Waits for the graphics commands to end, so that the measured time includes the drawing.
        gl::Finish();
        if (m_InWindow) m_App.Present();
    }
    m_Visited.insert(Scenes::CurrentName());
    return m_FrameTimes.emplace_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Player::Wait(float seconds) {
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Player::WaitFor(const std::function<bool()>& condition, std::string_view what, float patience) {
    for (int frames = 0; !condition(); ++frames) {
        // Patience is counted in the app's time. The condition is tested first, so even a patience
        // of 0 passes if it already holds.
        if (static_cast<float>(frames) * kFrameSeconds >= patience)
            throw std::runtime_error(
                fmt::format("waited {:g} s for {}; the scene is {}", patience, what, Scenes::CurrentName()));
        Frame();
    }
}

void Player::Until(const std::string& scene, float patience) {
    WaitFor(
        [&] {
            // The name alone is not enough: another load may be pending, or the transition may
            // still be running.
            return Scenes::CurrentName() == scene && !Scenes::IsLoadPending() &&
                   SceneTransitionManager::Instance->IsIdle();
        },
        scene, patience);
}

void Player::Settle() {
    // What another thread finished reaches its routine a frame or two later.
    constexpr int kQuietFrames = 3;
    for (int quiet = 0; quiet < kQuietFrames;) {
        Frame();
        const bool busy = Web::Get().InFlight() > 0 || PictureDecoder::InFlight() > 0 || FileWorker::IsBusy();
        quiet = busy ? 0 : quiet + 1;
        // Frames run faster than real time, so other threads need this pause to get their work
        // done.
        if (busy) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    }
}

void Player::Open(const std::string& scene, float patience) {
    if (!Scenes::Exists(scene)) throw std::runtime_error("there is no such scene");
    // The manager is still missing early in the app's start. The name was checked before, so a
    // wrong one fails without this wait.
    WaitFor([] { return static_cast<bool>(SceneTransitionManager::Instance); }, "the first scene");
    SceneTransitionManager::Instance->GoToScene(scene, false);
    Until(scene, patience);
}

Vec2 Player::ScreenPositionOf(const Object& object) {
    if (object.IsUi()) return object.ScreenRect().Center();
    const auto* collider = object.Get<Collider2D>();
    // A collider's centre is preferred to the object's position, which may lie elsewhere. Without
    // a camera the answer is (0, 0).
    return Camera::HasMain()
               ? Vec2(Camera::Main().WorldToScreen(collider ? Vec3(collider->Bounds().Center(), 0) : object.Position()))
               : Vec2(0);
}

// Gives the first reason why a touch at the object's position would miss it, or nothing if it
// would arrive.
std::optional<std::string> Player::ObstacleTo(const Object& object) {
    const Vec2 position = ScreenPositionOf(object);
    if (!object.IsActive() || IsFadedOut(&object) || !Screen::Bounds().Contains(position)) return "hidden";
    const auto* button = object.Get<Button>();
    if (!EventSystem::Current().IsRunning() || (button && !(button->IsRunning() && button->m_Interactable)))
        return "disabled";
    const auto hits = EventSystem::Raycast(position);
    // A hit on a descendant counts too, such as the label on a button.
    const auto isOwn = [&](const Object* hit) { return hit->IsWithin(object); };
    if (std::ranges::none_of(hits, isOwn)) return "not touchable";
    // The check before has shown that there is at least one hit, so the front exists.
    if (!isOwn(hits.front())) return "covered by " + hits.front()->m_Name;
    return std::nullopt;
}

void Player::ScrollTo(const Object& object) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        // Goes on to the root after the first list, since lists may be nested.
        if (auto* list = above->Get<ItemList>()) list->Reveal(object);
    }
}

void Player::Tap(std::string_view name) {
    std::vector<Handle<Object>> namesakes;
    World::Root().Walk([&](Object& object) {
        if (object.m_Name == name) namesakes.emplace_back(object);
    });
    std::string obstacle = "missing";
    for (const auto& object : namesakes) {
        // A list may hide the items that it does not show.
        if (const Object* parent = object->Parent(); !parent || parent->IsActive()) ScrollTo(*object);
        const auto reason = ObstacleTo(*object);
        if (!reason) return TapAt(ScreenPositionOf(*object));
        // Several objects may share the name. The reason of an active one replaces an earlier
        // reason; that of an inactive one replaces only "missing".
        if (obstacle == "missing" || object->IsActive()) obstacle = *reason;
    }
    throw std::runtime_error(fmt::format("\"{}\" is {}", name, obstacle));
}

void Player::TapAt(Vec2 position) {
    Down(0, position);
    Up(0);
}

void Player::Report(int finger, TouchPhase phase, std::optional<Vec2> position) {
    Input::Get().ReportTouch(finger, phase, position);
    Frame();
}

void Player::Back() {
    Input::Get().ReportBack();
    Frame();
}

void Player::DrawStroke(const std::vector<Vec2>& points) {
    // There must be at least one point, as the first is where the finger goes down.
    Down(0, points.front());
    for (const Vec2 point : std::span(points).subspan(1)) Move(0, point);
    Up(0);
}

Bitmap Player::Shot() const { return Renderer::CaptureScreen(Renderer::Get().ScreenSize()); }

std::string Player::Tree() const {
    std::string tree = "scene " + Scenes::CurrentName() + "\n";
    AppendTree(World::Root(), "", tree);
    return tree;
}

std::string Player::Idle(float seconds) {
    const auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto toSeconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
        // User and system time of the whole process, so several busy threads can bring the result
        // above 100 percent.
        return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    const double before = cpuSeconds();
    const int64_t firstFrame = Time::FrameCount();
    m_App.RunFrames([&] { return std::chrono::steady_clock::now() >= end; });
    // These frames do not pass through Frame, so the scene is noted here.
    m_Visited.insert(Scenes::CurrentName());
    return fmt::format("frames={} cpu_percent={:.2f}", Time::FrameCount() - firstFrame,
                       (cpuSeconds() - before) / seconds * 100);
}

std::string Player::TakeStats() {
    auto times = TakeFrameTimes();
    std::ranges::sort(times);
    // With an even count the median is the upper of the two middle times: of four, the third
    // smallest. Without frames both times are 0.
    return fmt::format("frames={} median_ms={:.3f} worst_ms={:.3f}", times.size(),
                       times.empty() ? 0 : times[times.size() / 2], times.empty() ? 0 : times.back());
}

}  // namespace Quorlin
