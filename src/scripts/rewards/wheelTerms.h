// The legal text of the prize wheel. Its sponsor is invented: an operator replaces it with terms of its own.
#pragma once

#include <string>
#include <vector>

namespace pikora {

/// The preamble, then one block for each numbered section.
std::vector<std::string> wheelTerms(const std::string& supportEmail);

} // namespace pikora
