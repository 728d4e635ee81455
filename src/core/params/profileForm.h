// The parameters of the two profile forms.
#pragma once

#include "model/forms.h"

namespace pikora {

struct ProfileFormParams {
    /// Present when the form comes back from the web view.
    std::optional<ProfileFormValues> values;
};

} // namespace pikora
