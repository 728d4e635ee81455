/*
 * Checks the base layer: late-built parts, the event loop, JSON, the log and text helpers. The
 * loop tests move its clock by hand, so an hour passes without waiting, and they gather a trace
 * string whose order and times are then compared. The JSON, log and text tests feed in hostile or
 * broken bytes and compare the exact result.
 */
#include "base/deferred.h"
#include "base/eventLoop.h"
#include "base/json.h"
#include "base/log.h"
#include "base/signal.h"
#include "base/text.h"

#include <gtest/gtest.h>

#include <array>

namespace pikora {
namespace {

TEST(Deferred, HoldsThePartOnceBuiltAndStopsAtAUseBefore) {
    Deferred<std::string> part;
    // The death test runs its statement in a child process, so the part here is still unbuilt and
    // can be filled on the next line.
    EXPECT_DEATH(static_cast<void>(part->size()), "used before it was built");
    part.emplace("built");
    EXPECT_EQ(*part, "built");
}

TEST(EventLoop, RunsTasksInOrderEachAtItsOwnMoment) {
    EventLoop loop;
    Lifetime owner;
    std::string trace;
    const auto note = [&](char name) {
        return Callback<>(owner, [&, name] { trace += concat(name, loop.now().count(), ' '); });
    };
    // By 45 ms the repeating task has run at 20 and 40, and the two tasks due at 30 have run in
    // the order they were added.
    loop.after(30ms, note('b'));
    loop.after(30ms, note('c'));
    loop.every(20ms, note('a'));
    loop.advanceBy(45ms);
    EXPECT_EQ(trace, "a20 b30 c30 a40 ");

    trace.clear();
    // The repeating task missed thousands of turns during the skip, yet it runs once, with the
    // clock already at 3,600,000 ms.
    loop.skipTo(1h);
    EXPECT_EQ(trace, "a3600000 ") << "a sleep is not caught up on";
}

TEST(EventLoop, WorkEndsWithItsOwner) {
    EventLoop loop;
    Lifetime owner;
    Signal<> signal;
    int calls = 0;
    signal.subscribe({owner, [&] { ++calls; }});
    // The first tick signals, which raises calls to 1, and then renews the owner. That ends both
    // the subscription and the timer whose callback is still running, so neither later ticks nor
    // the last signal count.
    loop.every(10ms, {owner, [&] { signal(), owner.renew(); }});
    loop.advanceBy(1s);
    signal();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loop.nextDue());
}

TEST(EventLoop, IdleWorkWaitsForTheHostAndRunsOnce) {
    EventLoop loop;
    Lifetime owner;
    Lifetime gone;
    std::string trace;
    loop.whenIdle({owner, [&] {
                       trace += "a ";
                       loop.whenIdle({owner, [&] { trace += "b "; }});
                   }});
    // This owner ends before any idle moment comes, so its work is dropped and no "x" may reach
    // the trace.
    loop.whenIdle({gone, [&] { trace += "x "; }});
    gone.end();
    loop.advanceBy(1s);
    EXPECT_EQ(trace, "") << "time passing is no idle moment";
    EXPECT_TRUE(loop.runIdle());
    EXPECT_EQ(trace, "a ") << "what idle work asks for waits for the next idle moment";
    EXPECT_TRUE(loop.runIdle());
    EXPECT_FALSE(loop.runIdle());
    EXPECT_EQ(trace, "a b ");
    EXPECT_EQ(loop.taskCount(), 0U);
}

TEST(Json, ReadsWhatIsThereAndNothingElse) {
    // The id has 17 digits, more than a double holds exactly, so it must be kept as text. Of the
    // two members called "n" the later one wins, giving 3.5.
    const Json json = Json::parse(R"({"id":12345678901234567,"n":2.5,"big":1e300,"list":["a"],"n":3.5})").value();
    EXPECT_EQ(json["id"].id(), "12345678901234567");
    EXPECT_EQ(json["n"].number(), 3.5);
    EXPECT_EQ(json["list"].at(0).text(), "a");
    EXPECT_FALSE(json["big"].integer());
    EXPECT_FALSE(json["n"].text());
    EXPECT_TRUE(json["list"].at(1)["missing"].isNull());
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    using namespace std::string_literals;
    // A parser that recursed without a limit could exhaust the stack on 100,000 open brackets. The
    // s suffix in the list below keeps the bytes after a NUL; without it those texts would end
    // early and be valid JSON.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::string> refused = {
        "",        "<html>", "{\"a\":",     "1 2",      deep,     "{\"a\":1}\0garbage"s, "[1]\0"s,
        "[1]\xFF", "[\xFF]", "[\"a\x01\"]", "[01e400]", "[1e400", "{\"a\":1e400,}",      "[\"\\uD800]",
    };
    for (const std::string& text : refused)
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
}

