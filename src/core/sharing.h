// Hands texts and share cards to the phone's share sheet.
#pragma once

#include "platform/files.h"

namespace pikora {

class App;

class Sharing {
public:
    explicit Sharing(App& app) : app_(app) {}

    /// The link, unless it is empty, is an item of its own.
    void shareText(const std::string& text, const std::string& link = "") const;
    /// Waits for a card that is still being drawn. If there is no such picture, the text goes alone.
    void shareCard(const std::string& text, const File& card);

    /// Whoever draws a card announces it, and says when it has been saved or has failed.
    void cardStarted(const File& card);
    void cardFinished(const File& card);

private:
    struct Share {
        std::string text;
        File card;
    };

    void open(const Share& share) const;

    App& app_;
    /// A card that was started twice stands here twice.
    std::vector<File> unsaved_;
    std::vector<Share> waiting_;
};

} // namespace pikora
