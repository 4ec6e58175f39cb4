/*
 * Steps the engine frame by frame without drawing, with the plugin's services pointed at a server
 * inside the test process. Restart builds the runtime and loads a scene; running, waiting and
 * tapping need that runtime, because they step its engine or search its world. The waits share
 * RunUntil, which runs frames until a condition holds. The destructor ends the runtime and then
 * reports the log lines that no test took as failures.
 */
#include "support/plugin_fixture.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/storage/file_worker.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/online_services.h"
#include "platform/desktop/window.h"
#include "platform/links.h"
#include "plugin/services.h"

namespace Quorlin {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

Object& Shown(std::string_view name) {
    Object* object = World::Find(name);
    if (!object) throw std::runtime_error(fmt::format("\"{}\" does not show", name));
    return *object;
}

}  // namespace

struct PluginTest::Runtime : Trackable {
    explicit Runtime(const Path& data) : engine({window.PixelSize(), data, Folders::Content(), Folders::FontFile()}) {
        engine.m_Draws = false;
    }
    ~Runtime() override { engine.Shutdown(); }

    // Members are built in this order, so the window must stand before the engine, whose settings
    // ask for its pixel size.
    Window window{{540, 960}, Window::Mode::OffScreen, kBlack};
    Engine engine;
    Links links;
    Network network;
    DesktopOnlineServices online;
};

PluginTest::PluginTest() = default;

PluginTest::~PluginTest() {
    // Ended by hand before the problems are read, so that what the shutdown logs counts too.
    m_Runtime.reset();
    for (const std::string& problem : Problems()) ADD_FAILURE() << "Unexpected in the log: " << problem;
}

void PluginTest::Restart() {
    // The old runtime goes first; the assignment alone would build the new one while the old still
    // lived.
    m_Runtime.reset();
    m_Runtime = std::make_unique<Runtime>(DataFolder());
    Links::Get().m_Opening.Subscribe(*m_Runtime, [this](const std::string& link) { openedLinks.push_back(link); });

    PluginSettings settings;
    settings.moreApps.baseUrl = settings.config.SERVER_URL = server.Url();
    settings.config.xmlBaseUrl = server.Url("/xml/");
    settings.config.linkMarker = "marker.";
    settings.config.probeUrls = {server.Url("/probe1"), server.Url("/probe2"), server.Url("/probe3")};
    for (const char* name : {"First", "Second"}) {
        // The settings are captured by value, since the builders stay registered after this
        // function's local is gone.
        Scenes::Register(name, [settings](Scene& scene) {
            Canvas::Create("Canvas").Add<Panel>(ShapeStyle{.fill = theme::kNightTop});
            AddPluginServices(scene, settings);
        });
    }
    Scenes::Load("Second");
    Run(kFrameSeconds);
}

void PluginTest::Run(float seconds) {
    // Rounds to whole frames: 1.1 s gives 66, and less than half a frame gives none.
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        m_Runtime->engine.RunFrame(kFrameSeconds);
}

void PluginTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int kPatienceFrames = 30'000;
    // The condition is tested before the first frame, so one that already holds costs nothing. The
    // sleeps make 30,000 frames last at least 30 s.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kPatienceFrames) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Run(kFrameSeconds);
    }
}

void PluginTest::RunUntilShown(std::string_view name) {
    RunUntil([name] { return World::Find(name) != nullptr; });
}

void PluginTest::Settle() {
    constexpr int kQuietFrames = 4;
    int quiet = 0;
    RunUntil([&] {
        const bool busy = Web::Get().InFlight() > 0 || PictureDecoder::InFlight() > 0 || FileWorker::IsBusy();
        // Ends at the fifth quiet look in a row, with four frames run in between; a busy look
        // starts the count again.
        return (quiet = busy ? 0 : quiet + 1) > kQuietFrames;
    });
}

void PluginTest::Tap(std::string_view name) {
    Input::Get().ReportTouch(0, TouchPhase::Began, Shown(name).ScreenRect().Center());
    Input::Get().ReportTouch(0, TouchPhase::Ended);
    Run(2 * kFrameSeconds);
}

void PluginTest::PassGate() {
    Run(kFrameSeconds);
    // The first and third words are the factors: "7 x 8" gives 56, typed by tapping the objects
    // named "5" and "6".
    const auto words = Split(TextOf("Question"), ' ');
    for (const char digit : std::to_string(std::stoi(words.at(0)) * std::stoi(words.at(2)))) Tap({&digit, 1});
    Run(1.1f);
}

void PluginTest::Shot(const std::string& name) {
    const char* folder = std::getenv("QUORLIN_SHOTS");
    if (!folder) return;
    const Bitmap shot = Renderer::CaptureScreen(Renderer::Get().ScreenSize());
    EXPECT_TRUE(Files::Write(Path(folder) / (name + ".png"), shot.EncodePng()));
}

std::string PluginTest::TextOf(std::string_view name) { return Shown(name).GetInChildren<Label>()->m_Text; }

std::set<Path> PluginTest::AllFiles() const {
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
        if (!entry.is_directory()) files.insert(entry.path());
    }
    return files;
}

}  // namespace Quorlin
