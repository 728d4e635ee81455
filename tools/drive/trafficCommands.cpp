// The commands that break requests, and those that check what has left the app since the mark.
#include "drive/driver.h"

#include "base/lists.h"
#include "drive/rig/failure.h"

#include <fnmatch.h>

#include <array>

namespace pikora::drive {
namespace {

Fault faultOf(const Arguments& arguments) {
    const std::string& kind = arguments.text(1);
    // A kind is taken only with its exact count of values: reply 500 without a body fits none of
    // them and ends in the message that lists the forms.
    const auto is = [&](std::string_view name, std::size_t values) {
        return kind == name && arguments.from(2).size() == values;
    };
    if (is("none", 0))
        return {};
    if (is("offline", 0))
        return {.kind = Fault::Kind::Offline};
    if (is("reply", 2))
        return {.kind = Fault::Kind::Reply, .status = arguments.count(2), .body = arguments.text(3)};
    if (is("delay", 1))
        return {.kind = Fault::Kind::Delay, .delay = arguments.time(2)};
    if (is("shuffle", 1))
        return {.kind = Fault::Kind::Shuffle, .delay = arguments.time(2)};
    if (is("mutate", 1))
        return {.kind = Fault::Kind::Mutate, .seed = static_cast<std::uint64_t>(arguments.count(2))};
    if (is("field", 2)) {
        constexpr std::array<std::pair<std::string_view, FieldDamage>, 3> damages = {
            {{"missing", FieldDamage::Missing}, {"null", FieldDamage::Null}, {"retyped", FieldDamage::Retyped}}};
        const auto* damage = findIf(damages, [&](const auto& named) { return named.first == arguments.text(3); });
        // An unknown word for the damage falls through to that same message.
        if (damage)
            return {.kind = Fault::Kind::Field, .field = arguments.text(2), .damage = damage->second};
    }
    fail("a fault is one of: offline, reply STATUS BODY, delay MS, shuffle MS, mutate SEED, field NAME "
         "missing|null|retyped, none");
}

void setFault(Driver& driver, const Arguments& arguments) {
    driver.rig.network().setFault(arguments.text(0), faultOf(arguments));
}

// The three go together: foundRequest is an index into the sent list, so once that list is emptied
// it would mean another request or none. The calls kept for dump() stay.
void mark(Driver& driver, const Arguments&) {
    driver.rig.network().forgetSent();
    driver.outsideSinceMark.clear();
    driver.foundRequest.reset();
}

// The pieces may stand in any order, and with no pieces the answer is true.
bool containsAll(std::string_view text, std::span<const std::string> pieces) {
    return std::ranges::all_of(pieces, [&](const std::string& piece) { return contains(text, piece); });
}

/// `wanted` is a method, a path and pieces of the body. The query counts only when that path has one.
bool matches(const Request& request, std::span<const std::string> wanted) {
    // The span must hold at least the method and the path. A wanted path of /contests fits a
    // request for /contests?page=2, as the query is cut off; /contests?page=3 does not, as the
    // query is then kept.
    std::string path = pathOf(request.url);
    if (!contains(wanted[1], "?"))
        path = path.substr(0, path.find('?'));
    const auto fits = [](const std::string& pattern, const std::string& text) {
        return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
    };
    return fits(wanted[0], request.method) && fits(wanted[1], path) && containsAll(request.body, wanted.subspan(2));
}

std::string summary(const Request& request) {
    // The trimming takes off the blank that an empty body leaves at the end.
    constexpr std::size_t longestBody = 600;
    return std::string(
        trimmed(concat(request.method, ' ', pathOf(request.url), ' ', firstBytes(request.body, longestBody))));
}

/// The end of a long list is what explains a failure.
std::string lastOf(std::span<const std::string> lines) {
    constexpr std::size_t most = 30;
    // A span must not be asked for more than it holds, hence the smaller number: 12 lines give all
    // 12, 50 lines give the final 30.
    return lines.empty() ? "none" : join(lines.last(std::min(lines.size(), most)), "; ");
}

// Looks from start for the first match and keeps its index for the header checks and for
// expect-later-request. A failed search leaves the earlier index as it was, and its message draws
// only on the requests from start on.
void findRequest(Driver& driver, const Arguments& arguments, std::size_t start) {
    const auto& sent = driver.rig.network().sent();
    std::vector<std::string> others;
    for (std::size_t index = start; index < sent.size(); ++index) {
        if (matches(sent[index], arguments.from(0))) {
            driver.foundRequest = index;
            return;
        }
        others.push_back(summary(sent[index]));
    }
    fail("no such request; there were: ", lastOf(others));
}

std::size_t foundIndex(const Driver& driver) {
    if (!driver.foundRequest)
        fail("no request has been found since the mark: use expect-request first");
    return *driver.foundRequest;
}

// The search begins at the mark each time, so repeating the command finds the same request again.
void expectRequest(Driver& driver, const Arguments& arguments) {
    findRequest(driver, arguments, 0);
}

// After a find at index 2 this looks from 3 on, so a run of these checks the order of the
// requests.
void expectLaterRequest(Driver& driver, const Arguments& arguments) {
    findRequest(driver, arguments, foundIndex(driver) + 1);
}

void refuteRequest(Driver& driver, const Arguments& arguments) {
    for (const Request& request : driver.rig.network().sent()) {
        if (matches(request, arguments.from(0)))
            fail("the app sent ", summary(request));
    }
}

void expectRequestCount(Driver& driver, const Arguments& arguments) {
    // COUNT is argument 0, so the method comes at 1. The number must be exact, and a COUNT of 0
    // does the work of refute-request.
    const auto count = std::ranges::count_if(
        driver.rig.network().sent(), [&](const Request& request) { return matches(request, arguments.from(1)); });
    if (count != arguments.count(0))
        fail("there were ", count, " such requests");
}

std::optional<std::string> foundHeader(Driver& driver, const std::string& name) {
    const Headers& headers = driver.rig.network().sent()[foundIndex(driver)].headers;
    // HTTP header names ignore case, so both sides are lowered before they are compared.
    const auto* header = findIf(headers, [&](const auto& sent) { return lowerCase(sent.first) == lowerCase(name); });
    return header ? std::optional(header->second) : std::nullopt;
}

void expectHeader(Driver& driver, const Arguments& arguments) {
    const auto value = foundHeader(driver, arguments.text(0));
    if (!value)
        fail("the request has no such header");
    // Without VALUE the header only has to be there; with it the whole value must match, case
    // included.
    if (arguments.size() > 1 && *value != arguments.text(1))
        fail("the header is ", inQuotes(*value));
}

void refuteHeader(Driver& driver, const Arguments& arguments) {
    if (foundHeader(driver, arguments.text(0)))
        fail("the request has that header");
}

// Unlike summary(), this gives the body uncut, and the headers too.
void listRequests(Driver& driver, const Arguments&) {
    Json list = Json::array();
    for (const Request& request : driver.rig.network().sent()) {
        list.push(Json::object({{"method", request.method},
                                {"path", pathOf(request.url)},
                                {"headers", Json::object({request.headers.begin(), request.headers.end()})},
                                {"body", request.body}}));
    }
    driver.answer.set("requests", std::move(list));
}

/// The arguments with a blank between them, texts as they are and all else as JSON.
std::string argumentText(const OutsideCall& call) {
    // The text share and the number 3 give "share 3".
    std::vector<std::string> texts;
    for (const Json& argument : call.arguments)
        texts.push_back(argument.text().value_or(argument.dump()));
    return join(texts, " ");
}

// The name must be equal, with no patterns. The pieces are sought in the joined arguments, so one
// piece may span two of them.
bool matches(const OutsideCall& call, const Arguments& wanted) {
    return call.name == wanted.text(0) && containsAll(argumentText(call), wanted.from(1));
}

void expectOutside(Driver& driver, const Arguments& arguments) {
    std::vector<std::string> others;
    // One match is enough, wherever it stands in the list. The list goes back to the last mark,
    // whatever dump() has taken since.
    for (const OutsideCall& call : driver.outsideSinceMark) {
        if (matches(call, arguments))
            return;
        others.push_back(concat(call.name, ' ', argumentText(call)));
    }
    fail("no such call; there were: ", lastOf(others));
}

void refuteOutside(Driver& driver, const Arguments& arguments) {
    for (const OutsideCall& call : driver.outsideSinceMark) {
        if (matches(call, arguments))
            fail("the app called ", call.name, ' ', argumentText(call));
    }
}

} // namespace

std::vector<Command> trafficCommands() {
    return {
        {"fault PATH KIND [VALUE...]", setFault},
        {"mark", mark},
        {"expect-request METHOD PATH [BODY-PIECE...]", expectRequest},
        {"expect-later-request METHOD PATH [BODY-PIECE...]", expectLaterRequest},
        {"refute-request METHOD PATH [BODY-PIECE...]", refuteRequest},
        {"expect-requests COUNT METHOD PATH [BODY-PIECE...]", expectRequestCount},
        {"expect-header NAME [VALUE]", expectHeader},
        {"refute-header NAME", refuteHeader},
        {"requests", listRequests},
        {"expect-outside CALL [PIECE...]", expectOutside},
        {"refute-outside CALL [PIECE...]", refuteOutside},
    };
}

} // namespace pikora::drive
