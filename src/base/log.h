// The diagnostic log. No line may hold a token, a code, a password, a key, a contact or anything typed into a form.
#pragma once

#include "base/text.h"

#include <functional>

namespace pikora {

/// The longest line that the log keeps. A line also carries what servers, links and files sent, of any length.
inline constexpr std::size_t maxLogLine = 500;

/// A text as a log line may hold it: control characters and bytes that are not UTF-8 become escapes, so that no text
/// can start a forged line or steer the terminal, and the text is cut to `maxBytes` with a mark that tells how much
/// was left out.
std::string loggable(std::string_view text, std::size_t maxBytes = maxLogLine);

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// A log on standard error.
    Log();
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// Writes the pieces as one line: log("Active Server:  ", base). Every line is made loggable, as any piece may
    /// have come from outside.
    void operator()(const auto&... pieces) const { sink_(loggable(concat(pieces...))); }

private:
    Sink sink_;
};

} // namespace pikora