// One mis-encoded name or one absurd number in a reply costs that value only, as in a web browser.
TEST(Json, OneBadValueCostsThatValueAlone) {
    const std::string mark = "\xEF\xBF\xBD";
    // The number of marks depends on the bytes: a character cut short, F0 9F 8F, gives one, while
    // a surrogate written as ED A0 80 gives one for each byte.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"[\"Caf\xE9 Rovers\"]", "Caf" + mark + " Rovers"},
        {R"(["\uD800"])", mark},
        {R"(["\uDFFFa\uD800\u0041"])", mark + "a" + mark + "A"},
        {R"(["\uD83C\uDFC8 \u00e9"])", "🏈 é"},
        {"[\"\xF0\x9F\x8F\"]", mark},
        {"[\"\xED\xA0\x80\"]", mark + mark + mark},
        {"[\"\xC0\xAFx\xE2\x82\"]", mark + mark + "x" + mark},
        {"[\"Zoë\"]", "Zoë"},
    };
    for (const auto& [text, expected] : texts) {
        const auto json = Json::parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(json->at(0).text(), expected) << text;
    }

    // Numbers beyond a double's range become null but keep their place in the list, so 3 is still
    // at index 2. One too small to hold, 1e-400, becomes 0 instead.
    const Json record = Json::parse(R"({"id":"c1","score":1e400,"low":-1E+400,"tiny":1e-400,"n":[2,)" +
                                    std::string(400, '9') + R"(,3],"big":1.5e308})")
                            .value();
    EXPECT_EQ(record["id"].text(), "c1");
    EXPECT_TRUE(record["score"].isNull());
    EXPECT_TRUE(record["low"].isNull());
    EXPECT_EQ(record["tiny"].number(), 0);
    EXPECT_EQ(record["n"].items().size(), 3U);
    EXPECT_TRUE(record["n"].at(1).isNull());
    EXPECT_EQ(record["n"].at(2).integer(), 3);
    EXPECT_EQ(record["big"].number(), 1.5e308);
}

TEST(Json, WritesMembersInOrderAndMendsBrokenText) {
    const Json json = Json::object({{"z", 1}, {"a", Json::array({true, 0.5, Json()})}, {"t", "\"\xFF"}});
    EXPECT_EQ(json.dump(), R"({"z":1,"a":[true,0.5,null],"t":"\"�"})");
}

