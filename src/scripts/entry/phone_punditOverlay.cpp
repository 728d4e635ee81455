// What the experts offer on one question: a featured video, their own picks, and quotes and clips.
#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/params/expertHelp.h"
#include "engine/scrollView.h"
#include "platform/phone.h"
#include "scripts/entry/expertCards.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

constexpr float cardGap = 18;

class PunditOverlay final : public ScreenWith<ExpertHelpParams> {
public:
    using ScreenWith::ScreenWith;

private:
    // Builds the list and then fills it from the top: video, picks, insights. `list_` and
    // `column_` must be set before the add methods run, since these draw into the one and stack
    // with the other.
    void create() override {
        background(*this);
        // The cross takes a finger over a third of the width and a tenth of the height, above the list.
        const Rect body = titleBar(*this, {.title = "EXPERT HELP",
                                           .onClose = [this] { exit(); },
                                           .exitTouch = ScreenShare{1 / 3.F, 0.1F}.of(visible().size())})
                              .body;
        // Drawn before the list, so that the cards lie on the band.
        view().rect(body, color::band);
        list_ = ScrollView::create(view(), body, {.endMargin = 100}).content();
        column_ = Column({body.width / 2, 0});

        // Without a contest, or without a feed under its id, the screen still opens, with its
        // title bar and an empty list.
        const ContestPtr contest = data().currentContest;
        if (const PunditFeed* feed = contest ? valueAt(data().punditInfo, contest->id) : nullptr) {
            addFeaturedVideo(*contest, *feed);
            addPicks(*contest, *feed);
            addInsights(*contest, *feed);
        }
    }

    // The dark status bar set here is undone in hide(), so the two must change together.
    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            navigation().enterScene(std::nullopt);
        }
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    // Counts from 1, unlike pages and questions elsewhere: the third page is page 2 and arrives
    // here as 3. The feed is searched with this number, while contest.question() takes it less
    // one.
    int question() const { return params().questionNumber; }

    void addHeading(const char* text) {
        const TextStyle style{
            .size = 24, .color = color::slate, .align = Align::Left, .width = expertCardWidth, .letterSpacing = 2};
        column_.add(list_.text(text, style), 32);
    }

    // Without a featured video the heading is left out too. The picture's cache name holds contest
    // and question, as in "Featured Video 12-3.png" for question 3 of contest 12, so that two
    // questions don't share a name.
    void addFeaturedVideo(const Contest& contest, const PunditFeed& feed) {
        if (const NewsVideo* video = featuredVideo(feed, question())) {
            addHeading("FEATURED VIDEO");
            addVideo(*video, concat("Featured Video ", contest.id, "-", question(), ".png"));
        }
    }

    void addPicks(const Contest& contest, const PunditFeed& feed) {
        // The cards are matched against the question's first part only.
        const QuestionPart& part = contest.question(question() - 1).firstPart();
        const auto picks = expertPicks(feed, question());
        if (!picks.empty())
            addHeading("PICKS");
        // A free-form contest gets option cards, which also take the percentages handed over by
        // the screen that opened this one. Other contests get team cards.
        for (const ExpertPick& pick : picks) {
            // A college goes by its place, so its location would only repeat its name.
            column_.add(contest.freeForm ? optionPickCard(app(), list_, pick, part, params().percentageTable)
                                         : teamPickCard(app(), list_, pick, part, contest.league != "NCAAF"),
                        cardGap);
        }
    }

    void addInsights(const Contest& contest, const PunditFeed& feed) {
        const auto insights = expertInsights(feed, question());
        if (!insights.empty())
            addHeading("INSIGHTS");
        // Counts quotes as well as videos. If a quote comes first and a video second, the video is
        // cached as "Video2-3-12-100x100.png" for question 3 of contest 12.
        int position = 0;
        for (const ExpertInsight& insight : insights) {
            ++position;
            // An insight holds a pointer to a quote or to a video. A further kind would need a
            // branch of its own, or std::get would throw for it.
            if (const auto* quote = std::get_if<const NewsQuote*>(&insight))
                column_.add(quoteCard(list_, **quote), cardGap);
            else
                addVideo(*std::get<const NewsVideo*>(insight),
                         concat("Video", position, "-", question(), "-", contest.id, "-100x100.png"));
        }
    }

    void addVideo(const NewsVideo& video, std::string cacheName) {
        // The handler carries its own VideoParams and no reference to `video`, as the tap comes
        // long after this call has returned.
        const auto onPlay = [this, clip = VideoParams{video.title, video.link}] { play(clip); };
        column_.add(videoCard(app(), list_, video, {.cacheName = std::move(cacheName), .onPlay = onPlay}), cardGap);
    }

    // Android plays the clip through the bridge, while other platforms open the video overlay
    // above this screen. The report is the same for both.
    void play(const VideoParams& clip) const {
        app().analytics.report("expertHelpMediaSelect");
        if (app().device.isAndroid())
            callBridge(app(), [clip](auto& bridge) { bridge.playVideo(clip.title, clip.link); });
        else
            navigation().showOverlay(screens::playVideo, {}, clip);
    }

    // The way out for the title bar's cross. It slides down, mirroring the way
    // PickScreen::showExpertHelp() brings the screen up.
    void exit() const {
        app().analytics.report("expertHelpExit");
        close({.effect = Effect::SlideDown, .time = 250ms});
    }

    Group list_;
    // Starts at a stand-by point and gets its real centre in create(), once the width of the body
    // is known.
    Column column_{Point{}};
};

} // namespace

// PickScreen::showExpertHelp() opens the screen under this name and supplies its ExpertHelpParams.
void phone_punditOverlay(Navigation& navigation) {
    navigation.add<PunditOverlay>(screens::punditOverlay);
}

} // namespace pikora
