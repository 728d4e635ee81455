/*
 * Turns account data into what the screen shows, and prepares and judges a new avatar. The
 * functions share no state, and each answers from its arguments alone. For an avatar,
 * storedPhotoSize sets the size before the upload and judgeAvatarUpload reads the reply after it.
 */
#include "model/accountPage.h"

#include "base/text.h"
#include "model/format.h"

#include <algorithm>
#include <cmath>

namespace pikora {
namespace {

constexpr float shorterPhotoSide = 400;
/// A sliver of a picture would otherwise be blown up to more than the phone's memory.
constexpr float longestPhotoSide = 8000;
/// Each must be tapped away, so a runaway reply could lock the user out.
constexpr int mostUploadAlerts = 5;

} // namespace

RankText allTimeRankText(const std::optional<LeaderBoardInfo>& standing) {
    const Standing money = standing.value_or(LeaderBoardInfo()).money.allTime;
    if (money.amount == 0 || money.rank <= 0)
        return {.number = "-"};
    return {.number = concat(money.rank), .suffix = upperCase(numberToPlace(money.rank))};
}

double displayedAmount(std::string_view text) {
    return parseNumber(replaced(text, ",", "")).value_or(0);
}

Size storedPhotoSize(Size photo) {
    const auto [shorter, longer] = std::minmax(photo.width, photo.height);
    if (shorter <= 0)
        return {};
    // The smaller scale wins: 3000 x 4000 becomes 400 x 533, but 100 x 5000 stops at 160 x 8000.
    const float scale = std::min(shorterPhotoSide / shorter, longestPhotoSide / longer);
    return {std::round(photo.width * scale), std::round(photo.height * scale)};
}

UploadVerdict judgeAvatarUpload(bool succeeded, const Json& body) {
    const auto errors = body["errors"].items();
    const auto problems = static_cast<int>(std::ranges::count(errors, Json("REKOGNITION_FAILURE")));
    // A failed reply gives at least one alert even when it lists no such problem. A 2xx reply with
    // some other error is refused without an alert.
    return {.refused = !succeeded || !errors.empty(),
            .alerts = std::clamp(problems, succeeded ? 0 : 1, mostUploadAlerts)};
}

std::string base64(std::string_view bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view triple = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < triple.size() ? static_cast<unsigned char>(triple[i]) : 0U);
        // A group of n bytes fills n + 1 characters, and "=" takes the rest: the single byte "M"
        // gives "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= triple.size() ? alphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

} // namespace pikora
