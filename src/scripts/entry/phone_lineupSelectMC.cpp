// The free-form pick screen: multiple-choice and team-then-margin questions, under the game that they are about.
#include "base/lists.h"
#include "core/app.h"
#include "core/images.h"
#include "model/calendar.h"
#include "model/matchup.h"
#include "scripts/entry/freeFormScreen.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

// Each page carries its own question text and choices, and the header above them is shared by the
// pages. The choices themselves are handled by the base class; this class adds the header and the
// share card.
class LineupSelectMC final : public FreeFormScreen {
public:
    using FreeFormScreen::FreeFormScreen;

private:
    void create() override {
        buildThemedShell({.exitAction = "freeFormContestExit"});
        for (int question = 0; question < pageCount(); ++question) {
            addQuestionText(page(question), question);
            buildChoices(question);
        }
        buildHeader();
    }

    void buildHeader() const {
        const Point title{topBar().centerX(), topBar().centerY() + 4};
        const float captionY = header().bottom() - 28;
        const TextStyle caption{.font = ui::font::oswald, .size = 23, .color = headerColor()};
        // Drawn before the branch below, so the start time shows under both kinds of header.
        view().text(clockText(localDateOfMs(contest().startTime)), caption).at(title.x, captionY);
        if (!headerShowsTeams())
            return addContestTitle(Rect::around(title, {400, 76}));

        view().text("VS", {.font = ui::font::industry, .size = 38, .color = headerColor()}).at(title);
        // The first team goes 112 to the left of the title and each further one 224 to the right
        // of the last, so two teams stand evenly on both sides of the "VS".
        float x = title.x - teamOffset;
        for (const std::string& id : contestTeams(contest())) {
            // The placeholder fills the place first and is then handed to the image store together
            // with the team's id.
            const Image logo = view().image("images/placeholderImage.png").setSize({72, 72}).at(x, title.y - 4);
            app().images.grabEntityImage(logo, {.athleteId = id, .type = EntityType::Team}, PictureSize::Thumbnail);
            // A team without a standing gets no record line, but x still moves on and the next
            // team keeps its place.
            if (const TeamStanding* standing = contest().standing(id))
                view().text(recordText(standing, "-"), caption).at(x, captionY);
            x += 2 * teamOffset;
        }
    }

    void onSubmitted() override {
        const QuestionPart& first = contest().question(0).firstPart();
        // When a selection was made, as on a team-then-margin question, its name is shared;
        // otherwise it is the value of the picked option.
        const std::string& picked = pick(0).selection ? elementOrEmpty(first.selections, pick(0).selection).name
                                                      : elementOrEmpty(first.options, pick(0).option()).value;
        createShareScreenshotFreeForm(app(), first.description, agreement(0), picked);
    }

    // Distance from the title to a logo's centre, thus half the distance between two teams.
    static constexpr float teamOffset = 112;
};

} // namespace

void phone_lineupSelectMC(Navigation& navigation) {
    navigation.add<LineupSelectMC>(screens::lineupSelectMC);
}

} // namespace pikora
