/*
 * Advertises other apps through a thumb button that opens a web page and a strip of icons at the
 * bottom. Both draw on one feed, which the thumb's routine reads from the cache or downloads; the
 * strip's routine only waits for it. The routines suspend during downloads, decoding and file
 * writes, so they test the canvas and the scene again before adding anything. Links that lead out
 * of the app first pass a parental question. The web view puts its links to Redirector on a thread
 * of its own, and what concerns the thumb is queued for the main thread.
 */
#include "plugin/more_apps_thumb.h"

#include "engine/content/picture_decoder.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/threads.h"
#include "engine/storage/file_worker.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/links.h"
#include "platform/network.h"
#include "plugin/more_apps_strip.h"
#include "plugin/plugin_manager.h"
#include "plugin/utilities.h"

namespace Quorlin::VantorPlugin::MoreApps {
namespace {

constexpr const char* kVersionKey = "version";
/// The longest sides that the thumb's and the strip's pictures are kept at: the thumb is shown at most about a fifth of
/// the screen's height, and a strip icon smaller still.
constexpr int kThumbSide = 512, kIconSide = 256;

/// A picture of the feed's, decoded and shrunk to fit within `side` on another thread.
std::shared_ptr<const PictureDecoder::Result> DecodeForeign(std::string bytes, int side) {
    return PictureDecoder::Decode(std::move(bytes), Limits::kMaxForeignSide,
                                  [side](Size size) { return FitWithin(size, side); });
}

// The manager must exist before a MoreAppsThumb is constructed, since the constructor already
// reads its Config through here.
PluginManager& Host() { return *PluginManager::Instance; }

int CurrentBuildIndex() { return Scenes::BuildIndexOf(Scenes::CurrentName()); }

// Matches the exact lower-case names only. For anything else DisplayThumb keeps the corner that
// the button already has.
std::optional<Vec2> CornerNamed(std::string_view align) {
    if (align == "topleft") return Anchor::kTopLeft;
    if (align == "topright") return Anchor::kTopRight;
    if (align == "bottomleft") return Anchor::kBottomLeft;
    if (align == "bottomright") return Anchor::kBottomRight;
    return std::nullopt;
}

/// Opens `url` if a grown-up answers. `afterwards` runs whatever the answer.
void OpenBehindGate(const std::string& url, const std::function<void()>& afterwards) {
    const int first = Random::Range(1, 5);
    const int second = Random::Range(1, 9);
    // The answer comes after this function may have returned, so the callback holds copies of the
    // link and of `afterwards`, which may be empty.
    Host().UI.showParentalDialog(first, second, [url, afterwards](bool passed) {
        if (passed) Links::Open(url);
        if (afterwards) afterwards();
    });
}

}  // namespace

/// All that the web view's thread touches. The web view shares it, since it may still ask once the thumb is gone.
class MoreAppsThumb::Redirector {
public:
    Redirector(MoreAppsThumb& thumb, std::string marker) : m_Thumb(thumb), m_Marker(std::move(marker)) {}

    // Called while showing the page, as Decide may be reading the address on the other thread;
    // hence the lock.
    void SetPage(std::string url) {
        const std::lock_guard lock(m_Mutex);
        webviewPageUrl = std::move(url);
    }

