/*
 * Checks how a command line becomes either filled-in Options or an EarlyExit with a code and a
 * message, and in what form outside links are let through. Lines are split at spaces, so no
 * argument in these tests can hold one.
 */
#include "desktop/host/options.h"

#include "base/text.h"
#include "desktop/host/links.h"

#include <gtest/gtest.h>

namespace pikora::desktop {
namespace {

// An empty result means that the program may go on; `options` is filled in place.
std::optional<EarlyExit> parse(const std::string& line, Options& options, const Program& program = {.name = "pikora"}) {
    return parseOptions(program, split(line, ' '), options);
}

TEST(Options, ReadsTheCommonOptionsAndAToolsOwn) {
    std::string now;
    std::string flow;
    // Each handler stores the value and returns false for an empty one.
    const Program tool{
        .name = "tool",
        .ownOptions = {{"--now", "TIME", "when", [&](const std::string& value) { return !(now = value).empty(); }}},
        .operand = Option{"", "FLOW", "what", [&](const std::string& value) { return !(flow = value).empty(); }}};

    Options options;
    // `--staging` takes no value, so `a.flow` after it is the operand. The state is put in
    // capitals, the server loses its final slash, and the token keeps its equals sign.
    ASSERT_FALSE(parse("--device ipad --state=ny --staging a.flow --server http://example.com/ --now 5 --token a=b",
                       options, tool));
    EXPECT_TRUE(options.device.isIpad());
    EXPECT_EQ(options.state, "NY");
    EXPECT_TRUE(options.staging);
    EXPECT_EQ(options.server, "http://example.com");
    EXPECT_EQ(options.token, "a=b");
    EXPECT_EQ(now, "5");
    EXPECT_EQ(flow, "a.flow");

    const EarlyExit help = parse("--help", options, tool).value();
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(contains(help.message, "--now TIME") && contains(help.message, "--link URL"));
}

TEST(Options, NamesWhatIsWrongAndExitsWith2) {
    // In `--token --staging` the second option is not taken as the first one's value.
    for (const std::string line : {"--colour", "--device tablet", "--device", "--token --staging", "--state Jersey",
                                   "--server file:///tmp", "--link https://example.com", "--staging=yes", "stray"}) {
        Options options;
        const EarlyExit exit = parse(line, options).value_or(EarlyExit{});
        EXPECT_EQ(exit.code, 2) << line;
        // The message must name the argument up to its first space or equals sign: `--staging=yes`
        // is looked for as `--staging`, and `stray` as a whole.
        EXPECT_TRUE(contains(exit.message, line.substr(0, line.find_first_of(" =")))) << exit.message;
    }
}

// Escapes already in a link stay as they are, while a bare space becomes `%20`. Store schemes are
// rewritten as web addresses.
TEST(OutsideLink, LetsOnlyWebMailAndStoreLinksThrough) {
    EXPECT_EQ(outsideLink("https://example.com/a?b=c%3A%2F"), "https://example.com/a?b=c%3A%2F");
    EXPECT_EQ(outsideLink("mailto:help@example.com?subject=My prize"), "mailto:help@example.com?subject=My%20prize");
    EXPECT_EQ(outsideLink("itms-apps://store.example.com/app/1"), "https://store.example.com/app/1");
    EXPECT_EQ(outsideLink("market://details?id=a.b"), "https://play.google.com/store/apps/details?id=a.b");
    for (const char* refused : {"file:///bin/sh", "/bin/sh", "--help", "javascript:alert(1)", "smb://a/b", "http:", ""})
        EXPECT_EQ(outsideLink(refused), std::nullopt) << refused;
}

} // namespace
} // namespace pikora::desktop
