// The parameters of the show contest's confirmation.
#pragma once

namespace pikora {

struct ShowPickParams {
    /// The option picked for the contest's last question, from 1.
    int userSelection = 1;
    /// The whole percentage of players who picked it too.
    int userPercentages = 0;
};

} // namespace pikora
