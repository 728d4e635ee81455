/*
 * Builds the band once, invisible, after which each update fills it for one question and fades it
 * in or out.
 */
#include "scripts/entry/expertStrip.h"

#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "ui/style.h"

#include <ranges>

namespace pikora {

ExpertStrip::ExpertStrip(const Group& parent, Rect area, bool showsPlaceholder, std::function<void()> onTap) {
    const Rect band = area.topStrip(bandHeight);
    const Group view = parent.group().setAlpha(0).onTap(std::move(onTap));
    // The strip becomes a handle to this group, so that fading the strip fades everything in it.
    ObjectBase::operator=(view);
    view.rect(band, ui::color::blue);

    const Point face{band.left() + 54, band.centerY()};
    view.image("images/contestEnterPunditBackground@3x.png").setSize({58, 58}).at(face);
    picture_ = view.image("images/placeholderImageProfile.png")
                   .setSize({52, 52}, Fit::Cover)
                   .setMask("images/playerMask.png")
                   .setAlpha(showsPlaceholder ? 1 : 0)
                   .at(face);

    const float left = face.x + 44;
    line_ = view.text("", {.size = 25, .align = Align::Left, .maxWidth = band.right() - ui::margin - left})
                .at(left, face.y);
}

void ExpertStrip::update(App& app, const PunditFeed& feed, int questionNumber) const {
    // The feed is searched from its end, so of several matching experts the one listed last wins;
    // one without a text is passed over.
    const auto latestFirst = feed.gameExperts | std::views::reverse;
    const auto expert = std::ranges::find_if(latestFirst, [&](const GameExpert& one) {
        return one.questionNumber == questionNumber && one.isFeatured() && !one.text.empty();
    });
    const bool found = expert != latestFirst.end();
    // Without a match the old line and picture stay as they are while the band fades out.
    if (found) {
        line_.setText(oneLine(expert->text));
        app.images.grabAvatar(picture_, expert->expertUuid);
    }
    animate({.time = 250ms, .alpha = found ? 1.F : 0.F});
}

} // namespace pikora
