/*
 * Refuses an ID that is too short or equal to the prompt, compared by its characters.
 */
#include "model/brandAccount.h"

namespace pikora {
namespace {

constexpr std::size_t shortestLumioId = 4;

} // namespace

bool isUsableLumioId(std::string_view id) {
    return id.size() >= shortestLumioId && id != lumioIdPrompt;
}

} // namespace pikora
