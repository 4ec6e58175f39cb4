/*
 * Runs web requests through one libcurl multi handle that they share. Send turns away what is not
 * a web address, sets up the shared handle on first use and returns a request that owns one easy
 * handle. Nothing moves between polls: IsDone on one request drives all of them, and the ends that
 * it finds are kept in a map until each request asks for its own. The caller polls IsDone until it
 * is true, then calls TakeResponse once, since that moves the body out.
 */
#include "platform/desktop/curl_web.h"

#include <curl/curl.h>

#include <map>

namespace Quorlin {
namespace {

// Applied to the first address and again to redirects, so a page cannot lead a request on to
// another scheme such as file.
constexpr const char* kProtocols = "http,https";

bool IsWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view scheme) {
        return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
    };
    return (startsWith("http://") || startsWith("https://")) && url.find('\0') == std::string::npos;
}

// Done from the start, so callers treat a bad address like any other failed request. It never
// touches libcurl and is not counted by InFlight.
class RefusedRequest : public WebRequest {
public:
    bool IsDone() override { return true; }
    float Progress() const override { return 0; }
    WebResponse TakeResponse() override {
        WebResponse response;
        response.error = "not an http or https address";
        return response;
    }
};

}  // namespace

/// The transfers that exist, and the connections that they share.
class CurlWeb::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }
    // Each request holds a share of this object and removes its transfer first, so the multi
    // handle is empty by now. It has to go before the global state.
    ~Connections() {
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    // An empty outcome means still running. A transfer that could not be added gets an error here
    // at once; otherwise no message would ever come for it and it would be polled for good.
    void Add(CURL* transfer) {
        const bool added = curl_multi_add_handle(m_Multi, transfer) == CURLM_OK;
        m_Outcomes[transfer] = added ? std::nullopt : std::optional(CURLE_FAILED_INIT);
    }
    void Remove(CURL* transfer) {
        curl_multi_remove_handle(m_Multi, transfer);
        m_Outcomes.erase(transfer);
    }
    // Finished transfers count too, until their requests are destroyed.
    int Count() const { return static_cast<int>(m_Outcomes.size()); }

    /// Moves every transfer on, and tells how this one ended, if it has.
    std::optional<CURLcode> Poll(CURL* transfer) {
        int ignored = 0;
        curl_multi_perform(m_Multi, &ignored);
        // Reading a message takes it off libcurl's queue, and it may belong to another transfer.
        // It is stored under its own handle, or that request would never learn that it ended.
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &ignored)) {
            if (message->msg == CURLMSG_DONE) m_Outcomes[message->easy_handle] = message->data.result;
        }
        return m_Outcomes[transfer];
    }

private:
    CURLM* m_Multi;
    std::map<CURL*, std::optional<CURLcode>> m_Outcomes;
};

// libcurl keeps a pointer to this object for Receive, so it must stay at one address while the
// transfer exists.
class CurlWeb::Request : public WebRequest {
public:
    Request(std::shared_ptr<Connections> connections, const Limits& limits, const std::string& url,
            const std::optional<WebForm>& form)
        : m_Connections(std::move(connections)), m_MaxBytes(limits.bytes) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        // The option call is variadic and reads a long here, so the int has to be widened first.
        Set(CURLOPT_MAXREDIRS, long{limits.redirects});
        Set(CURLOPT_CONNECTTIMEOUT, long{limits.silence.count()});
        // Less than 1 byte a second for the whole of `silence`, 15 seconds by default, ends the
        // transfer. The total limit below also stops an answer that trickles in just above that
        // rate.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long{limits.silence.count()});
        Set(CURLOPT_TIMEOUT_MS, long{limits.total.count()});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, calling a request off waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_USERAGENT, "Quorlin");
        Set(CURLOPT_WRITEFUNCTION, &Request::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Setting the fields makes this a POST; without a form it stays a GET. The copying option
        // is needed because the encoded text is a temporary that is gone after this line.
        if (form) Set(CURLOPT_COPYPOSTFIELDS, form->Encoded().c_str());
        m_Connections->Add(m_Transfer);
    }
    ~Request() override {
        // The transfer leaves the multi handle before it is freed. This also breaks off one that
        // is still running.
        m_Connections->Remove(m_Transfer);
        curl_easy_cleanup(m_Transfer);
    }

    // More than a question: this is what moves the transfers on, and it stores the outcome that
    // TakeResponse reads.
    bool IsDone() override {
        m_Outcome = m_Connections->Poll(m_Transfer);
        return m_Outcome.has_value();
    }

    float Progress() const override {
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The length is -1 when the server did not give one, which yields 0. With 512 of 2048
        // bytes received the result is 0.25.
        return length > 0 ? std::min(static_cast<float>(m_Body.size()) / static_cast<float>(length), 1.0f) : 0;
    }

    WebResponse TakeResponse() override {
        WebResponse response;
        // An empty outcome differs from CURLE_OK as well, so a call before the end also gives an
        // error. The write error stems from Receive, which refuses bytes above the limit.
        if (m_Outcome != CURLE_OK) {
            response.error = m_Outcome == CURLE_WRITE_ERROR ? "the answer is too long"
                                                            : curl_easy_strerror(m_Outcome.value_or(CURLE_AGAIN));
            return response;
        }
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        // Integer division keeps the first digit: 204 gives 2, a success, and 404 gives 4. The
        // body is handed over in both cases.
        response.result = status / 100 == 2 ? WebResponse::Result::Success : WebResponse::Result::ProtocolError;
        if (!response.Ok()) response.error = fmt::format("HTTP {}", status);
        response.body = std::move(m_Body);
        // The address after any redirects, which can differ from the one that was sent.
        response.url = Info<const char*>(CURLINFO_EFFECTIVE_URL);
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Transfer, option, value);
    }
    // libcurl writes through the pointer, so Value must be exactly the type that this `info` calls
    // for: long, curl_off_t or const char*. If the call fails, the zero or null value stays.
    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(m_Transfer, info, &value);
        return value;
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& request = *static_cast<Request*>(self);
        // Checked before appending, so the body never grows past the limit; an answer of exactly
        // m_MaxBytes still fits. The error code makes libcurl end the transfer.
        if (request.m_Body.size() + count > request.m_MaxBytes) return CURL_WRITEFUNC_ERROR;
        request.m_Body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Connections> m_Connections;
    size_t m_MaxBytes;
    // Created before the constructor's body runs, as the Set calls there need it.
    CURL* m_Transfer = curl_easy_init();
    std::string m_Body;
    std::optional<CURLcode> m_Outcome;
};

std::unique_ptr<WebRequest> CurlWeb::Send(const std::string& url, const std::optional<WebForm>& form) {
    if (!IsWebAddress(url)) return std::make_unique<RefusedRequest>();
    if (!m_Connections) m_Connections = std::make_shared<Connections>();
    return std::make_unique<Request>(m_Connections, m_Limits, url, form);
}

int CurlWeb::InFlight() const { return m_Connections ? m_Connections->Count() : 0; }

std::string CurlWeb::Resolve(const std::string& base, const std::string& link) const {
    // A colon counts only before the first slash, question mark or hash: "mailto:x" has a scheme,
    // "page/a:b" has none. With neither found, both positions are npos and the test is false.
    const bool hasScheme = link.find(':') < link.find_first_of("/?#");
    if (hasScheme) return link;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // Setting a whole address a second time resolves it against the first, so the base must go in
    // before the link. If either is rejected, `text` stays null and the link is returned as it
    // came.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK) {
        curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    }
    std::string resolved = text ? text : link;
    curl_free(text);
    return resolved;
}

}  // namespace Quorlin
