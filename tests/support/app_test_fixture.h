#pragma once

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace Quorlin {

/// For tests of the running app, in a sandbox of their own. A warning or error in the log fails the test unless it was
/// taken with `TookProblem`. Frames are only drawn for shots.
class AppTest : public testing::Test, public Sandbox, public LogWatch {
protected:
    ~AppTest() override;

    /// Starts the app, ending an earlier run but keeping its files: in an empty scene, or in `firstScene`.
    Player& Start(const std::string& firstScene = "");
    /// The running app; it is started on first use.
    Player& Play() { return m_Player ? *m_Player : Start(); }
    /// Runs commands of the scripted driver, and returns what they print.
    std::string Script(const std::string& script);
    /// Loads a scene of the test's own, and runs its first frame.
    void Build(Scenes::Builder build);

    /// For the next `Start`.
    void UseSettings(std::string_view toml) const { WriteFile(SettingsPath(), toml); }
    static void WriteFile(const Path& file, std::string_view bytes) { ASSERT_TRUE(Files::Write(file, bytes)); }
    static std::vector<Path> FilesIn(const Path& folder);

    /// The first active object of that name, and the first component of that type; both throw when there is none.
    static Object& Named(std::string_view name);
    template <class T>
    static T& The() {
        T* component = World::FindComponent<T>();
        if (!component) throw std::runtime_error("the scene has no such component");
        return *component;
    }

    /// A shot's pixel at a position of the logical screen, and the brightest channel within `radius` of one.
    static Rgba PixelAt(const Bitmap& shot, Vec2 position);
    static int BrightnessNear(const Bitmap& shot, Vec2 position, int radius = 2);
    /// The largest difference in any channel of any pixel.
    static int Difference(const Bitmap& a, const Bitmap& b);

    Size m_WindowSize{540, 960};

private:
    std::unique_ptr<Player> m_Player;
};

}  // namespace Quorlin
