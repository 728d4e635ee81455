// The frequently asked questions. The screen stays built, so a later visit finds the same answers open.
#include "core/app.h"
#include "core/screens.h"
#include "libs/LoadSave.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/faqList.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

class Faq final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto toHelp = [this] { navigation().gotoScene(screens::help, {Effect::SlideDown}); };
        const auto bar =
            ui::titleBar(*this, {.title = "FAQs", .onClose = toHelp, .exitTouch = ui::cornerExit.of(visible().size())});
        // A table that fails to load is replaced by a default Json, so decodeFaqSections() is
        // handed a value either way and the title bar, built before it, still offers the way out.
        const Json content = app().tables.loadTable("HelpText.json", Folder::Resource).value_or(Json());
        ui::faqList(view(), bar.body, decodeFaqSections(content), ui::Ground::Light);
    }

    // Because the screen is not rebuilt between visits, whatever must happen on a return belongs
    // here and not in create().
    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            // The name entered is that of the help hub, the screen that toHelp returns to, and not
            // faq.
            navigation().enterScene(screens::help);
        }
    }
};

} // namespace

void phone_faq(Navigation& navigation) {
    navigation.add<Faq>(screens::faq);
}

} // namespace pikora
