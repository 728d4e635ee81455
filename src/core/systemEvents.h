// What the app does when the phone suspends, resumes or ends it.
#pragma once

#include "platform/phone.h"

namespace pikora {

class App;

/// Logs the event. A resume also fetches again what may have gone stale meanwhile.
void onSystemEvent(App& app, SystemEvent event);

} // namespace pikora
