// Asking the server to send a sign-in code, which both sign-in screens do.
#pragma once

#include "platform/dialogs.h"
#include "platform/http.h"

namespace pikora {

class App;

void requestSmsCode(App& app, const std::string& phoneNumber, ReplyListener listener);

/// What to tell the user when the reply means that no code was sent.
std::optional<Alert> smsCodeFailure(const Reply& reply);
/// For a sign-in request that did not reach the server.
Alert phoneSubmissionIssue();

} // namespace pikora
