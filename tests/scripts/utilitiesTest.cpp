// The modules that no screen of the game uses, and where the brand login keeps its password.
#include "core/accountSignIn.h"
#include "core/applicationTestbed.h"
#include "core/mod_localize.h"
#include "engine/inspect.h"
#include "support/testApp.h"
#include "ui/textStyler.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(Localizer, ReadsFormatsAndMissesTexts) {
    TestApp test;
    const auto folder = test.folder.path() / "resources/lang";
    std::filesystem::create_directories(folder);
    platform::writeAtomically(folder / "de.txt", "note\n\n a=b = c \r\nend=x=\nwon = %s: %02d, %.2f%% %n %d");
    Localizer texts(test.files);
    ASSERT_TRUE(texts.setLocale("de"));
    EXPECT_EQ(texts.str("a=b").text, "c");
    EXPECT_EQ(texts.str("end").text, "x=");
    EXPECT_EQ(texts.str("won", {"Sam", 7.0, 1.5, 1.0}).text, "Sam: 07, 1.50% %n %d");
    EXPECT_FALSE(texts.str("note").text);

    EXPECT_FALSE(texts.setLocale("fr"));
    EXPECT_EQ(texts.str("end").error, "Localization string not found!  Please add \"end\" to lang/fr.txt");
}

TEST(TextStyler, ASecondTextGoesOnWhereTheFirstEnded) {
    EXPECT_EQ(ui::textSplitter(", a, , b", ", "), (std::vector<std::string>{"", "a", "", "b"}));

    TestApp test;
    const Group view = test.stage.scenes().group();
    // The box is 70 wide, and a word of three letters 20 with its blank.
    ui::TextStyler styler(view, {0, 0, 100, 400});
    styler.textStyler("one two", 10, "blue", "b");
    styler.textStyler("six ten", 10, "", "");
    std::map<std::string, Point> words;
    for (const Sighting& word : inspect(view))
        words[word.label] = word.frame.at(0, 0);
    EXPECT_NEAR(words[" six"].x - words[" one"].x, 40, 0.01);
    EXPECT_NEAR(words[" ten"].x, words[" one"].x, 0.01);
    EXPECT_NEAR(words[" ten"].y - words[" six"].y, 14, 0.01);
}

TEST(ApplicationTestbed, EntersEachUserWhoseCodeIsAcceptedAndStops) {
    TestApp test({.token = "own"});
    test.data.contestJSON.emplace();
    for (const char* id : {"first", "last"}) {
        const auto contest = test.data.contestJSON->emplace_back(std::make_shared<Contest>());
        contest->id = id;
        contest->state = ContestState::Open;
        contest->questions = {{.parts = {{}, {}}}, {.parts = {{.ranges = {{}}}}}, {}};
    }
    test.http.answer("/requestSmsCode", "{}");
    test.http.answer("/confirmSmsCode", R"({"access_token": "made"})");
    test.http.answer("/qna/lineup", "{}");
    ApplicationTestbed testbed(test.app);
    testbed.generateUsers(2);
    test.wait(60s);
    test.http.answer("/confirmSmsCode", Reply{.status = 400});
    testbed.generateUsers(1);
    test.wait(60s);

    EXPECT_EQ(test.http.sent("/confirmSmsCode").back().body, R"({"phoneNumber":"50002","smsCode":"123456"})");
    const auto entries = test.http.sent("/qna/lineup");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].headers.back().second, "Bearer made");
    for (const char* piece : {"\"last\"", "VALUE_IN_RANGE", "ENTITY_AND_RANGE", "ENTITY_AND_VALUE"})
        EXPECT_TRUE(contains(entries[0].body, piece)) << piece;
    EXPECT_TRUE(test.logged("Entry success"));
}

TEST(AccountSignIn, ThePasswordIsInNeitherThePreferencesNorTheLog) {
    TestApp test;
    storeBrandCredentials(test.app, {"Sam", "s3cret"});
    AccountSignIn accountSignIn(test.app);
    accountSignIn.getAuthInfo();
    test.wait();
    EXPECT_TRUE(contains(test.http.sent("/kel/signin").at(0).body, "s3cret"));
    EXPECT_FALSE(contains(platform::readWhole(test.folder.path() / "preferences.json").value(), "s3cret"));
    EXPECT_FALSE(test.logged("s3cret"));
}

} // namespace
} // namespace pikora::test
