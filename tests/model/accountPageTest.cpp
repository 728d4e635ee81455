/*
 * Checks the small calculations behind the account page from tables of input and expected result:
 * rank texts, photo sizes, verdicts on uploads and base64 text.
 */
#include "model/accountPage.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(AccountPage, OnlyAWinnerHasARank) {
    // Both figures must be above zero for a rank to appear; otherwise the number is a dash and the
    // suffix is empty. 112 takes "TH" although it ends in 2.
    const std::pair<Standing, RankText> cases[] = {
        {{21, 500}, {"21", "ST"}}, {{112, 500}, {"112", "TH"}}, {{3, 0}, {"-", ""}}, {{0, 500}, {"-", ""}}};
    for (const auto& [standing, text] : cases)
        EXPECT_EQ(allTimeRankText(LeaderBoardInfo{.money = {standing}}), text) << standing.rank;
    EXPECT_EQ(allTimeRankText({}).number, "-");
}

TEST(AccountPage, APhotoKeepsItsShapeAndStaysWithinBounds) {
    // The shorter side becomes 400, so 1200 × 800 is halved and 300 × 900 grows. A strip of 1 ×
    // 2000 stops at a length of 8000, which leaves it 4 wide. An empty size stays empty.
    const std::pair<Size, Size> cases[] = {{{1200, 800}, {600, 400}},
                                           {{300, 900}, {400, 1200}},
                                           {{250, 250}, {400, 400}},
                                           {{1, 2000}, {4, 8000}},
                                           {{}, {}}};
    for (const auto& [photo, stored] : cases)
        EXPECT_EQ(storedPhotoSize(photo), stored) << photo.width;
}

TEST(AccountPage, AnUploadIsRefusedByItsStatusOrItsErrors) {
    // Any listed error refuses the upload even if the request succeeded, but "OTHER" alone raises
    // no alert.
    const struct {
        bool succeeded;
        const char* body;
        UploadVerdict verdict;
    } cases[] = {
        {true, "{}", {}},
        {true, R"({"errors": []})", {}},
        {true, R"({"errors": ["OTHER"]})", {.refused = true}},
        {true, R"({"errors": ["OTHER", "REKOGNITION_FAILURE"]})", {.refused = true, .alerts = 1}},
        {false, "{}", {.refused = true, .alerts = 1}},
    };
    for (const auto& [succeeded, body, verdict] : cases)
        EXPECT_EQ(judgeAvatarUpload(succeeded, Json::parse(body).value()), verdict) << body;
}

TEST(AccountPage, Base64PadsItsLastGroup) {
    // One leftover byte gives two characters and two pads, two bytes give three and one. The last
    // case has bytes above 127, which must not be taken as negative.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xD8\xFF\xFB", "/9j/+w=="}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(base64(bytes), text);
}

} // namespace
} // namespace pikora
