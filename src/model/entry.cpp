/*
 * Decodes the user's entries from JSON and answers questions about them. A reply holds entries, an
 * entry slips, a slip answers and an answer parts, with a decoder for each level.
 * decodeUserEntries also adds start times from the contests and sorts by them, and findUserEntry
 * searches such a list. Lookups by index or key fall back to an empty element or "0", so their
 * callers need no bounds checks.
 */
#include "model/entry.h"

#include "base/lists.h"
#include "model/sorting.h"

#include <ranges>

namespace pikora {
namespace {

// Numbers that the JSON lacks stay absent instead of turning into 0, since 0 is a real selection
// index.
EntryAnswerPart decodePart(const Json& json) {
    EntryAnswerPart part{decodeGameProgress(json)};
    part.type = textOf(json["type"]);
    part.userSelection = json["userSelection"].smallInteger();
    part.selection = json["selection"].smallInteger();
    part.userRangeSelection = json["userRangeSelection"].smallInteger();
    part.userOptions = decodePickedOptions(json["userOptions"]);
    part.value = json["value"].number();
    part.correctSelection = json["correctSelection"].smallInteger();
    part.correctRangeSelection = json["correctRangeSelection"].smallInteger();
    part.correctOptions = decodePickedOptions(json["correctOptions"]);
    part.correct = json["correct"].boolean();
    part.correctValue = textOf(json["correctValue"]);
    part.correctSelectionPoints = json["correctSelectionPoints"].smallInteger();
    part.correctRangePoints = json["correctRangePoints"].smallInteger();
    part.correctOptionPoints = json["correctOptionPoints"].smallInteger();
    part.statValues = decodeMap(json["statValues"], textOf);
    part.selectionsInfo = decodeMap(json["selectionsInfo"], textOf);
    return part;
}

EntryAnswer decodeAnswer(const Json& json) {
    return {decodeList(json["parts"], decodePart)};
}

RankInfo decodeRankInfo(const Json& json) {
    // A missing rank becomes -1, which no real rank can be, and missing cash becomes 0.
    return {.rank = json["rank"].smallInteger().value_or(RankInfo::unranked),
            .cash = json["cash"].integer().value_or(0)};
}

EntrySlip decodeSlip(const Json& json) {
    return {.slipUrlId = textOf(json["slipUrlId"]),
            .rankInfo = decodeIfObject(json["rankInfo"], decodeRankInfo),
            .answers = decodeList(json["answers"], decodeAnswer)};
}

} // namespace

std::optional<int> EntryAnswerPart::userOption() const {
    return onlyOption(userOptions);
}

std::optional<int> EntryAnswerPart::correctOption() const {
    return onlyOption(correctOptions);
}

std::string EntryAnswerPart::statValue(std::string_view key) const {
    const std::string* score = valueAt(statValues, key);
    return score && !score->empty() ? *score : "0";
}

const EntryAnswerPart& EntryAnswer::firstPart() const {
    return firstOrEmpty(parts);
}

const EntryAnswer& EntrySlip::answer(int index) const {
    return elementOrEmpty(answers, index);
}

int EntrySlip::correctCount() const {
    // An answer without parts or without a verdict counts as not right, because isCorrect treats
    // an absent verdict as false.
    return static_cast<int>(std::ranges::count_if(answers, &EntryAnswerPart::isCorrect, &EntryAnswer::firstPart));
}

UserEntry decodeUserEntry(const Json& json) {
    return {.contestUrl = textOf(json["contestUrl"]),
            .contestState = decodeContestState(json["contestState"]),
            .entries = decodeList(json["entries"], decodeSlip)};
}

std::vector<UserEntry> decodeUserEntries(const Json& reply, std::span<const ContestPtr> contests) {
    auto entries = decodeList(reply, decodeUserEntry);
    std::erase_if(entries, [](const UserEntry& entry) { return entry.contestUrl.empty(); });
    // A contest that is not found leaves the time absent. Absent compares below any value, so
    // times of 200, none and 300 end up as 300, 200, none.
    for (UserEntry& entry : entries) {
        if (const ContestPtr contest = findContest(contests, entry.contestUrl))
            entry.startTime = contest->startTime;
    }
    // An absent time counts as the oldest. Left among the others, such an entry would keep them from being ordered.
    safeSort(entries, [](const UserEntry& a, const UserEntry& b) { return a.startTime > b.startTime; });
    return entries;
}

const EntrySlip* findUserEntry(std::span<const UserEntry> entries, std::string_view contestId) {
    // Walks from the back, so the later of two entries for the same contest wins. The first hit
    // ends the search even if it has no slip, and the result is then null.
    for (const UserEntry& entry : entries | std::views::reverse) {
        if (entry.contestUrl == contestId)
            return entry.firstSlip();
    }
    return nullptr;
}

StoredAnswers entryToStoredAnswers(const EntrySlip& slip) {
    StoredAnswers stored;
    for (const EntryAnswer& answer : slip.answers) {
        // The number is worked out before the push, so the first answer gets 0 + 1 = 1. An answer
        // without parts is stored too, which keeps the later numbers in step with their questions.
        stored.push_back({.questionNumber = countOf(stored) + 1});
        for (const EntryAnswerPart& part : answer.parts) {
            stored.back().parts.push_back({.type = part.type,
                                           .selection = part.userSelection,
                                           .rangeSelection = part.userRangeSelection,
                                           .options = part.userOptions,
                                           .value = part.value});
        }
    }
    return stored;
}

} // namespace pikora
