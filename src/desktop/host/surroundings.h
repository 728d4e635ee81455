// What every facility of the desktop phone works with.
#pragma once

#include "base/eventLoop.h"
#include "base/json.h"
#include "base/log.h"
#include "base/signal.h"
#include "desktop/host/options.h"
#include "desktop/host/shell.h"
#include "platform/files.h"

namespace pikora::desktop {

struct Surroundings {
    const Options& options;
    EventLoop& loop;
    const Log& log;
    const platform::Files& files;
    Shell& shell;
    /// Announces a call that leaves the app, with its arguments.
    Signal<const std::string&, const Json::Array&> leftApp;
};

} // namespace pikora::desktop
