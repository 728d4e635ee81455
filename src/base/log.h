// The diagnostic log. No line may hold a token, a code, a password, a key, a contact or anything typed into a form.
#pragma once

#include "base/text.h"

#include <functional>

namespace pikora {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// A log on standard error.
    Log();
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// Writes the pieces as one line: log("Active Server:  ", base).
    void operator()(const auto&... pieces) const { sink_(concat(pieces...)); }

private:
    Sink sink_;
};

} // namespace pikora
