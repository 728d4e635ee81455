// Waiting for the records that the lobby is built from.
#pragma once

#include "base/eventLoop.h"
#include "engine/display.h"

namespace pikora {

class App;
struct ApplicationData;

/// How often a waiting screen asks again.
inline constexpr Duration askAgainPeriod = 5s;
/// How long a waiting screen may wait for the records before the player is told that it cannot get them.
inline constexpr Duration stallPatience = 20s;

bool isReadyForLobby(const ApplicationData& data);

/// Asks for what is still missing of the user's records. The contests and the lobby record look after themselves.
void askAgainForUserRecords(App& app);

/// Tells the player, on a plate centred at `center`, that the records cannot be had. The screen keeps asking on its
/// own; the notice only says why nothing happens, and goes when the returned group is removed.
Group showStallNotice(const Group& parent, Point center);

} // namespace pikora
