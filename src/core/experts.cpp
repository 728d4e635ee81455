/*
 * Requests one contest's feed and files the decoded reply under the id that was asked for, which
 * the callback holds as its own copy.
 */
#include "core/experts.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"

namespace pikora {

void Experts::retrieveContestPunditData(const std::string& contestId) {
    const auto onReply = [this, contestId](const Reply& reply) {
        if (const Json record = reply.json(); !record.isNull())
            app_.data.punditInfo[contestId] = decodePunditFeed(record);
    };
    app_.api.get("/edge/qna/feeds/" + urlEncode(contestId), HeaderSet::Standard, {app_, onReply});
}

} // namespace pikora