    /// Only the page itself is followed. Any other link closes the web view, and unless it is the page's own way
    /// back, leads out of the app.
    std::optional<std::string> Decide(const std::string& url) {
        // The lock lasts for this `if` statement only, so the web view is closed and the link
        // queued without holding it.
        if (const std::lock_guard lock(m_Mutex); url == webviewPageUrl) return url;
        // First, so that it cannot overtake the main thread's showing the page again.
        WebView::AndroidWV::closeWebView();
        if (!Contains(url, "back")) {
            const std::string targetUrl = m_Marker.empty() ? url : ReplaceAll(url, m_Marker, "");
            // The thumb may be destroyed before the queued call runs, so the handle is tested
            // there, on the main thread, and not here.
            MainThreadDispatcher::Enqueue([thumb = m_Thumb, targetUrl] {
                if (thumb) thumb->FollowOutsideLink(targetUrl);
            });
        }
        return std::nullopt;
    }

private:
    const Handle<MoreAppsThumb> m_Thumb;
    const std::string m_Marker;
    std::mutex m_Mutex;
    std::string webviewPageUrl;
};

MoreAppsThumb::MoreAppsThumb()
    : localMoreAppsPath(Application::DataFolder() / "MoreApps"),
      m_Redirector(std::make_shared<Redirector>(*this, Host().Config.linkMarker)) {
    Files::CreateFolder(localMoreAppsPath);
}

void MoreAppsThumb::DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex) {
    ChooseCanvas(tempCanvas);
    buildIndex = sceneBuildIndex;
    Utilities::StartCoroutine(DownloadAndDisplayThumb());
}

void MoreAppsThumb::DisplayMoreAppsThumbBottom(Canvas* tempCanvas) {
    ChooseCanvas(tempCanvas);
    Utilities::StartCoroutine(DownloadAndDisplayThumbBottom());
}

// A canvas passed in wins, then the one chosen earlier, and only without either is one fetched.
// Thumb and strip share the choice, so a call for one also redirects the other if it is still
// loading.
void MoreAppsThumb::ChooseCanvas(Canvas* tempCanvas) {
    if (!tempCanvas && !canvas) tempCanvas = PluginManager::FetchCanvas();
    if (tempCanvas) canvas = tempCanvas->Owner();
}

// Creates the directory when it is missing, so even a plain query can change the disk.
bool MoreAppsThumb::IsFilePresent(const std::string& fileToSearch, const Path& directory) {
    Files::CreateFolder(directory);
    return std::ranges::count(Files::FilesIn(directory), directory / fileToSearch) > 0;
}

// The feed

Routine MoreAppsThumb::DownloadData() {
    // Stays false when the version cannot be fetched, which keeps the cache in use while offline.
    bool versionIncreased = false;
    co_await IsVersionIncreased(versionIncreased);
    // Has to come before DownloadXmlData, which would otherwise accept the old cached feed. The
    // strip's icons lie in a folder here too and go with it.
    if (versionIncreased) std::ranges::for_each(Files::FoldersIn(localMoreAppsPath), Files::RemoveFolder);
    co_await DownloadXmlData();
}

Routine MoreAppsThumb::IsVersionIncreased(bool& versionIncreased) {
    WebResponse response;
    co_await Fetch(Host().Config.VERSION_URL(), response);
    if (!response.Ok()) co_return Log::Debug("Error");

    const std::string stored = Preferences::GetString(kVersionKey, "0.0");
    Log::Debug("versionInfo = {} currentVersion = {}", response.body, stored);
    // Any difference counts, not just a higher number: "1.9" after a stored "2.0" also clears the
    // cache.
    versionIncreased = response.body != stored;
    if (!versionIncreased) co_return;
    Log::Debug("version not matched - download xml");
    Preferences::SetString(kVersionKey, response.body);
    Preferences::Get().Flush();
}

Routine MoreAppsThumb::DownloadXmlData() {
    const Path file = localMoreAppsPath / "XmlForThumbs" / ThumbFeed::kFileName;
    // A cached file that does not parse leaves m_Feed empty, and the download below replaces it.
    if (const auto cached = Files::ReadStored(file, Limits::kMaxFeedBytes)) m_Feed = ThumbFeed::Parse(*cached);
    if (m_Feed) co_return;

    WebResponse response;
    co_await Fetch(Host().Config.XML_URL(), response);
    if (!response.Ok()) co_return Log::Debug("Error");
    m_Feed = ThumbFeed::Parse(response.body);
    if (!m_Feed) co_return;
    // Written only after it has parsed, so an unusable response is never cached. m_Feed is already
    // set by now, so a failed write costs no more than another download.
    const auto written = FileWorker::WriteLater(file, [feed = response.body] { return feed; });
    co_await FileWorker::Finished(written);
    if (!**written) Log::Debug("The feed will be downloaded again next time");
}

