// The id of every screen: its name, the way it is usually shown, and its parameters.
//
// Nearly every file includes this one, so the parameters are only declared. A caller that passes some includes
// their header from core/params/.
#pragma once

#include "core/screenId.h"

namespace pikora {

// Names the screens with compile-time ids, so that code can open and compare them without
// including them. The template argument ties an id to its parameters. ScreenId stores no value of
// that type, so a declaration is enough here. ScreenWith takes the parameters out by their exact
// type and uses the defaults when it finds none of that type. Two ids are equal when their names
// are, whatever their Shown value, so each string has to stay unique.
struct CashoutParams;
struct ComparisonParams;
struct ExpertHelpParams;
struct FreeSpinParams;
// When both members are set, the question decides and the game of the score feed is not read.
struct InsightsParams;
struct PrizeParams;
// The web view carries the same values in its `formValues`, so what the user typed survives a
// visit to a page.
struct ProfileFormParams;
struct ShowPickParams;
struct TokenDropParams;
// Defined in core/params/expertHelp.h, together with ExpertHelpParams; it has no header of its
// own.
struct VideoParams;
struct WebViewParams;

namespace screens {

// Sign-in and onboarding.
inline constexpr ScreenId<> splash{"scripts.phone_splash", Shown::AsScene};
inline constexpr ScreenId<> primary{"scripts.phone_primary", Shown::AsScene};
inline constexpr ScreenId<> loginLite{"scripts.phone_loginLite", Shown::AsScene};
inline constexpr ScreenId<> logInNative{"scripts.phone_logInNative", Shown::AsScene};
inline constexpr ScreenId<> confirmLocation{"scripts.phone_confirmLocation", Shown::AsScene};
inline constexpr ScreenId<> confirmNotification{"scripts.phone_confirmNotification", Shown::AsScene};
inline constexpr ScreenId<> loading{"scripts.phone_loading", Shown::AsScene};
inline constexpr ScreenId<> login{"scripts.phone_login", Shown::AsScene};
inline constexpr ScreenId<> forgotPassword{"scripts.phone_forgotPassword", Shown::AsScene};
inline constexpr ScreenId<> signup{"scripts.phone_signup", Shown::AsScene};
// This id and the next are two separate screens: their names differ, so they never compare equal,
// though both are usually overlays.
inline constexpr ScreenId<> confirmEmail{"scripts.phone_confirmEmail", Shown::AsOverlay};
inline constexpr ScreenId<> confirmEmailOverlay{"scripts.phone_confirmEmailOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> emailActivation{"scripts.phone_emailActivation", Shown::AsScene};
inline constexpr ScreenId<> landing{"scripts.phone_landing", Shown::AsScene};
inline constexpr ScreenId<> pokerlumioLogin{"scripts.phone_pokerlumioLogin", Shown::AsScene};
inline constexpr ScreenId<> connectionErrOverlay{"scripts.phone_connectionErrOverlay", Shown::AsOverlay};

// The lobby and scores.
inline constexpr ScreenId<> main{"scripts.phone_main", Shown::AsScene};
inline constexpr ScreenId<> userGames{"scripts.phone_userGames", Shown::AsScene};
inline constexpr ScreenId<> scoreCenter{"scripts.phone_scoreCenter", Shown::AsScene};
inline constexpr ScreenId<> viewMoreGames{"scripts.phone_viewMoreGames", Shown::AsScene};

// Contest entry.
inline constexpr ScreenId<> lineupSelect{"scripts.phone_lineupSelect", Shown::AsScene};
// PostEntry names this screen after a campaign link. The id takes no parameters, so the contest
// has to be current and its entry restored before the screen opens.
inline constexpr ScreenId<> lineupSelectMC{"scripts.phone_lineupSelectMC", Shown::AsScene};
inline constexpr ScreenId<> lineupSelectKRGA{"scripts.phone_lineupSelectKRGA", Shown::AsScene};
inline constexpr ScreenId<> lineupSelectHV{"scripts.phone_lineupSelectHV", Shown::AsScene};
inline constexpr ScreenId<> lineupSelectNASCAR{"scripts.phone_lineupSelectNASCAR", Shown::AsScene};
inline constexpr ScreenId<> prizeOverlay{"scripts.phone_prizeOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> prizeOverlayFreeBet{"scripts.phone_prizeOverlayFreeBet", Shown::AsOverlay};
inline constexpr ScreenId<> prizeOverlaySweepstakes{"scripts.phone_prizeOverlaySweepstakes", Shown::AsOverlay};
// Opened without parameters, it sees question 1 and an empty percentage table, which stands for no
// crowd figures.
inline constexpr ScreenId<ExpertHelpParams> punditOverlay{"scripts.phone_punditOverlay", Shown::AsOverlay};
// Both the title and the link are empty by default, so a caller has to pass them for there to be a
// video.
inline constexpr ScreenId<VideoParams> playVideo{"scripts.phone_playVideo", Shown::AsOverlay};

// Results and standings.
inline constexpr ScreenId<> results{"scripts.phone_results", Shown::AsScene};
inline constexpr ScreenId<> resultsNASCAR{"scripts.phone_resultsNASCAR", Shown::AsScene};
inline constexpr ScreenId<> contestBreakdownPoints{"scripts.phone_contestBreakdownPoints", Shown::AsScene};
inline constexpr ScreenId<> contestBreakdown{"scripts.phone_contestBreakdown", Shown::AsScene};
inline constexpr ScreenId<> contestBreakdownNASCAR{"scripts.phone_contestBreakdownNASCAR", Shown::AsScene};
// Usually a scene, despite its name. Read the Shown value and not the name, here and for the other
// ids that end in "Overlay".
inline constexpr ScreenId<> leaderboardOverlay{"scripts.phone_leaderboardOverlay", Shown::AsScene};
inline constexpr ScreenId<> userWinOverlay{"scripts.phone_userWinOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> talentContest{"scripts.phone_talentContest", Shown::AsOverlay};
inline constexpr ScreenId<> talentLeaderboard{"scripts.phone_talentLeaderboard", Shown::AsScene};

// Offers after an entry, and the sportsbook.
inline constexpr ScreenId<> entryConfirmOverlay{"scripts.phone_entryConfirmOverlay", Shown::AsScene};
// `getPostEntryScreen` returns a plain `ScreenId<>`, so this id and the others that it can return
// must stay without a parameter type, or that code no longer compiles. The campaign to show is in
// the current contest by the time this id is returned.
inline constexpr ScreenId<> postEntryInterstitial{"scripts.phone_postEntryInterstitial", Shown::AsScene};
// Without parameters it sees option 1 picked by 0 percent of the players, which looks like a real
// result, so pass both values.
inline constexpr ScreenId<ShowPickParams> entryConfirmHVOverlay{"scripts.phone_entryConfirmHVOverlay",
                                                                Shown::AsOverlay};
// Named for a SingleGame offer. The games are in `oddsEvents`, which is filled just before the id
// is returned.
inline constexpr ScreenId<> oddsShare{"scripts.phone_oddsShare", Shown::AsScene};
// Named for an Outright offer, with its games handed over in the same way.
inline constexpr ScreenId<> outRightOverlay{"scripts.phone_outRightOverlay", Shown::AsScene};
// Named for a Parlay offer. An offer of kind None gets entryConfirmOverlay instead.
inline constexpr ScreenId<> postEntryOverlay{"scripts.phone_postEntryOverlay", Shown::AsScene};
inline constexpr ScreenId<InsightsParams> orvelBetInsightsOverlay{"scripts.phone_orvelBetInsightsOverlay",
                                                                  Shown::AsOverlay};
// Takes the same parameters as the id above, so a caller can fill them once and then choose
// between the two.
inline constexpr ScreenId<InsightsParams> orvelBetInsightsOverlayNonLegal{
    "scripts.phone_orvelBetInsightsOverlayNonLegal", Shown::AsOverlay};
inline constexpr ScreenId<> sportsBookOverlay{"scripts.phone_sportsBookOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> freeBetBreakdown{"scripts.phone_freeBetBreakdown", Shown::AsOverlay};
inline constexpr ScreenId<> freeBetOverlay{"scripts.phone_freeBetOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirm{"scripts.phone_entryConfirm", Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirmGenericOverlay{"scripts.phone_entryConfirmGenericOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirmXSellPrompt{"scripts.phone_entryConfirmXSellPrompt", Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirmXSellOverlay{"scripts.phone_entryConfirmXSellOverlay", Shown::AsOverlay};
// A scene, whereas the other ids that begin with entryConfirmXSellPrompt are overlays.
inline constexpr ScreenId<> entryConfirmXSellPromptOrvel{"scripts.phone_entryConfirmXSellPromptOrvel", Shown::AsScene};
inline constexpr ScreenId<> entryConfirmXSellPromptZedu{"scripts.phone_entryConfirmXSellPromptZedu", Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirmXSellPromptNonLegal{"scripts.phone_entryConfirmXSellPromptNonLegal",
                                                            Shown::AsOverlay};
inline constexpr ScreenId<> entryConfirmXSellPromptQS{"scripts.phone_entryConfirmXSellPromptQS", Shown::AsOverlay};
inline constexpr ScreenId<> entryXSell{"scripts.phone_entryXSell", Shown::AsScene};
inline constexpr ScreenId<> entryXSellAccount{"scripts.phone_entryXSellAccount", Shown::AsScene};
inline constexpr ScreenId<> entryXSellPopUp{"scripts.phone_entryXSellPopUp", Shown::AsScene};

// Friends.
inline constexpr ScreenId<ComparisonParams> friendsContest{"scripts.phone_friendsContest", Shown::AsOverlay};
// Shares its parameters with friendsContest. Without them both compare the user with friends, so a
// comparison with the experts has to pass Comparison::Talent.
inline constexpr ScreenId<ComparisonParams> friendsContestNASCAR{"scripts.phone_friendsContestNASCAR",
                                                                 Shown::AsOverlay};
// Unlike the two ids above, this one is a scene and cannot be given a Comparison.
inline constexpr ScreenId<> friendsContestST{"scripts.phone_friendsContestST", Shown::AsScene};
inline constexpr ScreenId<> friendsList{"scripts.phone_friendsList", Shown::AsScene};
inline constexpr ScreenId<> friendsAdd{"scripts.phone_friendsAdd", Shown::AsScene};
inline constexpr ScreenId<> friendsSearch{"scripts.phone_friendsSearch", Shown::AsOverlay};
inline constexpr ScreenId<> friendsPrivateContestOverlay{"scripts.phone_friendsPrivateContestOverlay",
                                                         Shown::AsOverlay};

// Rewards.
inline constexpr ScreenId<> prizeWheelRewards{"scripts.phone_prizeWheelRewards", Shown::AsScene};
// The three ids with PrizeParams can pass the same prize on from one to the next. Each has to cope
// with an absent prize, which is also what the default values give.
inline constexpr ScreenId<PrizeParams> prizeWheelPrizeWin{"scripts.phone_prizeWheelPrizeWin", Shown::AsOverlay};
inline constexpr ScreenId<> prizeOverlayNoWin{"scripts.phone_prizeOverlayNoWin", Shown::AsOverlay};
inline constexpr ScreenId<PrizeParams> prizeWheelShare{"scripts.phone_prizeWheelShare", Shown::AsScene};
inline constexpr ScreenId<PrizeParams> prizeWheelClaimPrize{"scripts.phone_prizeWheelClaimPrize", Shown::AsScene};
// The parameters hold the contest tile itself, not an id to look it up by.
inline constexpr ScreenId<FreeSpinParams> prizeOverlayFreeSpin{"scripts.phone_prizeOverlayFreeSpin", Shown::AsOverlay};
inline constexpr ScreenId<> prizeWheelOnboarding{"scripts.phone_prizeWheelOnboarding", Shown::AsScene};
// One of the two profile forms; createAccount is the other. A form that opens without values was
// not reached by way of the web view.
inline constexpr ScreenId<ProfileFormParams> prizeWheelUserDetailsOnboarding{
    "scripts.phone_prizeWheelUserDetailsOnboarding", Shown::AsOverlay};
inline constexpr ScreenId<> prizeWheelRules{"scripts.phone_prizeWheelRules", Shown::AsOverlay};
inline constexpr ScreenId<> rewardsFaq{"scripts.phone_rewardsFaq", Shown::AsOverlay};
inline constexpr ScreenId<> contestSweepstakesGiveaway{"scripts.phone_contestSweepstakesGiveaway", Shown::AsOverlay};
inline constexpr ScreenId<> sweepstakesHouse{"scripts.phone_sweepstakesHouse", Shown::AsOverlay};
inline constexpr ScreenId<> sweepstakesEntryConfirm{"scripts.phone_sweepstakesEntryConfirm", Shown::AsOverlay};
inline constexpr ScreenId<> sweepstakesZedu{"scripts.phone_sweepstakesZedu", Shown::AsScene};
inline constexpr ScreenId<> sweepstakesMain{"scripts.phone_sweepstakesMain", Shown::AsScene};
// `tokens` is a plain count while `cash` is in cents, so 250 there means $2.50.
inline constexpr ScreenId<TokenDropParams> tokenResolution{"scripts.phone_tokenResolution", Shown::AsOverlay};

// Account, wallet and help.
inline constexpr ScreenId<> more{"scripts.phone_more", Shown::AsOverlay};
inline constexpr ScreenId<> deleteAccountOverlay{"scripts.phone_deleteAccountOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> editNameOverlay{"scripts.phone_editNameOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> editPhotoOverlay{"scripts.phone_editPhotoOverlay", Shown::AsOverlay};
inline constexpr ScreenId<ProfileFormParams> createAccount{"scripts.phone_createAccount", Shown::AsOverlay};
inline constexpr ScreenId<> balance{"scripts.phone_balance", Shown::AsScene};
inline constexpr ScreenId<> balanceOverlay{"scripts.phone_balanceOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> cashOutInfo{"scripts.phone_cashOutInfo", Shown::AsScene};
inline constexpr ScreenId<> cashOutTax{"scripts.phone_cashOutTax", Shown::AsScene};
// The amount has to be passed: the balance is already 0 when this screen opens, and the default
// also reads "0".
inline constexpr ScreenId<CashoutParams> cashOutSuccess{"scripts.phone_cashOutSuccess", Shown::AsScene};
inline constexpr ScreenId<> help{"scripts.phone_help", Shown::AsOverlay};
inline constexpr ScreenId<> howToPlay{"scripts.phone_howToPlay", Shown::AsScene};
inline constexpr ScreenId<> faq{"scripts.phone_faq", Shown::AsScene};
inline constexpr ScreenId<> ratingAppOverlay{"scripts.phone_ratingAppOverlay", Shown::AsOverlay};
// A scene, although the ids before and after it are overlays.
inline constexpr ScreenId<> ratingFeedbackOverlay{"scripts.phone_ratingFeedbackOverlay", Shown::AsScene};
inline constexpr ScreenId<> ratingSystemOverlay{"scripts.phone_ratingSystemOverlay", Shown::AsOverlay};
inline constexpr ScreenId<> inDevelopment{"scripts.phone_inDevelopment", Shown::AsOverlay};
// `previousScreen` is a ScreenName, so it can hold any id but loses the id's parameter type. That
// is why the values of a profile form travel in a member of their own.
inline constexpr ScreenId<WebViewParams> webView{"scripts.phone_webView", Shown::AsOverlay};
// The one name without "phone_" after "scripts.", so code must not build or match names by that
// prefix.
inline constexpr ScreenId<> applicationDebug{"scripts.applicationDebug", Shown::AsOverlay};

} // namespace screens
} // namespace pikora
