// Keeps `friendsInfo`, the user's friends.
#pragma once

namespace pikora {

class App;

class Friends {
public:
    explicit Friends(App& app) : app_(app) {}

    /// With `refreshList`, the friends list redraws itself once the record has arrived.
    void retrieveUserFriends(bool refreshList);

private:
    App& app_;
};

} // namespace pikora
