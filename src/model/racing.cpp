/*
 * Reads the finishing bands of a race as texts, judges its answers and chooses the screen that
 * follows an entry. Each function works from its arguments alone, so there is no state to keep in
 * step.
 */
#include "model/racing.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {

std::vector<std::string> bandGlyphs(std::string_view band) {
    std::vector<std::string> labels = split(band, '-');
    if (labels.size() < 2)
        return labels;
    // "40-+" splits into "40" and "+", so its dash has to be left out here, while "1-5" gets its
    // dash back below.
    if (labels.back() == "DNF" || labels.back() == "+")
        return {labels.front(), labels.back()};
    return {labels.front(), "-", labels.back()};
}

std::string pickedBand(const Contest& contest, const EntrySlip& entry, int index) {
    const auto option = entry.answer(index).firstPart().userOption();
    const std::string& band = elementOrEmpty(contest.question(index).firstPart().options, option).value;
    return contains(band, "+") ? replaced(band, "-", "") : band;
}

std::string driverNameLine(std::string_view name) {
    return upperCase(oneLine(name));
}

// One part settled as wrong is enough to fail the answer; an answer without parts counts as right.
bool isStillRight(const EntryAnswer& answer) {
    return !findIf(answer.parts, [](const EntryAnswerPart& part) { return part.correct == false; });
}

RaceOffer raceOffer(const Contest& contest, bool inSportsbookState, bool replyListsOdds) {
    const std::string& type = contest.xSellType;
    // An empty type in the NFL has to be caught here, since the next test takes every other empty
    // type inside a sportsbook state.
    if (inSportsbookState && (type == "LITE" || (type.empty() && contest.league == "NFL")))
        return RaceOffer::ShortConfirmation;
    if (inSportsbookState && (type == "FULL" || type.empty()))
        return replyListsOdds ? RaceOffer::ParlayPrompt : RaceOffer::SportsbookOffer;
    return contest.nonLegalXSellType == "TRUE" ? RaceOffer::PartnerPrompt : RaceOffer::Confirmation;
}

} // namespace pikora
