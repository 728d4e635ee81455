/*
 * Turns an entry into a shared card with a message. shareEntry() picks the kind of contest, has
 * the matching card drawn, and only then reports the action and passes on the card file named by
 * the contest's id. The two helpers for show and free-form contests gather the texts and the share
 * of the crowd that their cards need.
 */
#include "scripts/results/shareEntry.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/engagement.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "model/lookupTables.h"
#include "model/percentageTable.h"
#include "model/resultCards.h"
#include "model/sharedPicks.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

/// A show contest is shared by the contestant picked in its last question.
void drawShowCard(App& app, const Contest& contest, const EntrySlip& entry) {
    const int last = countOf(contest.questions) - 1;
    // The same index picks the option and its percentage, so the table must keep the order of the
    // question's options.
    const auto picked = entry.answer(last).firstPart().userOption();
    const QuestionOption& option = elementOrEmpty(contest.question(last).firstPart().options, picked);
    // An option without an entity gives an empty key. If singerNames() has no name for the key,
    // the card shows the option's own text in capitals.
    const std::string key = option.entity ? option.entity->athleteId : "";
    const int percent = elementOrEmpty(buildPercentageTable(contest, last), picked);
    createShareScreenshotHiddenVoice(app, singerNames(key).value_or(upperCase(option.value)), percent, key);
}

/// A free-form contest is shared by its first question. A pick of a team and a margin has no share of the crowd.
void drawFreeFormCard(App& app, const Contest& contest, const EntrySlip& entry) {
    const QuestionPart& question = contest.question(0).firstPart();
    const EntryAnswerPart& pick = entry.answer(0).firstPart();
    // This case must return early, because the lines below read the pick as an index into the
    // options.
    if (pick.type != partType::options) {
        createShareScreenshotFreeForm(app, question.description, std::nullopt, pickSummaryText(pick, question));
        return;
    }
    // A table entry of 62 is shown as "62%", beside the text of the picked option.
    const int percent = elementOrEmpty(buildPercentageTable(contest, 0), pick.userOption());
    createShareScreenshotFreeForm(app, question.description, concat(percent, "%"),
                                  elementOrEmpty(question.options, pick.userOption()).value);
}

} // namespace

void shareEntry(App& app, const Contest& contest, const EntrySlip& entry) {
    const std::string& handle = app.settings.shareHandle;
    const std::string& link = app.settings.shareLinkUrl;
    // It captures by reference, which holds because it is called only before shareEntry() returns.
    const auto share = [&](const char* action, const std::string& text) {
        app.analytics.report(action);
        app.sharing.shareCard(text, shareCardFile(contest.id));
    };

    app.engagement.sharePicksBraze();
    // The label is tested before the free-form flag, so a Hidden Voice contest gets the show card
    // even if it is marked free-form as well.
    if (contest.label == ContestLabel::HiddenVoice) {
        drawShowCard(app, contest, entry);
        share("shareHiddenVoiceResults", concat("Here's my Hidden Voice pick from ", handle,
                                                "! Can you beat me for a chance to win free cash? ", link));
    } else if (contest.freeForm) {
        drawFreeFormCard(app, contest, entry);
        share("shareFreeformResults", picksShareText(ContestLabel::None, handle, link));
    } else {
        // Unlike the other two, this card is drawn from the app alone, without the contest or the
        // entry being passed.
        createShareScreenshot(app);
        share("sharePick6Results", picksShareText(contest.label, handle, link));
    }
}

} // namespace pikora
