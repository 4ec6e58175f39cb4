#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "platform/desktop/web_page.h"

namespace Quorlin {

/// The desktop's web view: fetches a page, shows its words and offers its links as buttons. Main thread only.
class WebViewPanel : public Trackable {
public:
    /// Forgets the page. From now on the view leaves `topGap` free above it.
    void Reset(float topGap);
    /// Whether it shows or not.
    void Load(const std::string& url);
    void Show();
    void Hide();

    /// Raised with the link's full address; the view stays on its page.
    Event<const std::string&> m_LinkTapped;

private:
    Routine Download(std::string url);
    void SetPage(WebPage page);

    WebPage m_Page;
    float m_TopGap = 0;
    Job m_Download;
    Handle<Object> m_View;
};

}  // namespace Quorlin
