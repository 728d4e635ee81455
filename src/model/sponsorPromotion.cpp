/*
 * Reads the record to its end instead of stopping at a match, so a later entry replaces an earlier
 * one.
 */
#include "model/sponsorPromotion.h"

#include "model/wire.h"

namespace pikora {

std::string sponsorOfferLink(const Json& entered, std::string_view contestId) {
    std::string link;
    for (const Json& record : entered.items()) {
        if (textOf(record["id"]) == contestId)
            link = textOf(record["url"]);
    }
    return link;
}

} // namespace pikora
