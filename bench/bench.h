#pragma once

#include "drawing/page_file.h"
#include "support/sandbox.h"

/// Speed is shown as ratios within one run, on the real scenes at 1080 x 1920.
namespace Quorlin::bench {

class Run {
public:
    explicit Run(Player& app) : player(app) {}

    /// The median milliseconds of `frames` frames, calling `before` with its number ahead of each. Frames in which
    /// nothing changes are drawn all the same, so that they cannot flatter the figure.
    double MedianFrame(int frames, const std::function<void(int)>& before = {});
    /// The same, but drawn only when something changed, as the app itself does.
    double IdleFrame(int frames);
    /// The median frame of a finger going round the middle of the screen, `degrees` a frame, and then lifted.
    double CircleFrame(int frames, float degrees);
    /// Milliseconds to clear the screen and copy one full-screen texture to it.
    double Floor();
    /// Adds a line to the table that is printed at the end.
    void Report(const std::string& measure, double milliseconds, double against, double limit);
    /// Times `measure` and the floor by turns, `kRounds` times, and reports the median of each against the other, so
    /// that the floor's own noise moves no ratio.
    void ReportAgainstFloor(const std::string& measure, const std::function<double()>& time, double limit);

    static constexpr int kRounds = 5;
    /// Freshly started, in an empty scene and a sandbox of its own.
    Player& player;
};

/// How a case's app starts: the text of its settings file, and its first scene (empty for an empty scene).
struct Start {
    std::string (*settings)() = nullptr;
    const char* firstScene = "";
};

/// `const bench::Case kCase("Name", [](bench::Run& run) { ... });`
struct Case {
    Case(const char* name, void (*measure)(Run&), Start start = Start());
};

double Median(std::vector<double> times);
/// `trails` copies of each of `groups` curling strokes all over the page, in all colours, at the pace of a finger.
SceneData CurlingPage(int groups, int points, int trails = 8);

}  // namespace Quorlin::bench