// A reply's body, a header or a name may reach the log; none may forge a line, steer the terminal or flood the log.
TEST(Log, KeepsEachLineOneLineOfPlainBoundedText) {
    std::vector<std::string> lines;
    const Log log([&](std::string_view line) { lines.emplace_back(line); });
    // The literal is split after \x9B because a hex escape takes every hex digit that follows, and
    // the 3 and 1 of "31m" would be swallowed.
    const std::string body = "\x1B[2J\x1B]0;owned\x07\nApp Event: forged\r\tend\x7F \xC2\x9B"
                             "31m \xFF\xE2\x82"
                             " Zoë 🏈";
    log("Account deletion: ", 500, " ", body);
    log("enterScene ", "scripts.phone_main");
    log(std::string(100'000, 'x'));
    // The é takes two bytes, 500 and 501, and the limit is 500. It is left out whole and both
    // bytes are counted.
    log(std::string(499, 'x'), "é");

    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "Account deletion: 500 \\x1B[2J\\x1B]0;owned\\x07\\nApp Event: forged\\r\\tend\\x7F \\u009B31m "
                        "\\xFF\\xE2\\x82 Zoë 🏈");
    EXPECT_EQ(lines[1], "enterScene scripts.phone_main");
    EXPECT_EQ(lines[2], std::string(maxLogLine, 'x') + " [99500 more bytes]");
    EXPECT_EQ(lines[3], std::string(499, 'x') + " [2 more bytes]") << "a character is never cut in two";
}

TEST(Text, NamesFromOutsideCannotChangeAPath) {
    for (const char* name : {"", "..", "../x", "/etc/passwd", "a\\b", "a\nb"})
        EXPECT_FALSE(checkedFileName(name)) << name;
    EXPECT_TRUE(checkedFileName("c1_tile@3x Medium.png"));
    EXPECT_EQ(urlEncode("a/b?c=é &"), "a%2Fb%3Fc%3D%C3%A9%20%26");
    // A path segment of two dots would step up a level, so the dots are escaped too.
    EXPECT_EQ(urlEncode(".."), "%2E%2E");
}

TEST(Text, KeepsCharactersWhole) {
    // The ë fills bytes 3 and 4, so a limit of 3 ends before it.
    EXPECT_EQ(firstBytes("Zoë", 3), "Zo");
    EXPECT_EQ(characterCount("Zoë🏈"), 4U);
}

TEST(Text, ChangesTheCaseOfEveryScript) {
    struct Case {
        std::string_view text, upper, lower;
    };
    // A change of case may change the length, as ß becomes SS, so the result cannot be written
    // over the input. Bytes that are not UTF-8 pass through unchanged.
    const std::array cases{
        Case{"ąñ zoë", "ĄÑ ZOË", "ąñ zoë"},
        Case{"Straße", "STRASSE", "straße"},
        Case{"Σίσυφος", "ΣΊΣΥΦΟΣ", "σίσυφος"},
        Case{"Привет, Ёж", "ПРИВЕТ, ЁЖ", "привет, ёж"},
        // The same on every machine: no Turkish rules, whatever the locale.
        Case{"ılık İz", "ILIK İZ", "ılık i̇z"},
        Case{"÷ 🏈 👍🏽 12", "÷ 🏈 👍🏽 12", "÷ 🏈 👍🏽 12"},
        Case{"a\xFF"
             "b\xC3",
             "A\xFF"
             "B\xC3",
             "a\xFF"
             "b\xC3"},
        Case{"", "", ""},
    };
    for (const auto& [text, upper, lower] : cases) {
        EXPECT_EQ(upperCase(text), upper) << text;
        EXPECT_EQ(lowerCase(text), lower) << text;
    }
}

TEST(Text, ANameFromOutsideBecomesOneLine) {
    // A run of blanks that holds a break shrinks to one space, or to nothing at either end.
    // Unicode's own breaks count as well: E2 80 A8 is the line separator, C2 85 the next-line
    // control.
    const std::array<std::pair<std::string_view, std::string_view>, 7> cases{{
        {"Dana Okafor\nWork", "Dana Okafor Work"},
        {"Dana \r\n  Okafor\t(mobile)", "Dana Okafor (mobile)"},
        {"\n Dana\xE2\x80\xA8Okafor\xC2\x85 \n", "Dana Okafor"},
        {"\n\r\t", ""},
        // Blanks without a break stand as they are.
        {"  Dana  Okafor ", "  Dana  Okafor "},
        {"Zoë 🏈\fLin", "Zoë 🏈 Lin"},
        {"", ""},
    }};
    for (const auto& [text, line] : cases)
        EXPECT_EQ(oneLine(text), line) << text;
}

} // namespace
} // namespace pikora
