#include "core/applicationTestbed.h"

#include "base/lists.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"

namespace pikora {
namespace {

constexpr int suffixCount = 10'000;
constexpr int highestValue = 6;
constexpr int codeRefused = 400;

std::vector<LineupAnswerPart> randomParts(const ContestQuestion& question, EventLoop& loop) {
    if (question.parts.size() == 2) {
        const auto part = [&] {
            return LineupAnswerPart{.type = partType::valueInRange, .value = loop.random(0, highestValue)};
        };
        return {part(), part()};
    }
    if (const int ranges = countOf(question.firstPart().ranges); ranges > 0) {
        return {{.type = partType::entityAndRange,
                 .selection = loop.random(0, 1),
                 .rangeSelection = loop.random(0, ranges - 1)}};
    }
    return {{.type = partType::entityAndValue, .selection = tieOrNoSelection, .value = 0}};
}

const Contest* lastOpenContest(const ApplicationData& data) {
    const Contest* last = nullptr;
    for (const ContestPtr& contest : data.contestJSON.value_or(ContestList())) {
        if (contest->state == ContestState::Open)
            last = contest.get();
    }
    return last;
}

} // namespace

void ApplicationTestbed::generateUsers(int count) {
    for (; count > 0; --count) {
        const std::string suffix = zeroPadded(suffix_, 4);
        app_.log(zeroPadded(prefix_, 6), '-', suffix);
        requestCode(concat(prefix_, suffix));
        if (++suffix_ == suffixCount) {
            ++prefix_;
            suffix_ = 0;
        }
    }
}

void ApplicationTestbed::requestCode(const std::string& phoneNumber) {
    const auto onReply = [this, phoneNumber](const Reply& reply) {
        if (arrived(reply))
            confirmCode(phoneNumber);
    };
    app_.api.post("/requestSmsCode", HeaderSet::Standard,
                  Json::object({{"phoneNumber", phoneNumber}, {"requesterIp", "127.0.0.1"}}), {lifetime_, onReply});
}

void ApplicationTestbed::confirmCode(const std::string& phoneNumber) {
    const auto onReply = [this](const Reply& reply) {
        if (arrived(reply) && reply.status != codeRefused)
            enterContest(reply.json()["access_token"].text().value_or(""));
    };
    app_.api.post("/confirmSmsCode", HeaderSet::Standard,
                  Json::object({{"phoneNumber", phoneNumber}, {"smsCode", app_.settings.testSmsCode}}),
                  {lifetime_, onReply});
}

void ApplicationTestbed::enterContest(const std::string& token) {
    const Contest* contest = lastOpenContest(app_.data);
    if (!contest)
        return;
    const Contest& counted = app_.data.currentContest ? *app_.data.currentContest : *contest;
    StoredAnswers answers;
    for (int index = 0; index < countOf(counted.questions); ++index)
        answers.push_back({index + 1, randomParts(elementOrEmpty(contest->questions, index), app_.loop)});
    const Json body = Json::object({{"contestId", contest->id},
                                    {"answers", encodeStoredAnswers(answers)},
                                    {"lat", "30.2672"},
                                    {"lon", "-97.7431"},
                                    {"debugLoc", "USA_TX"}});

    Headers headers = app_.api.headers(HeaderSet::Standard);
    headers.emplace_back("Authorization", "Bearer " + token);
    const auto onReply = [this](const Reply& reply) {
        if (reply.isError)
            app_.log("Lineup submission error!");
        else if (reply.isOk() && reply.json()["error"].isNull())
            app_.log("Entry success");
    };
    app_.api.send({.url = app_.api.url("/qna/lineup"), .method = "POST", .headers = headers, .body = body.dump()},
                  {lifetime_, onReply});
}

bool ApplicationTestbed::arrived(const Reply& reply) const {
    if (reply.isError)
        app_.log("Network error!");
    return !reply.isError;
}

} // namespace pikora
