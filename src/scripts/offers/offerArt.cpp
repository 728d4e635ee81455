/*
 * Chooses a picture by its place in the offer and by the user's real-money flag, and shows the
 * best copy at hand. The built-in picture goes up first, then a file in the temporary folder, and
 * failing that a download from the address the server gave.
 */
#include "scripts/offers/offerArt.h"

#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"

namespace pikora {
namespace {

const std::string& addressOf(const XSellInfo& info, OfferArt art, bool realMoneyOk) {
    if (art == OfferArt::Main)
        return realMoneyOk ? info.main_rm_ok_yes : info.main_rm_ok_no;
    return realMoneyOk ? info.offer_rm_ok_yes : info.offer_rm_ok_no;
}

} // namespace

Image offerArt(App& app, const Group& parent, OfferArt art, const File& builtIn, Rect frame) {
    const bool realMoneyOk = app.data.lumioRealMoneyOk;
    const std::string name =
        concat(art == OfferArt::Main ? "main_rm_ok_" : "offer_rm_ok_", realMoneyOk ? "yes" : "no", ".png");
    const Image image = parent.image(builtIn).setFrame(frame);
    // A download is requested under the same name that is looked up here, such as
    // main_rm_ok_yes.png.
    if (!image.setFile({name, Folder::Temporary}) && app.data.xsellImagesObject) {
        if (const std::string& url = addressOf(*app.data.xsellImagesObject, art, realMoneyOk); !url.empty())
            app.images.grabRemoteImageNoCache(image, name, url);
    }
    return image;
}

} // namespace pikora
