// The square pictures that go to the share sheet with the user's picks or prize.
//
// A builder returns at once. Its card is drawn out of sight and saved half a second later, so that team logos have
// time to arrive. Sharing::shareCard() may be called straight away: it waits for the file.
#pragma once

#include "platform/files.h"

namespace pikora {

class App;

/// Where the card of a contest id or a prize key is saved.
File shareCardFile(std::string_view key);

// The cards of `currentContest`; without one, none is made.

/// A standard contest, with a row for each of `storedAnswers`.
void createShareScreenshot(App& app);
/// Without `percentText`, such as "42%", the card has no line about the crowd.
void createShareScreenshotFreeForm(App& app, const std::string& questionText,
                                   const std::optional<std::string>& percentText, const std::string& pickText);
void createShareScreenshotHiddenVoice(App& app, const std::string& pickName, int percent, const std::string& singerKey);

/// The square art of a prize's card. A prize without art of its own gets the general one.
File prizeCardArt(const App& app, std::string_view prizeKey);
/// Likewise the picture that announces the prize.
File prizeClaimArt(const App& app, std::string_view prizeKey);
void createPrizeWheelShareScreenshot(App& app, const std::string& prizeKey);

} // namespace pikora
