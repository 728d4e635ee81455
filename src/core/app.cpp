#include "core/app.h"

#include "core/account.h"
#include "core/analytics.h"
#include "core/api.h"
#include "core/appRatingStorage.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/engagement.h"
#include "core/entries.h"
#include "core/experts.h"
#include "core/friends.h"
#include "core/images.h"
#include "core/links.h"
#include "core/location.h"
#include "core/navigation.h"
#include "core/odds.h"
#include "core/packs.h"
#include "core/postEntry.h"
#include "core/scores.h"
#include "core/screenCalls.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "core/standings.h"
#include "core/wheel.h"
#include "libs/LoadSave.h"

namespace pikora {

template <class Part, class... Args>
Part& App::own(Args&&... args) {
    const auto part = std::make_shared<Part>(std::forward<Args>(args)...);
    parts_.push_back(part);
    return *part;
}

// One line for each member, in the order of the header.
// clang-format off
App::App(EventLoop& loop, const Log& log, const platform::Platform& platform, Stage& stage, Settings settings)
    : loop(loop)
    , log(log)
    , settings(own<Settings>(std::move(settings)))
    , stage(stage)
    , device(platform.device)
    , files(platform.files)
    , preferences(platform.preferences)
    , keychain(platform.keychain)
    , dialogs(platform.dialogs)
    , phone(platform.phone)
    , media(platform.media)
    , qrxlibrary(platform.qrxlibrary)
    , data(own<ApplicationData>())
    , screenCalls(own<ScreenCalls>())
    , tables(own<LoadSave>(files, log))
    , api(own<Api>(*this, platform))
    , navigation(own<Navigation>(*this, stage, log))

    // Contests and what surrounds them.
    , campaigns(own<Campaigns>(*this))
    , contests(own<Contests>(*this))
    , entries(own<Entries>(*this))
    , odds(own<Odds>(*this))
    , packs(own<Packs>(*this))
    , postEntry(own<PostEntry>(*this))
    , scores(own<Scores>(*this))

    // The user.
    , account(own<Account>(*this))
    , experts(own<Experts>(*this))
    , friends(own<Friends>(*this))
    , images(own<Images>(*this))
    , location(own<Location>(*this))
    , standings(own<Standings>(*this))
    , wheel(own<Wheel>(*this))

    // What leaves the app.
    , analytics(own<Analytics>(*this))
    , engagement(own<Engagement>(*this))
    , links(own<Links>(*this))
    , sharing(own<Sharing>(*this))
    , rating(own<AppRatingStorage>(*this))
{
    data.imageServer = this->settings.cdnServer + "images/qna/avatar/";
}
// clang-format on

App::~App() {
    lifetime_.end();
    while (!parts_.empty())
        parts_.pop_back();
}

} // namespace pikora
