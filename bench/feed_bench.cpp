#include "bench.h"
#include "engine/content/picture_decoder.h"
#include "engine/storage/file_worker.h"
#include "platform/web.h"
#include "plugin/crosspromo/moreapps_handler.h"
#include "support/loopback_server.h"

namespace Quorlin {
namespace {

constexpr int kPictures = 3, kSide = 4096;
const std::string kVersion = "/versionInfo/Quorlin_Android.txt";

/// The feed's server, which holds back its answer to the version until the case asks it to answer.
LoopbackServer& Server() {
    static LoopbackServer server;
    return server;
}

std::string FeedSettings() {
    Server().Stall(kVersion);
    return fmt::format("more_apps.base_url = '{}'\n", Server().Url());
}

/// Frames at the app's own pace while `going` holds, and at least `frames` of them: the longest, and how many.
std::pair<double, int> LongestFrame(Player& player, int frames, const std::function<bool()>& going) {
    double longest = 0;
    int frame = 0;
    for (; frame < frames || going(); ++frame) {
        longest = std::max(longest, player.Frame());
        std::this_thread::sleep_for(std::chrono::duration<float>(Player::kFrameSeconds));
    }
    return {longest, frame};
}

/// Home while the pictures of its feed land, against home while nothing happens.
const bench::Case kFeedPictures(
    "FeedPictures",
    [](bench::Run& run) {
        constexpr int kLeastFrames = 120;
        Player& player = run.player;
        player.Wait(2);

        std::string entries;
        for (int i = 0; i < kPictures; ++i) {
            const std::string name = fmt::format("/picture{}.png", i);
            Bitmap picture({kSide, kSide}, Color::Hue(static_cast<float>(i) / kPictures).ToRgba());
            Server().Serve(name, picture.EncodePng());
            entries += fmt::format(R"({}{{"imageLink": "{}", "storeLink": "https://example.org/{}"}})",
                                   i == 0 ? "" : ",", Server().Url(name), i);
        }
        Server().Serve("/Json/Quorlin_Android.json", R"({"moreApps": [)" + entries + "]}");
        Server().Serve(kVersion, "1");
        const auto [landing, frames] = LongestFrame(player, 0, [] {
            return !MoreappsHandler::Instance->CanShowMoreApps || Web::Get().InFlight() > 0 ||
                   PictureDecoder::InFlight() > 0 || FileWorker::IsBusy();
        });
        // As many frames again, once all is in: the longest of more frames is longer by chance alone.
        const double quiet = LongestFrame(player, std::max(frames, kLeastFrames), [] { return false; }).first;
        run.Report(fmt::format("the longest frame of home while three pictures of {} px land / of a quiet home", kSide),
                   landing, quiet, 1.5);
    },
    {.settings = FeedSettings, .firstScene = AppData::Homescreen});

}  // namespace
}  // namespace Quorlin
