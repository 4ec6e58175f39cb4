#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/bitmap.h"
#include "engine/core/routine.h"

namespace Quorlin {

/// How a request ended.
struct WebResponse {
    enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::ConnectionError;
    std::string body;
    std::string error;
    std::string url;  ///< Where the body came from, after redirects.

    bool Ok() const { return result == Result::Success; }
    std::string_view ResultName() const;
};

/// The fields of a form post, in their order.
struct WebForm {
    std::vector<std::pair<std::string, std::string>> fields;

    std::string Encoded() const;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// A request on its way. Destroying it calls it off.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Moves the request on without ever waiting; ask once a frame.
    virtual bool IsDone() = 0;
    /// From 0 to 1; 0 while the length is unknown.
    virtual float Progress() const = 0;
    /// Once, when it is done.
    virtual WebResponse TakeResponse() = 0;
};

/// Requests by http and https. Any other address, an empty one too, fails without touching the network.
class Web : public Service<Web> {
public:
    virtual ~Web() = default;

    /// A GET, or with a form a POST.
    virtual std::unique_ptr<WebRequest> Send(const std::string& url, const std::optional<WebForm>& form) = 0;
    /// How many requests exist.
    virtual int InFlight() const = 0;
    /// The address that `link` means on the page at `base`.
    virtual std::string Resolve(const std::string& base, const std::string& link) const = 0;
};

/// Sends a request and waits for its end: `co_await Fetch(url, response)`, with `response` a local of the routine.
Routine Fetch(const std::string& url, WebResponse& response);
Routine PostForm(const std::string& url, const WebForm& form, WebResponse& response);

/// `path` under `base`. An empty base, which stands for "no such server", gives an empty address.
std::string JoinUrl(std::string_view base, std::string_view path);

/// What follows the last "/", or all of it.
inline std::string LastSegment(std::string_view link) { return std::string(link.substr(link.rfind('/') + 1)); }

}  // namespace Quorlin
