/*
 * Fetches the odds file and the cross-sell offer, and decodes the replies into app_.data.
 * retrieveOddsInfo() keeps itself going by a timer, while retrieveXSellInfo() asks once per call
 * and needs the IP state to be known by then. A reply that cannot be decoded ends its handler
 * early.
 */
#include "core/odds.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"

namespace pikora {
namespace {

constexpr Duration pollPeriod = 5min;

} // namespace

void Odds::retrieveOddsInfo() {
    app_.data.odds = {};
    app_.api.sendDirect(
        {.url = app_.settings.cdnServer + "odds.json", .headers = app_.api.headers(HeaderSet::Standard)},
        {app_, [this](const Reply& reply) { onOddsFile(reply); }});
    // The next round is set whatever the reply will be. Each call from outside starts a chain of
    // its own beside any that already runs.
    app_.loop.after(pollPeriod, {app_, [this] { retrieveOddsInfo(); }});
}

void Odds::retrieveXSellInfo() {
    app_.api.get("/edge/qna/opkxsell/" + urlEncode(app_.data.maxMindState), HeaderSet::Standard,
                 {app_, [this](const Reply& reply) { onXSellInfo(reply); }});
}

std::string Odds::getFullScreenXSellURL() const {
    const std::string base = app_.settings.cdnServer + "images/qna/xsell_full/offer";
    // The order decides when the two states differ: with "PA" geocoded and "NJ" by IP the result
    // ends in "offer_nj.png". Any other state gets "offer.png".
    for (const char* state : {"NJ", "PA", "CO"}) {
        if (app_.data.geocodioState == state || app_.data.maxMindState == state)
            return concat(base, "_", lowerCase(state), ".png");
    }
    return base + ".png";
}

void Odds::onOddsFile(const Reply& reply) {
    const Json file = reply.json();
    if (file.isNull())
        return;
    app_.data.odds = decodeOddsBook(file);
    app_.log(file["events"].items().size(), " event odds found");
    app_.log(file["outrights"].items().size(), " outright odds found");
}

void Odds::onXSellInfo(const Reply& reply) {
    const auto info = decodeIfObject(reply.json().at(0), decodeXSellInfo);
    if (!info)
        return;
    ApplicationData& data = app_.data;
    data.xsellImagesObject = info;
    data.xSellTitleString = info->title.value_or(" ");
    // An offer without this address keeps the earlier one, whereas the title and the off switch
    // are replaced each time.
    if (info->lobby_offer)
        data.lobbyOfferURL = info->lobby_offer;
    data.lobbyOfferOff = info->lobby_offer_disabled;

    // Nothing waits for these pictures. An empty address is skipped, which leaves any earlier file
    // of that name in place.
    const auto download = [this](const std::string& url, const char* name) {
        if (!url.empty())
            app_.api.download(url, {name, Folder::Temporary}, {});
    };
    download(info->imageUrl, "xSellTile.png");
    download(info->main_rm_ok_yes, "main_rm_ok_yes.png");
    download(info->offer_rm_ok_yes, "offer_rm_ok_yes.png");
    download(info->main_rm_ok_no, "main_rm_ok_no.png");
    download(info->offer_rm_ok_no, "offer_rm_ok_no.png");
}

} // namespace pikora
