// The balances that the user last saw on the account screen. The lobby marks its avatar when one has grown since.
#pragma once

namespace pikora {

class App;

/// In the documents folder: "freeBet" in cents, and "cash" as it is displayed.
inline constexpr const char* seenBalancesFile = "balanceChanges.txt";

void recordSeenBalances(const App& app);

} // namespace pikora
