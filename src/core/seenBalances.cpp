/*
 * Writes the two current balances over those in the file and keeps its other members.
 */
#include "core/seenBalances.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "libs/LoadSave.h"

namespace pikora {

void recordSeenBalances(const App& app) {
    const ApplicationData& data = app.data;
    Json seen = app.tables.loadTable(seenBalancesFile, Folder::Documents).value_or(Json());
    seen.set("freeBet", data.freeBetBalance);
    // A "0" is stored as a number, other amounts as text.
    seen.set("cash", data.userBalance == "0" ? Json(0) : Json(data.userBalance));
    app.tables.saveTable(seen, seenBalancesFile, Folder::Documents);
}

} // namespace pikora
