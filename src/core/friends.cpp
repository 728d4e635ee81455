/*
 * Fetches the signed-in user's friends and replaces the stored record before any redraw.
 */
#include "core/friends.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screenCalls.h"

namespace pikora {

void Friends::retrieveUserFriends(bool refreshList) {
    const auto onReply = [this, refreshList](const Reply& reply) {
        // An error empties the record without a redraw; a reply without JSON leaves it as it was.
        if (reply.isError) {
            app_.data.friendsInfo = {};
        } else if (const Json record = reply.json(); !record.isNull()) {
            app_.data.friendsInfo = decodeFriendsInfo(record);
            if (refreshList)
                app_.screenCalls.populateFriendsScroller();
        }
    };
    app_.api.get("/qna/friends", HeaderSet::StandardWithToken, {app_.api.signIn(), onReply});
}

} // namespace pikora
