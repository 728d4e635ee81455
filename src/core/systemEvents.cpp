/*
 * Logs each phone event by name and acts on one of them, the resume. That fetches the campaigns
 * after a delay, whatever the scene, and at once the data behind the results or main scene if one
 * of them is current.
 */
#include "core/systemEvents.h"

#include "core/app.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/entries.h"
#include "core/navigation.h"
#include "core/screenCalls.h"
#include "core/screens.h"

namespace pikora {
namespace {

constexpr Duration campaignsDelay = 1000ms;

std::string_view nameOf(SystemEvent event) {
    switch (event) {
    case SystemEvent::ApplicationStart: return "applicationStart";
    case SystemEvent::ApplicationSuspend: return "applicationSuspend";
    case SystemEvent::ApplicationResume: return "applicationResume";
    case SystemEvent::ApplicationExit: return "applicationExit";
    }
    // Reached by a value that none of the cases names.
    return "unknown";
}

void onResume(App& app) {
    app.loop.after(campaignsDelay, {app, [&app] { app.campaigns.retrieveCampaigns(); }});

    const ScreenName scene = app.navigation.currentScene();
    if (scene == screens::results) {
        app.entries.retrieveUserData();
    } else if (scene == screens::main) {
        app.contests.retrieveContestData();
        // On iOS a return to the main scene is also the moment to look for a deep link.
        if (app.device.isIos())
            app.screenCalls.checkforDeeplink();
    }
}

} // namespace

void onSystemEvent(App& app, SystemEvent event) {
    app.log("App Event: ", nameOf(event));
    if (event == SystemEvent::ApplicationResume)
        onResume(app);
}

} // namespace pikora
