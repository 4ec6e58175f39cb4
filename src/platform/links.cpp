/*
 * Decides whether an address may leave the app and, if so, hands it to whoever subscribed to
 * `m_Opening`. The address is encoded first, so the check, the log and the subscribers all see the
 * same text.
 */
#include "platform/links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/text.h"

namespace Quorlin {
namespace {

std::string Encoded(std::string_view address) {
    const auto isHex = [&](size_t at) {
        return at < address.size() && std::isxdigit(static_cast<unsigned char>(address[at]));
    };
    std::string encoded;
    for (size_t i = 0; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        // A percent sign stays only before two hex digits, so that what is already encoded is not
        // encoded twice: "%20" is kept, while "100%" becomes "100%25".
        const bool legal = c == '%' ? isHex(i + 1) && isHex(i + 2)
                                    : std::isalnum(c) || Contains("-._~:/?#[]@!$&'()*+,;=", address.substr(i, 1));
        encoded += legal ? std::string(1, address[i]) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

bool Links::Open(std::string_view address) {
    constexpr std::array<std::string_view, 4> kSchemes{"http:", "https:", "mailto:", "market:"};
    const std::string encoded = Encoded(address);
    // Without a colon `find` gives npos, and adding 1 wraps it to 0. The scheme is then empty,
    // matches none of the four and is refused.
    std::string scheme = encoded.substr(0, encoded.find(':') + 1);
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::ranges::count(kSchemes, scheme) == 0) {
        Log::Error("The link \"{}\" is not one that the app opens", encoded);
        return false;
    }
    Log::Info("Opening {}", encoded);
    Get().m_Opening.Raise(encoded);
    return true;
}

}  // namespace Quorlin
