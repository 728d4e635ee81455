// What the overlays that compare picks have in common: the title, the list of who has entered while the contest is
// open, and afterwards a band of questions above a row for each player.
//
// It keeps the records of the moment it was built; nothing is refreshed while it shows.
#pragma once

#include "core/lightScreen.h"
#include "core/params/comparison.h"
#include "model/comparison.h"
#include "ui/pager.h"

namespace pikora {

class ComparisonFrame : public LightScreen<ComparisonParams> {
public:
    struct Options {
        RowOrder order = RowOrder::Points;
        /// Whether "FRIENDS ENTERED" stays when nobody has.
        bool captionsEmptyList = false;
        /// Whether the user's own row says "You".
        bool marksOwnRow = true;
    };

    ComparisonFrame(const ScreenContext& context, Options options);

protected:
    /// Brings a row's pick up to the question on view.
    using Redraw = std::function<void()>;

    /// The room for a pick. It ends at the origin of its cell, which lies halfway down the row.
    static constexpr float pickWidth = 280;

    /// Fills the room under the title, for a contest that is no longer open.
    virtual void createComparison(Rect body) = 0;
    /// Draws the player's pick for the question on view. The player outlives the cell.
    virtual Redraw createPick(const Group& cell, const LiveParticipant& player) = 0;

    const Contest& contest() const { return *contest_; }
    /// Without answers if the user's entry is not known.
    const EntrySlip& entry() const { return entry_; }
    ComparedQuestion question() const { return {contest(), entry_, current_}; }

    /// The caption and one empty page for each question.
    ui::Pager createBand(const Group& parent, Rect frame, std::function<void(int)> onChange = {});
    /// The list of players, and the user's row along the bottom of `frame`.
    void createRows(const Group& parent, Rect frame);

    struct MarkArt {
        File right;
        File wrong;
    };
    /// A pick that is a text and one mark, and changes at once.
    static Redraw createChoice(const Group& cell, std::function<std::optional<ComparedQuestion::Choice>()> choice,
                               MarkArt art);

private:
    void create() override;
    void show(Phase phase) override;

    bool showsExperts() const { return params().type == Comparison::Talent; }
    void createEntryView(Rect body) const;
    void createList(const Group& parent, Rect frame);
    void addPick(const Group& row, Rect frame, const LiveParticipant& player);

    Options options_;
    std::shared_ptr<const Contest> contest_;
    EntrySlip entry_;
    LiveParticipant user_;
    std::vector<LiveParticipant> players_;
    int current_ = 0;
    Signal<> redraw_;
};

} // namespace pikora
