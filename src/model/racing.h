// The rules of a racing contest, in which each question asks in which band of positions one driver will finish.
#pragma once

#include "model/entry.h"

namespace pikora {

/// The glyphs that write a band on the slider: "1-5" is "1", "-" and "5"; "36-DNF" and "40-+" go without the dash.
std::vector<std::string> bandGlyphs(std::string_view band);

/// The band that the entry picked for the question at `index`, from 0: "21-DNF", or "31+" for "31-+". Empty for none.
std::string pickedBand(const Contest& contest, const EntrySlip& entry, int index);

/// A driver's first or last name as a name box writes it: in capitals, on its one line whatever breaks the contest's
/// record holds.
std::string driverNameLine(std::string_view name);

/// A pick counts as right until it has been settled as wrong.
bool isStillRight(const EntryAnswer& answer);

/// What follows an accepted entry in a race.
enum class RaceOffer { ShortConfirmation, ParlayPrompt, SportsbookOffer, PartnerPrompt, Confirmation };

RaceOffer raceOffer(const Contest& contest, bool inSportsbookState, bool replyListsOdds);

} // namespace pikora
