/*
 * Moves the user's prize wheel state between the server, app_.data and a small file on the phone.
 * The fetches return at once and their replies fill app_.data later, while spin hands its result
 * to the caller instead. The introduction is recorded twice, on the server and in the local file,
 * and markOnboardedAsSeen leaves it only when the server confirms.
 */
#include "core/wheel.h"

#include "base/text.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/navigation.h"
#include "core/printTable.h"
#include "core/screens.h"
#include "libs/LoadSave.h"
#include "model/profile.h"
#include "model/wheel.h"
#include "platform/dialogs.h"

namespace pikora {
namespace {

constexpr const char* onboardingFile = "onboardingTable.txt";
constexpr const char* onboardedKey = "isOnboarded";

void storeOnboarded(const LoadSave& tables, bool onboarded) {
    tables.saveTable(Json::object({{onboardedKey, onboarded}}), onboardingFile, Folder::Documents);
}

} // namespace

void Wheel::fetchFigure(std::string_view path, std::function<void(const Json&)> store) {
    // The path is copied into name because the reply comes after this call has returned, when the
    // text behind a string_view may be gone.
    const auto onReply = [this, store = std::move(store), name = std::string(path)](const Reply& reply) {
        if (reply.isError)
            return;
        app_.log(name, " answered with status ", reply.status);
        store(reply.isOk() ? reply.json() : Json());
    };
    app_.api.get(path, HeaderSet::StandardWithToken, {app_.api.signIn(), onReply});
}

void Wheel::getUserStreak() {
    fetchFigure("/prizewheel/get-days",
                [this](const Json& record) { app_.data.streak = decodeLoginStreak(record).streak; });
}

void Wheel::getUserTokens() {
    fetchFigure("/prizewheel/spin-tokens", [this](const Json& record) {
        const SpinTokenCount spins = decodeSpinTokenCount(record);
        printTable(app_.log, record);
        app_.data.spinTokens = spins.count;
        // A reply without a date leaves the earlier expiryDate standing, even when the count
        // drops.
        if (spins.expireDate)
            app_.data.expiryDate = localDateOfMs(*spins.expireDate);
    });
}

void Wheel::getCanSpin() {
    fetchFigure("/prizewheel/can-spin",
                [this](const Json& record) { app_.data.canSpin = decodeCanSpinReply(record).canSpin; });
}

// Writes nothing to app_.data, so spinTokens and canSpin stay as they were until they are fetched
// again.
void Wheel::spin(Callback<const SpinReply&> onResult) const {
    // The state is a server's unchecked text. Encoded, it can add neither a parameter nor a header.
    const std::string state = urlEncode(app_.data.maxMindState);
    // Put together by hand because the state travels twice, in the query and in a header of its
    // own.
    Request request{.url = app_.api.url("/prizewheel/spin?state=" + state),
                    .headers = app_.api.headers(HeaderSet::StandardWithToken)};
    request.headers.emplace_back("state", state);
    const auto onReply = [onResult = std::move(onResult)](const Reply& reply) {
        onResult(reply.isOk() ? decodeSpinReply(reply.json()) : SpinReply());
    };
    app_.api.send(std::move(request), {app_.api.signIn(), onReply});
}

void Wheel::getPrizeWheelSeen() {
    const auto onReply = [this](const Reply& reply) {
        app_.dialogs.setActivityIndicator(false);
        // A reply without this field keeps what is already known, and the rest of the user record
        // is ignored.
        if (const auto seen = decodeUserInfo(reply.json()).prizewheelTutorial)
            app_.data.prizeWheelSeen = seen;
    };
    app_.api.get("/qna/userInfo", HeaderSet::TokenOnly, {app_.api.signIn(), onReply});
}

// Only a good status with the field present settles the profile state. A network error raises an
// alert and moves to the rewards scene; any other answer changes nothing, so isProfileStateKnown
// stays as it was.
void Wheel::didUserCompleteProfile() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.isError) {
            app_.dialogs.setActivityIndicator(false);
            app_.dialogs.showAlert(
                {.title = "Prize Wheel Error", .message = "There was a problem loading prize wheel."});
            app_.navigation.gotoScene(screens::prizeWheelRewards, {Effect::FromBottom});
        } else if (const auto completed = decodeProfileCompletedReply(reply.json()).userProfileCompleted;
                   reply.isOk() && completed) {
            app_.data.userProfileCompleted = *completed;
            profileStateKnown_ = true;
        }
    };
    app_.api.get("/prizewheel/is-user-profile-completed", HeaderSet::TokenOnly, {app_.api.signIn(), onReply});
}

void Wheel::markOnboardedAsSeen() {
    const auto onReply = [this](const Reply& reply) {
        app_.dialogs.setActivityIndicator(false);
        // Without a reported success the user stays where they are, though the indicator is
        // already off.
        if (decodeSuccessReply(reply.json()).success)
            leaveOnboarding();
    };
    app_.dialogs.setActivityIndicator(true);
    app_.api.post("/prizewheel/mark-onboarded", HeaderSet::TokenOnly, {}, {app_.api.signIn(), onReply});
}

void Wheel::forgetUser() {
    ApplicationData& data = app_.data;
    data.spinTokens = 0;
    data.expiryDate.reset();
    data.canSpin = false;
    data.streak = 0;
    data.prizeWheelSeen.reset();
    data.userProfileCompleted = false;
    // Reset together with userProfileCompleted, so that its false is not taken for the server's
    // answer.
    profileStateKnown_ = false;
}

// With the lobby flag set, the introduction is treated as an overlay and hidden. In a scene that
// no branch names, nothing moves.
void Wheel::leaveOnboarding() const {
    Navigation& navigation = app_.navigation;
    // The flag may be left over from an earlier visit through the lobby, so the scene is asked first.
    if (navigation.currentScene() == screens::prizeWheelOnboarding)
        navigation.gotoScene(screens::main, {Effect::SlideLeft});
    else if (app_.data.prizeWheelComesFromLobby)
        navigation.hideOverlay();
    else if (navigation.currentScene() == screens::prizeWheelUserDetailsOnboarding)
        navigation.gotoScene(screens::prizeWheelRewards, {Effect::SlideLeft});
}

bool Wheel::checkUserOnboarded() const {
    const auto table = app_.tables.loadTable(onboardingFile, Folder::Documents);
    // If the phone has no table yet, one is written with false, and the answer is false too.
    if (!table)
        storeOnboarded(app_.tables, false);
    return table && (*table)[onboardedKey].isTrue();
}

void Wheel::markLocalOnbardingAsSeen() const {
    storeOnboarded(app_.tables, true);
}

void Wheel::skipOnboarding() {
    app_.data.userProfileCompleted = false;
    // Leaving the introduction still waits for the server's reply, although the local mark below
    // does not.
    markOnboardedAsSeen();
    markLocalOnbardingAsSeen();
}

} // namespace pikora
