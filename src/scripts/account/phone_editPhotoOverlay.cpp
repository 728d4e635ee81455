// An avatar of one's own needs a profile.
#include "core/screens.h"
#include "scripts/account/profilePrompt.h"

namespace pikora {
namespace {

class EditPhotoOverlay final : public ProfilePrompt {
public:
    using ProfilePrompt::ProfilePrompt;

private:
    // The base class's drawCard() supplies the buttons, the fade and the way to the profile form,
    // so a prompt like this one has just its picture and its words to give.
    void create() override {
        drawCard("images/Camera@3x.png", "Say Cheese!",
                 "Let's get you a personal avatar. In order to change your picture, please complete \n"
                 " your profile first.");
    }
};

} // namespace

void phone_editPhotoOverlay(Navigation& navigation) {
    navigation.add<EditPhotoOverlay>(screens::editPhotoOverlay);
}

} // namespace pikora
