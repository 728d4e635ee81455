// Tells a user without a profile that what they tapped needs one, and leads to the profile form.
#pragma once

#include "core/screen.h"

namespace pikora {

class ProfilePrompt : public Screen {
public:
    using Screen::Screen;

protected:
    void drawCard(const char* picture, std::string heading, std::string message);

private:
    void show(Phase phase) override;
    void fadeAway() const;
};

} // namespace pikora
