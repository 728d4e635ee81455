/*
 * Turns the picks of other players into rows, rankings and texts that can stand beside the user's
 * own. An index of friends by id serves two jobs: finding who has not entered, and putting known
 * names and pictures on the rows. Both kinds of placing share one template that is told which
 * points member to read. A ComparedQuestion holds a question and the user's answer to it; its
 * methods look up a player's pick at the stored index, put it into words and grade it once the
 * question is settled.
 */
#include "model/comparison.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/lookupTables.h"

#include <unordered_map>

namespace pikora {
namespace {

/// Of several with one id, the last.
std::unordered_map<std::string_view, const Friend*> byId(std::span<const Friend> friends) {
    // Keys are views of the friends' own id strings and values point at the records, so the index
    // must not outlive the span's storage, nor may that storage change meanwhile.
    std::unordered_map<std::string_view, const Friend*> index;
    for (const Friend& person : friends)
        index[person.uuid] = &person;
    return index;
}

template <class Player>
std::vector<Placing> placings(std::span<const Player> friends, std::int64_t Player::*points, std::int64_t userPoints) {
    std::vector<Placing> all;
    all.reserve(friends.size() + 1);
    for (const Player& player : friends)
        all.push_back({.person = player, .points = player.*points});
    all.push_back({.points = userPoints, .isUser = true});
    // The user was appended last and the sort is stable, so friends with equal points stand above
    // the user: friends with 50 and 30 and a user with 50 give friend, user, friend.
    std::ranges::stable_sort(all, std::greater(), &Placing::points);
    return all;
}

/// A part that offers none of these needs no index.
bool isOffered(const auto& offers, std::optional<int> index) {
    // With offers present, a missing index or one outside the list fails.
    return offers.empty() || elementAt(offers, index);
}

} // namespace

std::vector<Friend> friendsToRemind(std::span<const Friend> friends, std::span<const Friend> entered) {
    const auto hasEntered = byId(entered);
    std::vector<Friend> missing;
    std::ranges::copy_if(friends, std::back_inserter(missing),
                         [&](const Friend& person) { return !hasEntered.contains(person.uuid); });
    return missing;
}

std::vector<LiveParticipant> comparedRows(std::vector<LiveParticipant> rows, std::span<const Friend> friends,
                                          RowOrder order) {
    const auto known = byId(friends);
    for (LiveParticipant& row : rows) {
        // The map's values are pointers themselves, hence the pointer to a pointer; it is null for
        // a row that is no friend, which then keeps the server's name and picture.
        if (const Friend* const* person = valueAt(known, row.uuid)) {
            row.displayName = (*person)->displayName;
            row.avatarUploaded = (*person)->avatarUploaded;
        }
    }
    // Equal rows keep the order in which they came. For right answers the flags that are true are
    // counted, so true, unset, false, true makes 2.
    std::ranges::stable_sort(rows, std::greater(), [order](const LiveParticipant& row) -> std::int64_t {
        return order == RowOrder::Points ? row.points : std::count(row.correct.begin(), row.correct.end(), true);
    });
    return rows;
}

LiveParticipant asParticipant(const EntrySlip& entry) {
    LiveParticipant user;
    // Both lists grow by one per answer, even an unanswered one, so that a question's index finds
    // the matching flag and pick. Id, name and points stay at their defaults.
    for (const EntryAnswer& answer : entry.answers) {
        const EntryAnswerPart& part = answer.firstPart();
        user.correct.push_back(part.correct);
        user.answers.push_back(
            {.selection = part.userSelection, .rangeSelection = part.userRangeSelection, .option = part.userOption()});
    }
    return user;
}

std::vector<Placing> contestPlacings(std::span<const LiveParticipant> friends, std::int64_t userPoints) {
    return placings(friends, &LiveParticipant::points, userPoints);
}

std::vector<Placing> allTimePlacings(std::span<const Friend> friends, std::int64_t userPoints) {
    return placings(friends, &Friend::allTimePoints, userPoints);
}

// Both members are references, so the contest and the entry must outlive this object; do not build
// it from temporaries.
ComparedQuestion::ComparedQuestion(const Contest& contest, const EntrySlip& entry, int index)
    : question_(contest.question(index).firstPart()), truth_(entry.answer(index).firstPart()), index_(index) {}

std::optional<MarginPick> ComparedQuestion::teamPick(const LiveParticipant& player) const {
    const PlayerPick* pick = elementAt(player.answers, index_);
    if (!pick || !isOffered(question_.selections, pick->selection))
        return std::nullopt;
    // A tie comes without a margin.
    if (pick->rangeSelection && !isOffered(question_.ranges, pick->rangeSelection))
        return std::nullopt;

    // The verdict function grades a user's answer, so the player's picks are put into a copy of
    // the user's part, which keeps the correct results.
    EntryAnswerPart asIfOwn = truth_;
    asIfOwn.userSelection = pick->selection;
    asIfOwn.userRangeSelection = pick->rangeSelection;
    // Ranges count from 0 but the label's argument is one higher, leaving 0 for a pick without a
    // margin: unset becomes 0, range 0 becomes 1.
    return MarginPick{.team = elementOrEmpty(question_.selections, pick->selection),
                      .margin = rangeLabel(question_, pick->rangeSelection.value_or(-1) + 1, truth_.value),
                      .verdict = matchupVerdict(asIfOwn)};
}

std::optional<ComparedQuestion::Choice> ComparedQuestion::choice(const LiveParticipant& player) const {
    // A player without an answer here yields an empty pick, for which choiceText() finds no option
    // and returns nothing.
    const PlayerPick& pick = elementOrEmpty(player.answers, index_);
    const auto text = choiceText(pick.selection, pick.option);
    return text ? std::optional(judged(*text, player)) : std::nullopt;
}

std::optional<ComparedQuestion::Choice> ComparedQuestion::position(const LiveParticipant& player) const {
    const QuestionOption* option = elementAt(question_.options, elementOrEmpty(player.answers, index_).option);
    return option ? std::optional(judged("Position " + option->value, player)) : std::nullopt;
}

std::optional<std::string> ComparedQuestion::correctAnswer() const {
    // A settled question can still lack a correct option, so both conditions are tested.
    if (!isSettled(truth_) || truth_.correctOption() == EntryAnswerPart::noAnswer)
        return std::nullopt;
    return choiceText(truth_.correctSelection, truth_.correctOption());
}

std::optional<std::string> ComparedQuestion::choiceText(std::optional<int> selection, std::optional<int> option) const {
    const QuestionOption* picked = elementAt(question_.options, option);
    // Parts of other types are described by the option alone; the selection is ignored.
    if (question_.type != partType::entityAndOptions)
        return picked ? std::optional(picked->value) : std::nullopt;

    const std::string& measure = question_.metaData.type;
    // The tie counts as such only when its index is the last of the selections. This comes before
    // the lookups below because a tie needs no option.
    if (!measure.empty() && selection == tieOrNoSelection && countOf(question_.selections) == tieOrNoSelection + 1)
        return "TIE";
    const Entity* side = elementAt(question_.selections, selection);
    if (!side || !picked)
        return std::nullopt;
    // Without a measure the option is a winning margin: "Otters" and "4-6" give "Otters win by
    // 4-6".
    if (measure.empty())
        return concat(side->preferredNameOrName(), " win by ", picked->value);
    const auto unit = metadataTypeText(measure);
    // A measure that has no text of its own just drops the unit, as in "Otters, 21-40".
    return concat(side->preferredNameOrName(), ", ", picked->value, unit ? " " + *unit : "");
}

ComparedQuestion::Choice ComparedQuestion::judged(std::string text, const LiveParticipant& player) const {
    // An unset flag counts as wrong, but that shows only after settlement; until then the result
    // is left empty.
    const bool right = elementOrEmpty(player.correct, index_).value_or(false);
    return {std::move(text), isSettled(truth_) ? std::optional(right) : std::nullopt};
}

} // namespace pikora
