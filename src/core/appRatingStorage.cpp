#include "core/appRatingStorage.h"

#include "core/app.h"
#include "core/navigation.h"
#include "core/screens.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"

namespace pikora {
namespace {

constexpr int firstDueCount = 3;
constexpr int entriesBetweenPrompts = 10;

bool isDue(int count) {
    return count >= firstDueCount && (count - firstDueCount) % entriesBetweenPrompts == 0;
}

} // namespace

void AppRatingStorage::loadSaveData() {
    const platform::Preferences& stored = app_.preferences;
    contestCount_ = stored.get("contestCount").smallInteger().value_or(contestCount_);
    thumbsUp_ = stored.get("thumbsUp").boolean().value_or(thumbsUp_);
    currentlyDeclined_ = stored.get("currentlyDeclined").boolean().value_or(currentlyDeclined_);
}

void AppRatingStorage::saveAppData() const {
    app_.preferences.set(
        {{"contestCount", contestCount_}, {"thumbsUp", thumbsUp_}, {"currentlyDeclined", currentlyDeclined_}});
}

void AppRatingStorage::incrementEntryCount() {
    ++contestCount_;
    currentlyDeclined_ = false;
    saveAppData();
}

void AppRatingStorage::checkForAppRatingLaunch() {
    if (!isDue(contestCount_))
        return;
    if (!app_.device.isAndroid()) {
        // The store does not tell what the user did, so moving past the due count is what keeps it from asking twice.
        incrementEntryCount();
        app_.dialogs.requestReview();
    } else if (!thumbsUp_ && !currentlyDeclined_ && !alreadyShown_) {
        app_.navigation.showOverlay(screens::ratingAppOverlay,
                                    {.effect = Effect::CrossFade, .time = 250ms, .delay = 500ms});
    }
}

void AppRatingStorage::thumbsUp() {
    thumbsUp_ = true;
    alreadyShown_ = true;
    saveAppData();
}

void AppRatingStorage::declineReview() {
    currentlyDeclined_ = true;
    alreadyShown_ = true;
    saveAppData();
}

} // namespace pikora