// The thumb

Routine MoreAppsThumb::DownloadAndDisplayThumb() {
    // The step is kept, so that later calls wait for the same download instead of starting a
    // second one.
    if (!m_FeedStep) {
        Log::Debug("readyToDisplay = False");
        m_FeedStep = Utilities::StartCoroutine(DownloadData());
    }
    co_await *m_FeedStep;
    const XmlContent* entry = m_Feed ? m_Feed->GetXmlContent() : nullptr;
    if (!entry) co_return;

    WebResponse response;
    co_await Fetch(entry->buttonDownloadLink, response);
    // A failed download is decoded as empty bytes, so that it and an unusable picture both end in
    // the one test of `picture`.
    const auto decoded = DecodeForeign(response.Ok() ? std::move(response.body) : "", kThumbSide);
    co_await Decoded(decoded);
    if (decoded->picture) {
        buttonThumbSprite = Picture::FromBitmap("MoreApps", *decoded->picture);
    } else {
        Log::Debug("error = {}", response.Ok() ? "not a usable picture" : response.error);
    }
    // The player may have changed scenes during the waits. The sprite has been kept by then, but
    // no button is added.
    if (!canvas || CurrentBuildIndex() != buildIndex) co_return;

    // Button and subscription are made together and only once, so showing the thumb again does not
    // add a second reaction to webViewClosed.
    if (!moreAppButton) {
        moreAppButton = canvas->AddChild("MoreApps", Anchors());
        moreAppButton->Add<Image>().m_RaycastTarget = true;
        moreAppButton->Add<Button>().m_OnClick.Subscribe(*this, &MoreAppsThumb::OpenWebView);
        Host().webViewClosed.Subscribe(*moreAppButton, [this](int status) { WebViewClosed(status); });
    }
    DisplayThumb();
}

// Needs a feed with an entry and an existing button; both callers see to that.
void MoreAppsThumb::DisplayThumb() {
    const XmlContent& entry = *m_Feed->GetXmlContent();
    // Comes before the load, because Decide compares against this address and would close the web
    // view on the page itself if it were still the old one.
    m_Redirector->SetPage(entry.buttonClickLink);
    Host().WebView.loadWebView(entry.buttonClickLink, std::bind_front(&Redirector::Decide, m_Redirector), nullptr);

    // A disabled image catches no touch, so a thumb without a picture has no action either.
    Image& image = *moreAppButton->Get<Image>();
    image.m_Sprite = buttonThumbSprite;
    image.SetEnabled(buttonThumbSprite != nullptr);

    const Vec2 place = CornerNamed(entry.align).value_or(moreAppButton->m_Rect.pivot);
    // The side is a share of the screen's height: a scale of 0.2 on a height of 1920 gives 384.
    moreAppButton->m_Rect = Anchors::Corner(place, Vec2(entry.scale * Screen::Height()));
}

void MoreAppsThumb::WebViewClosed(int status) {
    // OpenWebView hid the thumb, and DisplayThumb brings it back. With status 0 or no network it
    // stays hidden.
    if (status != 0 && moreAppButton && Network::IsReachable()) DisplayThumb();
}

void MoreAppsThumb::OpenWebView() {
    moreAppsButtonClickedHandler.Raise();
    // FollowOutsideLink also comes here, after the gate, when the button may already be gone.
    if (moreAppButton) moreAppButton->Get<Image>()->SetEnabled(false);
    Host().WebView.displayWebView();
    ThumbFeed::Advance();
}

std::optional<std::string> MoreAppsThumb::RedirectURL(const std::string& url) { return m_Redirector->Decide(url); }

