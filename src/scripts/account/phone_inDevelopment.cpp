// Says that a feature is not ready yet. Any tap closes it.
#include "core/screens.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

class InDevelopment final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::dim(*this, 0.75F);
        view().image("images/inDevelopment.png").setScale(0.5).at(visible().center());
        view().tapArea(visible()).onTap([this] { close(); });
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }
};

} // namespace

void phone_inDevelopment(Navigation& navigation) {
    navigation.add<InDevelopment>(screens::inDevelopment);
}

} // namespace pikora
