// A user name of one's own needs a profile.
#include "base/text.h"
#include "core/applicationData.h"
#include "scripts/account/profilePrompt.h"

namespace pikora {
namespace {

class EditNameOverlay final : public ProfilePrompt {
public:
    using ProfilePrompt::ProfilePrompt;

private:
    void create() override {
        // The heading wraps where the card ends, not where the server's record breaks the name.
        drawCard("images/username@3x.png", concat("Hi, ", oneLine(data().userName.value_or("")), "!"),
                 "Let's get you a personal username. To change your username, please complete your profile.");
    }
};

} // namespace

void phone_editNameOverlay(Navigation& navigation) {
    navigation.add<EditNameOverlay>(screens::editNameOverlay);
}

} // namespace pikora
