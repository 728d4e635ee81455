// Keeps the user's entries, `userEntryJSON` and `myHistoricalGames`, and hands one to the screen that edits it.
#pragma once

#include "base/lifetime.h"
#include "model/entry.h"

namespace pikora {

class App;
struct Reply;

struct EntriesFetch {
    /// Rebuilds the lobby's lists after the reply.
    bool redraw = false;
    /// Asks even within `refreshRate` seconds of the last reply.
    bool force = false;
};

class Entries {
public:
    explicit Entries(App& app) : app_(app) {}

    /// Fetches the entries, and again 60 s after the last reply for as long as the user stays signed in.
    void retrieveUserData(EntriesFetch fetch = {});

    /// The user's slip in a contest, or null. The next poll replaces it: copy the slip to keep it.
    const EntrySlip* findUserEntry(std::string_view contestId) const;

    /// Makes a contest the current one, with the user's picks and slip id if there is an entry and without if not.
    void restoreEntry(ContestPtr contest);

private:
    bool isThrottled() const;
    void onReply(const Reply& reply, bool redraw);
    void store(const Reply& reply);

    App& app_;
    /// Owns the one poll timer.
    Lifetime userDataTimer_;
    /// When the last reply came, in epoch seconds.
    std::optional<std::int64_t> userDataTimeStamp_;
};

} // namespace pikora
