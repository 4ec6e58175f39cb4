/*
 * Keeps a disk cache of the feed and its pictures in step with the server, and builds the list of
 * apps from that cache alone. The start fetches a version text; if that fails, or matches the
 * stored version, a complete cache is used as it is. Otherwise the feed is downloaded, then its
 * pictures one by one, and any failure ends the routine. The version is stored last, so an
 * interrupted download is tried again in a later run.
 */
#include "plugin/crosspromo/moreapps_handler.h"

#include "common/singleton_component.h"
#include "engine/content/picture_decoder.h"
#include "engine/storage/file_worker.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "plugin/cache_name.h"

namespace Quorlin::ScrollableMoreapps {
namespace {

constexpr const char* kFeedName = "Quorlin_Android.json";

// A link that ends in "/img/fox.png" gives "MoreApps/fox.png". Links with the same last segment
// therefore share one file, whatever comes before it.
std::string CachePath(std::string_view link) { return MoreappsHandler::LocalPath + LastSegment(link); }

}  // namespace

// Members are initialised in the order of their declaration, so `m_Settings` has to stay declared
// ahead of the links that are built from it.
MoreappsHandler::MoreappsHandler(MoreAppsSettings settings)
    : m_Settings(std::move(settings)),
      m_VersionLink(JoinUrl(m_Settings.baseUrl, "versionInfo/Quorlin_Android.txt")),
      m_JsonLink(JoinUrl(m_Settings.baseUrl, fmt::format("Json/{}", kFeedName))),
      m_JsonLocaPath(CachePath(kFeedName)) {}

void MoreappsHandler::Awake() { KeepFirstCopy(Instance, *this); }

void MoreappsHandler::Start() {
    // A surplus copy must not run a second check, which would write to the same cache files.
    if (Instance.Get() != this) return;
    Log::Debug("{}", m_JsonLocaPath);
    StartRoutine(CheckMoreAppsVersion());
}

std::string MoreappsHandler::GetCurrentVersion() { return Preferences::GetString(MoreAppVersionPref); }

std::string MoreappsHandler::GetFileName(std::string_view link) { return LastSegment(link); }

Sprite MoreappsHandler::LoadSprite(const std::string& spriteName) {
    const auto file = StorageManager().GetFullPath(LocalPath + spriteName);
    // A missing path, a failed read and a failed decode all end as a null sprite.
    auto picture = file ? Bitmap::Decode(Files::ReadStored(*file, Limits::kMaxForeignPictureBytes).value_or(""),
                                         Limits::kMaxForeignSide)
                        : std::nullopt;
    return picture ? Picture::FromBitmap(spriteName, std::move(*picture)) : nullptr;
}

Routine MoreappsHandler::CheckMoreAppsVersion() {
    Log::Debug("versionRequest : {}", m_VersionLink);
    WebResponse version;
    co_await Fetch(m_VersionLink, version);
    Log::Debug("versionRequest.result : {}", version.ResultName());
    if (!version.Ok()) {
        UseCache();
        co_return;
    }

    m_LatestVersion = version.body;
    Log::Debug("Latest Version : {} :: Current Version : {}", m_LatestVersion, GetCurrentVersion());
    if (m_LatestVersion == GetCurrentVersion()) {
        // The version is current but the cache is incomplete or unreadable, so it is emptied and
        // fetched afresh. A changed version skips this step and goes straight to the download.
        if (UseCache()) co_return;
        StorageManager().EraseEverything();
    }
    co_await DownloadFiles();
}

Routine MoreappsHandler::DownloadFiles() {
    Log::Debug("JsonLink : {}", m_JsonLink);
    WebResponse response;
    co_await Fetch(m_JsonLink, response);
    Log::Debug("Download Files : {}", response.ResultName());
    if (!response.Ok()) co_return;

    MoreAppData data;
    // Parsing also checks the picture names, so this must come before anything is written to the
    // cache.
    if (!TryParseMoreAppsJson(response.body, data)) co_return Log::Debug("Json not found !");
    // The cache is written and synced on the file worker, one file after another, so that no frame waits for a disk.
    const std::string cache = StorageManager().ExternalLocation;
    // The feed goes to disk ahead of its pictures. If the download stops between them,
    // `CheckLocalFiles` rejects the cache for as long as a picture that the feed names is absent.
    const auto feedWritten = FileWorker::WriteLater(cache + m_JsonLocaPath, [feed = response.body] { return feed; });
    co_await FileWorker::Finished(feedWritten);
    if (!**feedWritten) co_return;

    for (const auto& entry : data.moreApps) {
        Log::Debug("Image Link : {}", GetFileName(entry.imageLink));
        co_await Fetch(entry.imageLink, response);
        if (!response.Ok()) co_return Log::Debug("{}", response.ResultName());
        // Decoded and scaled on another thread: a large picture would hold up the screen for seconds.
        const auto decoded = PictureDecoder::Decode(std::move(response.body), Limits::kMaxForeignSide,
                                                    [](Size) { return Size(Dimension, Dimension); });
        co_await Decoded(decoded);
        if (!decoded->picture) co_return Log::Debug("DataProcessingError");

        Log::Debug("Path : {}", CachePath(entry.imageLink));
        // The file keeps the name from the link but holds PNG data, even when that name ends in
        // ".jpg".
        const auto written = FileWorker::WriteLater(cache + CachePath(entry.imageLink),
                                                    [decoded] { return decoded->picture->EncodePng(); });
        co_await FileWorker::Finished(written);
        if (!**written) co_return;
    }
    if (UseCache()) Preferences::SetString(MoreAppVersionPref, m_LatestVersion);
}

// One unusable picture name rejects the whole feed. `data` may already hold the entries when the
// result is false, so callers must go by the result.
bool MoreappsHandler::TryParseMoreAppsJson(std::string text, MoreAppData& data) {
    try {
        data = MoreAppData::Parse(std::move(text));
        Log::Debug("More App Data Count: {}", data.moreApps.size());
        for (const auto& entry : data.moreApps) RequireCacheName(entry.imageLink, kFeedName);
        return !data.moreApps.empty();
    } catch (const BadData& error) {
        Log::Debug("Exception caught: {}", error.what());
        return false;
    }
}

bool MoreappsHandler::ReadCachedFeed(MoreAppData& data) const {
    const StorageManager storage;
    return storage.IsFileExist(m_JsonLocaPath) && TryParseMoreAppsJson(storage.ReadNow(m_JsonLocaPath, ""), data);
}

bool MoreappsHandler::CheckLocalFiles() const {
    MoreAppData data;
    // `all_of` would accept an empty list, but an empty feed has already failed in
    // `ReadCachedFeed`.
    return ReadCachedFeed(data) && std::ranges::all_of(data.moreApps, [](const auto& entry) {
               return StorageManager().IsFileExist(CachePath(entry.imageLink));
           });
}

bool MoreappsHandler::UseCache() {
    if (CheckLocalFiles()) GenerateMoreApps();
    return CanShowMoreApps;
}

void MoreappsHandler::GenerateMoreApps() {
    MoreAppData data;
    CanShowMoreApps = ReadCachedFeed(data);
    m_MoreApps.clear();
    // Only the picture's name and the store link are carried over; `AppleAppId` stays 0 and
    // `CampaignParameter` empty.
    for (const auto& entry : data.moreApps) m_MoreApps.push_back({GetFileName(entry.imageLink), entry.storeLink});
}

}  // namespace Quorlin::ScrollableMoreapps
