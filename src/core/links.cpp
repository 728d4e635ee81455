/*
 * Opens addresses outside the app, through qrxlibrary on Android and through the phone object
 * elsewhere.
 */
#include "core/links.h"

#include "core/app.h"
#include "core/settings.h"
#include "platform/phone.h"
#include "platform/qrxlibrary.h"

namespace pikora {

void Links::openURL(const std::string& url) const {
    if (app_.device.isAndroid())
        app_.qrxlibrary->openURL(url);
    else
        app_.phone.openURL(url);
}

void Links::launchXSell(int sourceId, std::string_view adSet) const {
    const Settings& settings = app_.settings;
    // Only adSet is encoded here. The campaign name and both links go in as they stand, so the
    // settings must hold them ready for a query.
    openURL(concat(settings.xSellLinkBase, "?pid=pko_prod&c=", settings.xSellCampaignName,
                   "&is_retargeting=true&af_dp=", settings.xSellAppLink, "&af_web_dp=", settings.xSellWebLink,
                   "&af_adset=", urlEncode(adSet), "&af_ad=_&af_sub1=&af_sub2=ALL&af_sub4=", sourceId, "&af_sub5="));
}

} // namespace pikora
