// The sportsbook's prices, in the three forms in which they reach the app: with a contest, in the odds file,
// and in the reply to an entry. Prices are American odds, except those of ParlayOdds.
#pragma once

#include "model/question.h"

namespace pikora {

enum class OddsType { Unknown, MoneyLine, Spread, Total };

OddsType decodeOddsType(const Json& json);

enum class TotalSide { Unknown, Over, Under };

/// The side of a total that an odd's `name` stands for.
TotalSide totalSide(std::string_view name);

/// One price of a game of a contest.
struct SlateOdd {
    std::string providerTeamId;
    std::string providerSportEventId;
    OddsType oddsType = OddsType::Unknown;
    std::optional<double> americanOdds;
    /// The line: a spread or a total.
    std::string subType;
    std::string name;
};

struct TeamOdds {
    std::optional<double> moneyLine;
    std::optional<double> spreadPayment;
    /// The game's line, which is the home team's.
    std::optional<double> spread;
    bool favorite = false;

    bool operator==(const TeamOdds&) const = default;
};

struct TotalOdds {
    /// The line as it was sent.
    std::string overUnder;
    std::optional<double> overPayment;
    std::optional<double> underPayment;

    bool operator==(const TotalOdds&) const = default;
};

/// A contest's odds by team id and by game id. The two are apart because a team and a game may share a number.
struct ContestOdds {
    TextMap<TeamOdds> teams;
    TextMap<TotalOdds> totals;
};

/// The odds of all groups of a contest's `oddsForSlate`.
std::vector<SlateOdd> decodeSlateOdds(const Json& oddsForSlate);
ContestOdds digestOdds(std::span<const SlateOdd> odds, std::span<const ContestQuestion> questions);

struct OddsMarket {
    std::string pkoEventId;
    /// Empty for a market of both teams.
    std::string pkoTeamId;
    std::string abbr;
    OddsType type = OddsType::Unknown;
    std::string subType;
    std::optional<double> americanOdds;
    std::string name;
};

struct OutrightPrice {
    std::string ovkEventId;
    std::string pkoTeamId;
    std::string name;
    std::optional<double> americanOdds;
    /// The market's title.
    std::string market;
};

/// The odds file by game id and by outright market id.
struct OddsBook {
    TextMap<std::vector<OddsMarket>> events;
    TextMap<std::vector<OutrightPrice>> outrights;

    /// Empty for an id that the book lacks.
    std::span<const OddsMarket> getEventOdds(std::string_view gameId) const;
    std::span<const OutrightPrice> getOutrightOdds(std::string_view marketId) const;
};

OddsBook decodeOddsBook(const Json& oddsFile);

/// The decimal price of each pick, by the team's `athleteId` or "DRAW"; 0 for a pick without a price.
using ParlayOdds = TextMap<double>;

ParlayOdds decodeParlayOdds(const Json& json);

enum class OddsKind { Unknown, Parlay, SixPack, Outright };

/// What a contest offers after an entry.
struct ContestOddsInfo {
    std::optional<std::vector<OddsKind>> priorityOrder;
    std::vector<std::string> parlayProviderIds;
    std::vector<std::string> sixPackProviderIds;
    std::vector<std::string> outrightIds;
};

ContestOddsInfo decodeContestOddsInfo(const Json& json);

struct OddsOffer {
    enum class Kind { None, Parlay, SingleGame, Outright };

    Kind kind = Kind::None;
    /// The games, or the one outright market.
    std::vector<std::string> ids;
};

/// The first kind in the contest's order that the book can price. An outright is offered without looking.
OddsOffer chooseOddsOffer(const ContestOddsInfo& info, const OddsBook& book);

/// The sportsbook's offer for one state. The pictures are addresses.
struct XSellInfo {
    std::optional<std::string> title;
    std::optional<std::string> lobby_offer;
    bool lobby_offer_disabled = false;
    std::string imageUrl;
    std::string main_rm_ok_yes;
    std::string offer_rm_ok_yes;
    std::string main_rm_ok_no;
    std::string offer_rm_ok_no;
};

XSellInfo decodeXSellInfo(const Json& json);

} // namespace pikora
