/*
 * Encodes form fields and addresses, and wraps the requests of the Web service in routines that
 * end when the answer is there. Fetch and PostForm send at once, being no coroutines themselves,
 * and leave the waiting to Finish.
 */
#include "platform/web.h"

#include <cctype>

namespace Quorlin {
namespace {

// The routine owns the request, so ending it early destroys the request and calls it off.
// `response` is only referred to, and must outlive the routine.
Routine Finish(std::unique_ptr<WebRequest> request, WebResponse& response) {
    co_await Until([&] { return request->IsDone(); });
    response = request->TakeResponse();
}

}  // namespace

std::string_view WebResponse::ResultName() const {
    constexpr std::string_view kNames[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    // The names stand in the order of the Result values, which serve as the index.
    return kNames[static_cast<int>(result)];
}

std::string WebForm::Encoded() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        // The fields ("a", "1") and ("b", "x y") give "a=1&b=x%20y".
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The range test keeps bytes of UTF-8 sequences out of `isalnum`, whose answer for them
        // depends on the locale.
        const bool isSafe = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isSafe ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

Routine Fetch(const std::string& url, WebResponse& response) {
    return Finish(Web::Get().Send(url, std::nullopt), response);
}

Routine PostForm(const std::string& url, const WebForm& form, WebResponse& response) {
    return Finish(Web::Get().Send(url, form), response);
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    return base.empty() ? "" : fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

}  // namespace Quorlin
