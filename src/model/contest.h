// A contest as the game server lists it. A text that the server left out is empty, and so is a list.
//
// Contests are shared: a screen keeps the record that it was built from when a poll replaces the list.
#pragma once

#include "model/campaign.h"
#include "model/money.h"
#include "model/odds.h"
#include "model/question.h"

#include <memory>

namespace pikora {

enum class ContestState {
    Unknown,
    Uninitialized,
    /// Entries are accepted.
    Open,
    /// The games are starting.
    Locked,
    /// The games are live.
    Active,
    PendingFinalization,
    Complete,
    PendingPayout,
    AuditPending,
    AuditSuccess,
    History,
};

enum class ContestLabel {
    None,
    PrivateContest,
    Giveaway,
    /// The television singing show.
    HiddenVoice,
    /// The spring league.
    Krga,
    Brannock,
    Nascar,
    NflPick6Progressive,
    NcaafPick6Progressive,
    NflTnfProgressive,
};

struct Payout {
    /// The prize of one winner.
    Cents payoutAmount = 0;
    /// The number of winners.
    int count = 0;
    bool progressive = false;
};

struct RankedPayouts {
    /// The first is the guaranteed prize.
    std::vector<Payout> payout;
};

/// How the crowd answered one question.
struct LineupStats {
    /// The entries per option.
    std::optional<std::vector<int>> optionsCounts;
    int totalEntries = 0;
};

struct TeamStanding {
    std::optional<int> wins;
    std::optional<int> losses;
    std::optional<int> ties;
    std::string abbreviation;
};

struct ContestStats {
    /// The keys of the server's `scores`, in its order: the contest's teams.
    std::vector<std::string> teamIds;
    /// By league, then by team id.
    TextMap<TextMap<TeamStanding>> standings;
    std::optional<std::vector<SlateOdd>> oddsForSlate;
};

struct Contest {
    std::string id;
    std::string displayName;
    ContestLabel label = ContestLabel::None;
    /// "NFL", "NASCAR" and so on; pictures are named after it.
    std::string league;
    std::string sport;
    /// A key of tileFiles() and historyTileFiles().
    std::string tile;
    ContestState state = ContestState::Unknown;
    /// The lock time, in epoch milliseconds.
    std::int64_t startTime = 0;
    std::optional<double> priority;
    /// The server's `public`.
    bool isPublic = false;
    bool friendsOnly = false;
    /// The states in which the contest may be entered; empty for all.
    std::vector<std::string> restricted;
    bool freeForm = false;
    /// The server says outright that it is not free-form, rather than leaving that open.
    bool declaredStandard = false;
    bool hybrid = false;
    bool sweepstakes = false;
    /// Tokens by the number of correct answers, written as text.
    TextMap<int> sweepstakesEntriesPerQuestion;
    /// The prize tiers, best first.
    std::vector<Payout> criteriaPayouts;
    RankedPayouts rankedPayouts;
    /// The tile's art carries the jackpot.
    bool customJackpot = false;
    int entrySpins = 0;
    int currentEntries = 0;
    /// The server's `freeBets` is not empty.
    bool freeBetContest = false;
    /// The content host has an image pack for the contest.
    bool customAssets = false;
    std::string nonLegalXSellType;
    std::string xSellType;
    std::vector<ContestQuestion> questions;
    /// One per question.
    std::vector<LineupStats> lineupsStats;
    std::optional<ContestStats> stats;
    std::optional<ContestOddsInfo> oddsInfo;
    std::vector<ContestCampaign> campaigns;

    // Kept by the app.
    bool viewedDuringSession = false;
    std::optional<Campaign> interstitialCampaign;
    std::optional<Campaign> bannerCampaign;

    /// The question at `index`, from 0, or an empty one.
    const ContestQuestion& question(int index) const;
    /// The first criteria payout, or an empty one.
    const Payout& topPayout() const;
    /// The team's standing in the contest's league, or null.
    const TeamStanding* standing(std::string_view teamId) const;
};

using ContestPtr = std::shared_ptr<Contest>;
using ContestList = std::vector<ContestPtr>;

ContestState decodeContestState(const Json& json);
Contest decodeContest(const Json& json);
/// The contests of a reply in display order; nothing for a reply without a `payload` list.
std::optional<ContestList> decodeContestList(const Json& reply);

/// Null when no contest has this id.
ContestPtr findContest(std::span<const ContestPtr> contests, std::string_view id);
ContestPtr findOpenContest(std::span<const ContestPtr> contests, std::string_view id);

/// Amounts in dollars.
struct ContestPrize {
    double prize = 0;
    double guaranteed = 0;
    /// The contest has no prize but its guaranteed one.
    bool rankedOnly = false;

    bool operator==(const ContestPrize&) const = default;
};

/// What all winners of all tiers get together, in dollars.
double totalPrizes(const Contest& contest);
ContestPrize contestPrize(const Contest& contest);

} // namespace pikora
