// Questions about prize spins, over the wheel. It leaves the wheel's back target in place.
#include "core/app.h"
#include "core/screens.h"
#include "libs/LoadSave.h"
#include "platform/phone.h"
#include "scripts/rewards/wideCloseCross.h"
#include "ui/backgrounds.h"
#include "ui/faqList.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// Loads the questions from a bundled table and shows them as a single list under a title bar, over
// a navy ground that is slightly see-through so the wheel stays faintly visible. The cross in the
// bar closes the screen.
class RewardsFaq final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this, ui::color::navy.withAlpha(0.93F));
        const auto bar = ui::titleBar(*this, {.title = "Pikora Spins FAQs", .ground = ui::Ground::Dark});
        wideCloseCross(
            bar.view, ui::Ground::Dark, [this] { close(); }, visible().size())
            .at(bar.rightSlot());
        // If the table cannot be loaded, a default Json is decoded in its place.
        const Json content = app().tables.loadTable("RewardsFaq.json", Folder::Resource).value_or(Json());
        // A named local because faqList is given a pointer to it with a count of one, so it has to
        // exist for the length of that call.
        const FaqSection questions{.entries = decodeFaqEntries(content)};
        ui::faqList(view(), bar.body, {&questions, 1}, ui::Ground::Dark);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }
};

} // namespace

void phone_rewardsFaq(Navigation& navigation) {
    navigation.add<RewardsFaq>(screens::rewardsFaq);
}

} // namespace pikora
