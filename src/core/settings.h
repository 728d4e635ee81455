// All that differs from one operator of the game to another. The values are in operatorSettings.cpp; no settings
// file is read at run time.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

struct ServerList {
    std::string STAGING;
    std::string PROD;
};

/// The affiliate source id of each placement that opens the sportsbook.
struct XSellSourceIds {
    int lobbyBar = 0;
    int moreGames = 0;
    /// The odds screens and their bet slips.
    int odds = 0;
    int oddsInsights = 0;
    /// The sportsbook offer screens and the pop-up.
    int offers = 0;
    int freeBet = 0;
};

struct SocialProfileUrls {
    std::string twitter;
    std::string instagram;
};

/// A base has no trailing "/" unless its comment says so.
struct Settings {
    ServerList serverList;
    /// The content host, with a trailing "/".
    std::string cdnServer;
    /// The score feed's whole address.
    std::string scoreFeedServer;
    std::string geocodeServer;
    std::string geocodeApiKey;
    ServerList promoEntryServer;
    std::string websiteServer;
    /// The brand-account service.
    std::string accountServer;
    std::string casinoServer;

    /// The sportsbook's attribution link, without a query.
    std::string xSellLinkBase;
    std::string xSellCampaignName;
    /// The sportsbook's deep link and its web address, both as they stand in a query: percent-encoded.
    std::string xSellAppLink;
    std::string xSellWebLink;
    XSellSourceIds xSellSourceIds;

    std::string partnerLoanOfferUrl;
    std::string streamingTrialOfferUrl;
    std::string sponsorOfferUrl;

    std::string shareLinkUrl;
    /// With its at sign.
    std::string shareHandle;
    SocialProfileUrls socialProfileUrls;

    std::string supportPageUrl;
    std::string supportEmail;
    std::string cashoutSupportEmail;
    std::string freeBetSupportEmail;

    std::string storePackageId;
    std::string androidStorePage;
    std::string iosStorePage;

    /// The SMS code that a test server accepts for any number. Only the load test sends it.
    std::string testSmsCode;
};

/// The settings that this build was made with.
Settings operatorSettings();

/// The same settings with every outside service under one URL, as the demo server lays them out.
Settings withServer(Settings settings, std::string_view url);

} // namespace pikora
