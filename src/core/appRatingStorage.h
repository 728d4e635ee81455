// Decides when to ask the user to rate the app: after the 3rd accepted entry and every 10th from there.
#pragma once

namespace pikora {

class App;

class AppRatingStorage {
public:
    explicit AppRatingStorage(App& app) : app_(app) {}

    void loadSaveData();
    /// Counts an entry that the server has accepted.
    void incrementEntryCount();
    /// When a prompt is due, shows the app's own overlay on Android and the store's prompt elsewhere.
    void checkForAppRatingLaunch();

    /// The user answered the overlay, with either thumb, and is not asked again.
    void thumbsUp();
    /// The user put the overlay off until the next due count.
    void declineReview();

private:
    void saveAppData() const;

    App& app_;
    int contestCount_ = 0;
    bool thumbsUp_ = false;
    bool currentlyDeclined_ = false;
    /// The overlay was answered or declined in this run; not stored.
    bool alreadyShown_ = false;
};

} // namespace pikora
