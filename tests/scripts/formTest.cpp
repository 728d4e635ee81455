// A form's page as the screen shows it while it scrolls.
#include "ui/form.h"

#include "core/navigation.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

class LongForm final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        form_.emplace(*this, ui::FormOptions{});
        form_->skip(200);
        form_->beginCard();
        for (const FormField id : {FormField::FirstName, FormField::LastName, FormField::Email})
            form_->addFields({{.id = id, .title = "A FIELD"}});
        form_->addButton("SEND", [] {});
        form_->endCard();
        form_->skip(1200);
    }

    std::optional<ui::Form> form_;
};

TEST(Form, ScrollsTheRowsOnItsCardAsOneOpaquePicture) {
    TestApp test;
    test.app.navigation.add<LongForm>(screens::cashOutInfo);
    test.app.navigation.gotoScene(screens::cashOutInfo);
    test.wait(1s);
    const auto opaquePictures = [&] {
        test.stage.compose(640);
        int count = 0;
        for (const DrawItem& item : test.stage.frame()) {
            const auto* layer = std::get_if<LayerArt>(&item.art->content);
            count += layer && layer->opaque && item.frame.width > 500 && item.frame.height > 300 ? 1 : 0;
        }
        return count;
    };
    opaquePictures();
    for (int step = 0; step < 3; ++step) {
        test.stage.wheel({320, 600}, {0, 40});
        test.wait(Animator::frameTime);
        EXPECT_EQ(opaquePictures(), 1) << "after " << step + 1 << " turns of the wheel";
    }
}

} // namespace
} // namespace pikora::test
