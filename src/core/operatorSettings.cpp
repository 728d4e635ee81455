// The one file that an operator edits before building the game. settings.h says what each value means.
#include "core/settings.h"

namespace pikora {

// Builds the Settings value from constants alone. Other code joins these texts by plain
// concatenation, so their ends matter. cdnServer needs its closing slash because Odds appends
// "odds.json" and Packs appends "images/contests/" directly. geocodeServer must not have one,
// because Location appends a path that begins with a slash.
Settings operatorSettings() {
    // Designated initializers have to follow the order in which Settings declares its members, and
    // a member left out silently takes its default. xSellLinkBase must carry no query, since
    // launchXSell() appends one that starts with a question mark. xSellAppLink and xSellWebLink
    // are written percent-encoded because they are inserted unchanged as query values.
    // geocodeApiKey is written plain, as reverseGeocode() encodes it.
    return {
        .serverList = {.STAGING = "https://api-staging.example.com", .PROD = "https://api.example.com"},
        .cdnServer = "https://cdn.example.com/",
        .scoreFeedServer = "https://scores.example.com/",
        .geocodeServer = "https://geocode.example.com",
        .geocodeApiKey = "example-geocode-key",
        .promoEntryServer = {.STAGING = "https://promo-staging.example.com", .PROD = "https://promo.example.com"},
        .websiteServer = "https://www.example.com",
        .accountServer = "https://account.example.com",
        .casinoServer = "https://casino.example.com",

        .xSellLinkBase = "https://links.example.com/sportsbook",
        .xSellCampaignName = "pikora",
        .xSellAppLink = "orvelbet%3A%2F%2F",
        .xSellWebLink = "https%3A%2F%2Fsportsbook.example.com%2F%3Fsource%3D1000",
        .xSellSourceIds =
            {.lobbyBar = 1001, .moreGames = 1002, .odds = 1003, .oddsInsights = 1004, .offers = 1005, .freeBet = 1006},

        .partnerLoanOfferUrl =
            "https://loans.example.com/refinance?utm_source=pikora&utm_medium=app&utm_campaign=offer",
        .streamingTrialOfferUrl = "https://stream.example.com/trial?cmpid=pikora&utm_source=pikora&utm_medium=app"
                                  "&utm_campaign=offer&utm_content=trial",
        .sponsorOfferUrl = "https://sponsor.example.com/offer?scpc=PIKORA&utm_source=pikora&utm_medium=referral"
                           "&utm_campaign=giveaway",

        .shareLinkUrl = "https://links.example.com/pikora",
        .shareHandle = "@orvelpikora",
        .socialProfileUrls = {.twitter = "https://twitter.example.com/orvelpikora",
                              .instagram = "https://instagram.example.com/orvelpikora/?hl=en"},

        .supportPageUrl = "https://sportsbook.example.com/support/",
        .supportEmail = "support@example.com",
        .cashoutSupportEmail = "cashout@example.com",
        .freeBetSupportEmail = "freebets@example.com",

        .storePackageId = "com.example.pikora",
        .androidStorePage = "market://details?id=com.example.pikora",
        .iosStorePage = "https://apps.example.com/app/pikora",

        .testSmsCode = "123456",
    };
}

} // namespace pikora
