#include "scripts/onboarding/smsCode.h"

#include "core/api.h"
#include "core/app.h"

namespace pikora {

void requestSmsCode(App& app, const std::string& phoneNumber, ReplyListener listener) {
    app.api.post("/requestSmsCode", HeaderSet::Standard,
                 Json::object({{"phoneNumber", phoneNumber}, {"requesterIp", "127.0.0.1"}}), std::move(listener));
}

std::optional<Alert> smsCodeFailure(const Reply& reply) {
    if (reply.succeeded())
        return std::nullopt;
    if (reply.isError)
        return phoneSubmissionIssue();
    switch (reply.status) {
    case 400: return Alert{"Invalid Request", "Please try again."};
    case 403:
        return Alert{"Invalid Phone Number",
                     "There's an error with your phone number. Please enter a valid phone number."};
    case 429: return Alert{"Too Many Requests", "There's an issue with the server. Please wait and try again."};
    default: return Alert{"Internal Server Error", "There was a problem with the server. Please try again."};
    }
}

Alert phoneSubmissionIssue() {
    return {"Phone Submission Issue", "There was a problem submitting your phone number. Please try again."};
}

} // namespace pikora
