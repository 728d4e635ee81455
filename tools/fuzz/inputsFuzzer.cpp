// Feeds arbitrary bytes to each reader of what comes from outside the app: the server's records, the links that
// open it, a contest's theme file and a contest's image pack. The first byte chooses the reader, the rest is its
// input. A crash, a sanitizer report or a hang here is a fault that a server, a link or a pack could set off.
#include "base/json.h"
#include "model/campaign.h"
#include "model/contacts.h"
#include "model/contest.h"
#include "model/contestTheme.h"
#include "model/eligibility.h"
#include "model/entry.h"
#include "model/faq.h"
#include "model/friends.h"
#include "model/leaderboard.h"
#include "model/lineup.h"
#include "model/lineupSubmission.h"
#include "model/liveContest.h"
#include "model/lobbyLink.h"
#include "model/odds.h"
#include "model/profile.h"
#include "model/punditFeed.h"
#include "model/question.h"
#include "model/sportEvent.h"
#include "model/user.h"
#include "model/wheel.h"
#include "platform/files.h"
#include "platform/zip.h"

#include <cstdint>
#include <cstdlib>

namespace pikora {
namespace {

void decodeRecords(const Json& json) {
    decodeCampaign(json);
    decodeContestCampaign(json);
    decodePrizeWheelCampaign(json);
    decodeSuggestFriendsReply(json);
    decodeAddFriendsReply(json);
    decodeSearchUserReply(json);
    decodeContestState(json);
    decodeReverseGeocodeReply(json);
    decodeUserEntry(json);
    decodeFaqEntries(json);
    decodeFaqSections(json);
    decodePerson(json);
    decodeFriendsInfo(json);
    decodeLeaderboardData(json);
    decodePickedOptions(json);
    for (const int status : {200, 401, 500})
        decodeLineupReply(status, json);
    decodePlayerPicks(json);
    decodeLiveContest(json);
    decodeOddsType(json);
    decodeSlateOdds(json);
    decodeOddsBook(json);
    decodeParlayOdds(json);
    decodeContestOddsInfo(json);
    decodeXSellInfo(json);
    decodeSuccessReply(json);
    decodePunditFeed(json);
    decodeEntity(json);
    decodeContestQuestion(json);
    decodeGameProgress(json);
    decodeScoreCenterData(json);
    decodeUserInfo(json);
    decodeVersionInfo(json);
    decodeSpinTokenCount(json);
    decodeLoginStreak(json);
    decodeCanSpinReply(json);
    decodeProfileCompletedReply(json);
    decodeSpinReply(json);
    decodeFeaturedPrizes(json);

    // Entries are matched with the contests, so both come from the same input, as a reply of each kind.
    Json contestReply = Json::object({{"payload", json["contests"]}});
    const ContestList contests = decodeContestList(contestReply).value_or(ContestList{});
    const auto single = std::make_shared<Contest>(decodeContest(json));
    for (const ContestPtr& contest : contests) {
        for (int index = -1; index <= static_cast<int>(contest->questions.size()); ++index)
            contest->question(index);
        contest->topPayout();
    }
    decodeUserEntries(json["entries"], contests);
    decodeUserEntries(json, std::span(&single, 1));
}

void readTheme(const Json& json) {
    const ContestTheme theme = decodeContestTheme(json);
    for (int index = -1; index <= static_cast<int>(theme.questions.size()) + 1; ++index)
        theme.question(index);
}

void readLink(std::string_view text) {
    if (const auto link = parseLobbyLink(text)) {
        for (const DeepLinkAnswer& answer : link->answers) {
            for (const int count : {0, 1, 3, 100}) {
                answer.optionIndex(count);
                answer.teamIndex(count);
                answer.stepIndex(count);
            }
        }
    }
    parseDeepLinkAnswers(text);
}

const platform::Files& scratchFolders() {
    static const platform::Files files = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pikora-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return platform::Files(pattern, pattern);
    }();
    return files;
}

// As the app does with a contest's pack: into the documents folder, and only the contest's own files.
void unpack(std::string_view bytes) {
    const platform::Files& files = scratchFolders();
    const File archive{"c1.zip", Folder::Temporary};
    if (!files.write(archive, bytes))
        std::abort();
    platform::unzip(files, archive, Folder::Documents, {.unpackedBytes = 1024 * 1024, .namePrefix = "c1_"});
    for (const std::string& name : files.list(Folder::Documents)) {
        if (!name.starts_with("c1_"))
            std::abort();
    }
    files.clear(Folder::Documents);
}

} // namespace
} // namespace pikora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pikora;
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        if (const auto json = Json::parse(input)) {
            decodeRecords(*json);
            // What was read, mended or not, writes out as a document that reads again.
            if (!Json::parse(json->dump()))
                std::abort();
        }
        break;
    case 1: readTheme(Json::parse(input).value_or(Json())); break;
    case 2: readLink(input); break;
    default: unpack(input); break;
    }
    return 0;
}
