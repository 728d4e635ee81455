/*
 * Sends plain text straight to a share sheet, and holds a picture back until its drawing has
 * ended. Shares of cards still in unsaved_ wait in waiting_, and each cardFinished tries the whole
 * queue again.
 */
#include "core/sharing.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/bridge.h"
#include "platform/dialogs.h"

namespace pikora {

void Sharing::shareText(const std::string& text, const std::string& link) const {
    if (app_.device.isAndroid())
        callBridge(app_, [text, link](auto& bridge) { bridge.shareAction(text, link); });
    else
        app_.dialogs.showShareSheet({.text = text, .link = link});
}

void Sharing::shareCard(const std::string& text, const File& card) {
    // Without the library nothing is shared, not even the text.
    if (!app_.qrxlibrary)
        return;
    if (holds(unsaved_, card))
        waiting_.push_back({text, card});
    else
        open({text, card});
}

void Sharing::cardStarted(const File& card) {
    unsaved_.push_back(card);
}

void Sharing::cardFinished(const File& card) {
    // Drops one entry only, so a card started twice stays unsaved until its second finish.
    if (const auto started = std::ranges::find(unsaved_, card); started != unsaved_.end())
        unsaved_.erase(started);
    // The queue is emptied first because shareCard may append to waiting_, which would upset a
    // loop running over it.
    for (const Share& share : std::exchange(waiting_, {}))
        shareCard(share.text, share.card);
}

void Sharing::open(const Share& share) const {
    const auto path = app_.files.path(share.card);
    if (!path || !app_.files.exists(share.card)) {
        shareText(share.text);
        return;
    }
    callBridge(app_, [text = share.text, path = *path](auto& bridge) {
        bridge.shareImage(text, std::filesystem::absolute(path));
    });
}

} // namespace pikora
