#pragma once
// AdNetworkPrivacy: what an ad network adapter passes to its SDK about the user, from the
// privacy settings in force. A child (under the kids-protection age limit, or while the
// settings are not yet settled by the configuration) is always treated as such: the
// network is told the audience is child-directed, gets no consent, and the ordinary keys
// (not the `_no_comp` ones) are used.
namespace hairsalon {

struct AdNetworkPrivacy {
    // The user may be treated as older than the kids-protection age limit.
    bool age_over_kids_protection_limit = false;
    // Consent to pass to the network's SDK (never true for a child).
    bool consent = false;
    // Child-directed treatment, as the networks' meta data wants it: "true" for a child.
    const char* child_directed_flag = "true";
    // Age-restricted user code: "1" for a child, "0" otherwise.
    const char* age_code = "1";
    // Use the configuration's `_no_comp` keys (older-audience mode).
    bool use_no_comp_keys = false;
};

}  // namespace hairsalon
