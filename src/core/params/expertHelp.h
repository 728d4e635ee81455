// The parameters of the expert help and of its video player.
#pragma once

#include <string>
#include <vector>

namespace pikora {

struct ExpertHelpParams {
    /// Of the current contest, from 1.
    int questionNumber = 1;
    /// The crowd's whole percentage for each option of a free-form question; empty when there is none.
    std::vector<int> percentageTable;
};

struct VideoParams {
    std::string title;
    std::string link;
};

} // namespace pikora
