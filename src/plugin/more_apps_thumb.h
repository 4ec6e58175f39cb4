#pragma once

#include "engine/content/picture.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/storage/files.h"
#include "plugin/thumb_feed.h"

namespace Quorlin {
class Canvas;
}

namespace Quorlin::VantorPlugin::MoreApps {

/// Promotes other apps from the XML feed: a thumb in a corner that opens a page in the web view, and a strip of
/// icons. Links that lead out of the app are behind the parental question. Its routines run on the plugin's host.
class MoreAppsThumb : public Trackable {
public:
    /// The strip shows only in the scene at this place of the build.
    static constexpr int kStripScene = 1;

    /// Makes the cache folder, and nothing more.
    MoreAppsThumb();

    /// Without a canvas, the one from last time is used, or else the scene's first. Nothing appears once the scene
    /// `sceneBuildIndex` has been left.
    void DisplayMoreAppsThumb(Canvas* tempCanvas, int sceneBuildIndex);
    /// Waits for the feed, which only the thumb fetches.
    void DisplayMoreAppsThumbBottom(Canvas* tempCanvas);

    /// Makes the folder when it is missing.
    static bool IsFilePresent(const std::string& fileToSearch, const Path& directory);
    /// What the web view is told before a navigation; see `Redirector`.
    std::optional<std::string> RedirectURL(const std::string& url);
    void WebViewClosed(int status);

    /// Raised when the web view is opened.
    Event<> moreAppsButtonClickedHandler;
    const Path localMoreAppsPath;

private:
    class Redirector;

    void ChooseCanvas(Canvas* tempCanvas);
    Routine DownloadData();
    Routine IsVersionIncreased(bool& versionIncreased);
    Routine DownloadXmlData();

    Routine DownloadAndDisplayThumb();
    void DisplayThumb();
    void OpenWebView();
    void FollowOutsideLink(const std::string& targetUrl);

    Routine DownloadAndDisplayThumbBottom();
    Routine DownloadSpriteBottom(std::vector<XmlContentBottom>& listed);
    Routine BuildStrip(std::vector<XmlContentBottom> entries);
    Path IconFile(const XmlContentBottom& entry) const;
    static void MoreAppsBottomClicked(const std::string& url);

    std::optional<ThumbFeed> m_Feed;
    /// Runs at most once, whatever comes of it.
    std::optional<Job> m_FeedStep;
    std::shared_ptr<Redirector> m_Redirector;
    int buildIndex = 0;
    Handle<Object> canvas;
    Handle<Object> moreAppButton;
    Handle<Object> m_Strip;
    Sprite buttonThumbSprite;
};

}  // namespace Quorlin::VantorPlugin::MoreApps
