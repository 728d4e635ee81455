// What the results screens share: a header on navy between the home and prize icons, a light sheet that rises below
// it, the wait for the contest's live record, and the way out.
#pragma once

#include "core/screen.h"
#include "model/contest.h"
#include "ui/buttons.h"

namespace pikora {

class ResultsFrame : public Screen {
public:
    explicit ResultsFrame(const ScreenContext& context);

protected:
    static constexpr float titleBarHeight = 96;

    /// `frame` lies between the two icons.
    virtual void createHeader(const Group& header, Rect frame) = 0;
    /// Called once: at once for an open contest, otherwise when the live record has come or has been given up.
    virtual void createBody(const Group& body, Rect frame) = 0;
    virtual void onHome() = 0;
    virtual void onPrize() = 0;

    /// The areas around the home and prize icons that take a finger.
    struct IconTouch {
        Size home;
        Size prize;
    };
    /// By default a little more than the icons' corners of the header.
    virtual IconTouch iconTouch() const { return {.home = {160, 124}, .prize = {160, 124}}; }

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void destroy() override;

    /// The contest as it was when the screen was built; an empty one if there was none.
    const Contest& contest() const { return *contest_; }
    bool isOpen() const { return contest_->state == ContestState::Open; }

    /// At the left of the title bar.
    static void createHeading(const Group& parent, Rect bar, std::string heading);
    /// Stands in for the body when the user's entry is not at hand.
    static void createNoEntryNotice(const Group& body, Rect frame);
    /// The buttons at the right of the title bar: friends and `whileOpen`, or later the experts, if any, and friends.
    /// Answers their frame.
    Rect createTitleButtons(const Group& parent, Rect bar, ScreenName comparison, const Object& whileOpen) const;
    /// Brings the title in from the right and the bottom bar out of nothing.
    void reveal(const Group& title, const Group& bottomBar) const;
    /// Clears the screen away. It takes no more touches until it is shown again.
    void leave() const;

private:
    void awaitLiveRecord();
    void checkLiveRecord(Duration giveUpAt);
    void stopWaiting();
    void slideSheet(float panelY, float bodyY) const;
    void compareWithFriends(ScreenName comparison) const;

    ContestPtr contest_;
    Rect sheet_;
    Group header_;
    Group panel_;
    Group body_;
    Image homeIcon_;
    Image prizeIcon_;
    Shape shield_;

    bool needsBody_ = true;
    bool liveRecordFailed_ = false;
    std::optional<Lifetime> wait_;
};

} // namespace pikora
