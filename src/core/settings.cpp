/*
 * Derives a full set of server addresses from one base URL.
 */
#include "core/settings.h"

namespace pikora {

Settings withServer(Settings settings, std::string_view url) {
    // The paths below bring their own slash: "host/" would otherwise give "host//cdn/".
    while (url.ends_with('/'))
        url.remove_suffix(1);
    const std::string base(url);

    settings.serverList = {.STAGING = base, .PROD = base};
    settings.cdnServer = base + "/cdn/";
    settings.scoreFeedServer = base + "/scores/";
    settings.geocodeServer = base + "/geocode";
    settings.promoEntryServer = {.STAGING = base + "/promo", .PROD = base + "/promo"};
    settings.websiteServer = base + "/site";
    settings.accountServer = base + "/account";
    return settings;
}

} // namespace pikora
