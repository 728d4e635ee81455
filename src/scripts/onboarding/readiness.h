// Waiting for the records that the lobby is built from.
#pragma once

#include "base/eventLoop.h"

namespace pikora {

class App;
struct ApplicationData;

/// How often a waiting screen asks again.
inline constexpr Duration askAgainPeriod = 5s;

bool isReadyForLobby(const ApplicationData& data);

/// Asks for what is still missing of the user's records. The contests and the lobby record look after themselves.
void askAgainForUserRecords(App& app);

} // namespace pikora
