/*
 * Supplies the legal links, the header picture and the notice panel from which the giveaway
 * screens are put together.
 */
#include "scripts/rewards/giveawayPieces.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/website.h"
#include "ui/backgrounds.h"
#include "ui/form.h"

namespace pikora {

Group legalLinks(App& app, const Group& parent, Color color) {
    const Group links = parent.group();
    // The title is captured as a bare pointer, so it must point to text that lives as long as the
    // link, as a literal does.
    const auto link = [&](std::string label, WebsitePage page, const char* title) {
        return ui::textButton(links, std::move(label),
                              [&app, page, title] { showWebsitePageAndReturn(app, page, title); },
                              {.font = ui::font::proximaBold, .size = 21, .color = color});
    };
    ui::row({link("OFFICIAL RULES", WebsitePage::Rules, "Rules"),
             link("PRIVACY POLICY", WebsitePage::PrivacyPolicy, privacyPolicyTitle)},
            2 * ui::margin, {});
    return links;
}

Rect addHeaderArt(ui::Form& form, const File& picture, float height, std::function<void()> onClose) {
    const Rect frame = form.area().topStrip(height);
    form.page().image(picture).setFrame(frame, Fit::Cover);
    ui::closeCross(form.page(), ui::Ground::Dark, std::move(onClose)).at(frame.right() - 48, 62);
    // Moves the form on past the picture and a margin, so that the next field starts below it.
    form.skip(height + ui::margin);
    return frame;
}

std::string currentContestId(const ApplicationData& data) {
    return data.currentContest ? data.currentContest->id : "";
}

// The order matters: the plate is created first and empty to lie behind the rest, gets its size
// once `fill` has fixed the column's bottom, and only then is the finished panel fitted to the
// screen.
void GiveawayNotice::buildPanel(const File& picture, const std::function<void(const Group&, ui::Column&)>& fill) const {
    ui::dim(*this);
    const Group panel = view().group();
    const Shape plate = panel.roundedRect({}, ui::cardRadius, ui::color::deepBlue);
    ui::Column column({});
    column.add(panel.image(picture).scaleToWidth(panelWidth));
    fill(panel, column);
    plate.setFrame({-panelWidth / 2, 0, panelWidth, column.bottom() + 36});
    ui::fitInto(panel, visible().inset(ui::margin));
}

// The notice stays for 250 ms before it fades, and is gone after about half a second.
void GiveawayNotice::fadeAway() const {
    close({.effect = Effect::CrossFade, .time = 250ms, .delay = 250ms});
}

} // namespace pikora
