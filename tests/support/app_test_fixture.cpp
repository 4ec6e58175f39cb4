/*
 * Runs the app for a test and reads results back as objects, script output or pixels. The fixture
 * owns at most one player, which `Play` starts when first needed, and the destructor turns
 * leftover log problems into failures.
 */
#include "support/app_test_fixture.h"

#include <sstream>

#include "engine/core/text.h"

namespace Quorlin {

AppTest::~AppTest() {
    // Ends the app before the log is read, so that problems logged during shutdown count too.
    m_Player.reset();
    for (const std::string& problem : Problems()) ADD_FAILURE() << "Unexpected in the log: " << problem;
}

Player& AppTest::Start(const std::string& firstScene) {
    // Ends the old run before the new one begins. Assignment alone would start the second app
    // while the first still lived.
    m_Player.reset();
    m_Player = StartApp(m_WindowSize, false, firstScene);
    return *m_Player;
}

std::string AppTest::Script(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    Play().RunScript(in, out);
    return out.str();
}

void AppTest::Build(Scenes::Builder build) {
    // Comes first because it may have to start the app, which would load a scene of its own.
    Player& player = Play();
    Scenes::Register("Test", std::move(build));
    Scenes::Load("Test");
    player.Frame();
}

std::vector<Path> AppTest::FilesIn(const Path& folder) {
    std::error_code missing;
    // With the error code, a missing folder yields an empty list instead of an exception.
    // Directory order is unspecified, hence the sort.
    std::vector<Path> files(std::filesystem::directory_iterator(folder, missing), {});
    std::ranges::sort(files);
    return files;
}

Object& AppTest::Named(std::string_view name) {
    Object* object = World::Find(name);
    if (!object) throw std::runtime_error(fmt::format("there is no active object \"{}\"", name));
    return *object;
}

Rgba AppTest::PixelAt(const Bitmap& shot, Vec2 position) {
    // Screen positions grow upwards and bitmap rows downwards. On a 1080 by 1920 screen with a 540
    // by 960 shot, (540, 1824) flips to (540, 96) and scales to pixel (270, 48).
    const Vec2 pixel =
        Vec2{position.x, Screen::Height() - position.y} * (Vec2(shot.Dimensions()) / Screen::Bounds().max);
    // Position y = 0 flips to the full height, one row past the last, so it has to be clamped.
    const Size inside = glm::clamp(Size(pixel), Size(0), shot.Dimensions() - 1);
    return shot.At(inside.x, inside.y);
}

int AppTest::BrightnessNear(const Bitmap& shot, Vec2 position, int radius) {
    int brightest = 0;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const Rgba pixel = PixelAt(shot, position + Vec2(x, y));
            brightest = std::max<int>(brightest, std::max({pixel.r, pixel.g, pixel.b}));
        }
    }
    return brightest;
}

int AppTest::Difference(const Bitmap& a, const Bitmap& b) {
    // Shots of different sizes count as entirely different, 255 being the most that two bytes can
    // differ.
    if (a.Dimensions() != b.Dimensions()) return 255;
    const auto first = std::as_bytes(a.Pixels());
    const std::byte* second = std::as_bytes(b.Pixels()).data();
    int largest = 0;
    for (const std::byte *byte = first.data(), *end = byte + first.size(); byte != end; ++byte, ++second) {
        if (*byte != *second)
            largest = std::max(largest, std::abs(static_cast<int>(*byte) - static_cast<int>(*second)));
    }
    return largest;
}

}  // namespace Quorlin
