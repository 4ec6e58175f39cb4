#pragma once

namespace Quorlin {

/// Which services stand behind the consent, mobile-ads and mediation interfaces.
enum class AdProvider {
    None,  ///< There is no consent to ask for and ads can never be requested, so the other services stay idle.
    Test,  ///< A consent form and ads that are drawn locally and labelled as tests.
};

}  // namespace Quorlin