void MoreAppsThumb::FollowOutsideLink(const std::string& targetUrl) {
    // The page is shown again whether or not the answer was right, provided that the thumb still
    // exists.
    OpenBehindGate(targetUrl, [thumb = Handle(*this)] {
        if (thumb) thumb->OpenWebView();
    });
}

// The strip

Routine MoreAppsThumb::DownloadAndDisplayThumbBottom() {
    constexpr size_t kIcons = 3;
    // Starts no download itself: m_Feed is filled by the thumb's routine, and until then this goes
    // on waiting.
    co_await Until([this] { return m_Feed.has_value(); });
    std::vector<XmlContentBottom> entries;
    co_await DownloadSpriteBottom(entries);
    if (entries.empty() || !canvas || CurrentBuildIndex() != kStripScene) co_return;

    CollectionsExtension::Shuffle(entries);
    // Cut after shuffling, so that the three are a random pick: seven entries become three, while
    // two stay two.
    entries.resize(std::min(entries.size(), kIcons));
    co_await BuildStrip(entries);
}

Routine MoreAppsThumb::DownloadSpriteBottom(std::vector<XmlContentBottom>& listed) {
    for (const XmlContentBottom& entry : m_Feed->xmlContentBottoms) {
        // Listed before its download, so an entry that fails is still the last in the list and
        // gets an empty place. If the third of five fails, three are listed and the last two are
        // left out.
        listed.push_back(entry);
        if (Files::Exists(IconFile(entry))) continue;
        WebResponse response;
        co_await Fetch(entry.buttonDownloadLink, response);
        // Only its header is read here; the strip decodes it on another thread.
        const auto claimed = response.Ok() ? Bitmap::DeclaredSize(response.body) : std::nullopt;
        if (!claimed || std::max(claimed->x, claimed->y) > Limits::kMaxForeignSide) {
            co_return Log::Debug("error = {}", response.Ok() ? "not a usable picture" : response.error);
        }
        const auto written =
            FileWorker::WriteLater(IconFile(entry), [icon = std::move(response.body)] { return icon; });
        // Waits for the write, because BuildStrip reads the icon back from this file.
        co_await FileWorker::Finished(written);
        if (!**written) co_return;
    }
}

Routine MoreAppsThumb::BuildStrip(std::vector<XmlContentBottom> entries) {
    std::vector<StripIcon> icons;
    for (const XmlContentBottom& entry : entries) {
        Sprite sprite;
        if (auto bytes = Files::ReadStored(IconFile(entry), Limits::kMaxForeignPictureBytes)) {
            const auto decoded = DecodeForeign(std::move(*bytes), kIconSide);
            co_await Decoded(decoded);
            if (!decoded->picture) {
                // Left in the cache, it would hide the strip until the feed's next version.
                Files::Remove(IconFile(entry));
                co_return Log::Debug("error = {} is no picture", IconFile(entry).string());
            }
            sprite = Picture::FromBitmap(LastSegment(entry.buttonDownloadLink), *decoded->picture);
        }
        icons.push_back({sprite, [url = entry.buttonClickLink] { MoreAppsBottomClicked(url); }});
    }
    // Decoding has suspended the routine since the last test, so the scene may have changed. The
    // old strip is removed only after this passes, and a repeated call leaves a single strip.
    if (!canvas || CurrentBuildIndex() != kStripScene) co_return;
    if (m_Strip) m_Strip->DestroyNow();
    m_Strip = AddMoreAppsStrip(*canvas, icons);
}

Path MoreAppsThumb::IconFile(const XmlContentBottom& entry) const {
    // The link's last segment is the file's name, so two links with the same ending share one
    // cached icon.
    return localMoreAppsPath / "Thumbs" / LastSegment(entry.buttonDownloadLink);
}

// Passes nothing to run afterwards, since the strip has no page to return to.
void MoreAppsThumb::MoreAppsBottomClicked(const std::string& url) { OpenBehindGate(url, nullptr); }

}  // namespace Quorlin::VantorPlugin::MoreApps
