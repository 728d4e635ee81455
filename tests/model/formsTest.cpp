/*
 * Checks the forms for profile, sweepstakes and cashout: what may be typed, which mistake is
 * reported first and what the server's reply means. A check returns either an alert, a marked
 * field or neither, and it stops at the first failure, so the order of the checks is part of what
 * is tested. The time is passed in, which keeps the age tests independent of the clock.
 */
#include "model/forms.h"

#include "model/cashout.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pikora {
namespace {

/// December 26, 2026.
constexpr std::int64_t today = 1'798'300'000;

// A check without an alert gives empty text, so the prefix comparisons below fail cleanly instead
// of reading an absent alert.
std::string messageOf(const FormCheck& check) {
    return check.alert ? check.alert->message : "";
}

TEST(Forms, AnAddressMayStandAnywhereInTheText) {
    for (const char* text : {"a@b.cd", "first_last@mail.example.com", "write to a+1@b-c.d9 today", "x@@a@b.cd.e"})
        EXPECT_TRUE(holdsEmailAddress(text)) << text;
    // The character before the @ must be a letter or digit, the domain takes no underscore, and at
    // least two letters or digits must directly follow a dot.
    for (const char* text : {"", "a@b.c", "a@bcd", "@b.cd", "a_@b.cd", "a@.cd", "a@b_c.de", "a@b.c-d", "a@b. cd"})
        EXPECT_FALSE(holdsEmailAddress(text)) << text;
}

TEST(Forms, TheSlashesOfADateComeAndGoByThemselves) {
    // The text before the edit tells typing from deleting: "12" reached from "1" gains a slash,
    // but "12" reached from "12/" loses its 2 as well. Otherwise the slash would come straight
    // back and could not be deleted. The flag turns true at a full date, and further digits are
    // cut off.
    const struct {
        const char* before;
        const char* after;
        TypedDate shown;
    } cases[] = {
        {"", "1", {"1"}},
        {"1", "12", {"12/"}},
        {"12/3", "12/31", {"12/31/"}},
        {"12/", "12//", {"12/"}},
        {"12/31/200", "12/31/2000", {"12/31/2000", true}},
        {"12/31/2000", "12/31/20001", {"12/31/2000", true}},
        {"12/31/2", "12/31/", {"12/31/"}},
        {"12/31/", "12/31", {"12/3"}},
        {"12/", "12", {"1"}},
    };
    for (const auto& [before, after, shown] : cases)
        EXPECT_EQ(typeDate(before, after), shown) << after;
}

TEST(Forms, ABirthDateMustBeOnTheCalendar) {
    // The result is year first, whichever separator was typed. Month and day need two digits and
    // the year four.
    EXPECT_EQ(adultBirthDate("02/29/2000", today), "2000-02-29");
    EXPECT_EQ(adultBirthDate("03-07-1899", today), "1899-03-07");
    for (const char* typed : {"", "13/45/2000", "00/10/2000", "02/29/1999", "3/7/1990", "03/07/90", "0307101990"})
        EXPECT_FALSE(adultBirthDate(typed, today)) << typed;
}

TEST(Forms, OneComesOfAgeByTheUtcClock) {
    using namespace std::chrono;
    const struct {
        const char* born;
        year_month_day adultOn;
    } cases[] = {{"01/01/2000", 2017y / December / 31}, {"03/01/2000", 2018y / March / 1}};
    for (const auto& [born, adultOn] : cases) {
        // Both moments lie 6574 days, 20 hours, 37 minutes and 48 seconds after midnight UTC of
        // the birth date. Coming of age is thus a fixed span, not a calendar birthday: the first
        // row has five leap days in it and falls a day before the birthday, the second has four
        // and falls on it.
        const auto moment = (sys_days(adultOn) + 20h + 37min + 48s).time_since_epoch().count();
        // One second earlier is still too young, so the limit itself counts as adult.
        EXPECT_FALSE(adultBirthDate(born, moment - 1)) << born;
        EXPECT_TRUE(adultBirthDate(born, moment)) << born;
    }
}

TEST(Forms, TheProfileChecksStopAtTheFirstFailure) {
    using enum FormField;
    EXPECT_EQ(checkProfileForm({}, {}, today).marked, FirstName);

    // The first name is a single space, which passes as not empty. The birth date is too recent
    // for an adult on the given day.
    const ProfileFormValues values{.firstName = " ", .lastName = "Ng", .email = "a@b.cd", .dateOfBirth = "01/01/2015"};
    const FormCheck newcomer = checkProfileForm(values, {}, today);
    EXPECT_EQ(messageOf(newcomer), "Username cannot be empty. Please check and try again.");
    EXPECT_FALSE(newcomer.marked);

    // An account holder is not asked for a username, so the check goes on to the birth date. That
    // failure marks the field without an alert, and the fields passed before it are cleared.
    const FormCheck holder = checkProfileForm(values, {.hasAccount = true, .optedIn = false}, today);
    EXPECT_EQ(holder.cleared, (std::vector{FirstName, LastName, Email}));
    EXPECT_EQ(holder.marked, DateOfBirth);
    EXPECT_FALSE(holder.alert);
}

TEST(Forms, TheSweepstakesAskForTheEmailFirstAndJudgeItLast) {
    EXPECT_TRUE(messageOf(checkGiveawayForm({}, "", {})).starts_with("Email cannot"));
    EXPECT_TRUE(messageOf(checkPromoForm({}, true)).starts_with("Email cannot"));

    // This address is present but malformed, so each later expectation shows a check that runs
    // before its form is judged. With an account the empty username is accepted and the invalid
    // address finally surfaces.
    const GiveawayEntry entry{.email = "a@b", .lastName = "Ng", .firstName = "Bo"};
    EXPECT_TRUE(messageOf(checkGiveawayForm(entry, "", {})).starts_with("Username cannot"));
    EXPECT_EQ(checkGiveawayForm(entry, "bo", {.optedIn = false}).alert.value().title, "Must Opt-In");
    EXPECT_EQ(checkGiveawayForm(entry, "", {.hasAccount = true}).alert.value().title, "Invalid Email");
    EXPECT_EQ(checkPromoForm({.email = "a@b", .firstName = "Bo"}, false).alert.value().title, "Must Opt-In");
}

TEST(Cashout, EachFieldHasItsOwnAlert) {
    const CashoutRequest valid{"a@b.cd", "1 Elm St", "Tacoma", "WA", "98402", "12", "31", "2020"};
    EXPECT_TRUE(checkCashoutForm(valid).passed()) << "age and state are left to the server";

    using Request = CashoutRequest;
    // Each row spoils one field of a valid request, so the alert can come from that field alone.
    // "+1" and "19.9" have the right length but hold something other than digits.
    const struct {
        std::string Request::*field;
        const char* typed;
        const char* alert;
    } cases[] = {
        {&Request::payPalEmail, "", "Empty email"},    {&Request::payPalEmail, "a@b.c", "Your email is"},
        {&Request::address, "", "Empty address"},      {&Request::city, "", "Empty city"},
        {&Request::state, "W", "Invalid State"},       {&Request::postalCode, "9840", "Invalid Zipcode"},
        {&Request::birthMonth, "", "Empty month"},     {&Request::birthMonth, "7", "Invalid Month"},
        {&Request::birthMonth, "13", "Invalid Month"}, {&Request::birthMonth, "00", "Invalid Month"},
        {&Request::birthMonth, "+1", "Invalid Month"}, {&Request::birthDay, "", "Empty day"},
        {&Request::birthDay, "32", "Invalid day"},     {&Request::birthDay, "00", "Invalid day"},
        {&Request::birthYear, "", "Empty year"},       {&Request::birthYear, "199", "Invalid year"},
        {&Request::birthYear, "19.9", "Invalid year"},
    };
    for (const auto& [field, typed, alert] : cases) {
        CashoutRequest request = valid;
        request.*field = typed;
        EXPECT_TRUE(messageOf(checkCashoutForm(request)).starts_with(alert)) << alert << ": " << typed;
    }
}

TEST(Cashout, FieldsAreCutAtTheirLimitsBetweenCharacters) {
    EXPECT_EQ(cashoutFieldText(FormField::State, "njx"), "NJ");
    EXPECT_EQ(cashoutFieldText(FormField::Email, std::string(41, 'a')), std::string(40, 'a'));
    // The city is limited to 20 bytes, and the two-byte é would end at 21, so it is dropped whole.
    // The state is also put in capitals.
    EXPECT_EQ(cashoutFieldText(FormField::City, std::string(19, 'a') + "é"), std::string(19, 'a'));
}

TEST(Cashout, OnlyAnEmptyErrorListAccepts) {
    EXPECT_TRUE(isCashoutAccepted(Json::parse(R"({"errors": []})").value()));
    // A missing list, an object in its place or a reply that is itself a list all count as
    // refusal, even next to "success".
    for (const char* body : {R"({"errors": ["NO"]})", R"({"success": true})", R"({"errors": {}})", "[]"})
        EXPECT_FALSE(isCashoutAccepted(Json::parse(body).value())) << body;
}

} // namespace
} // namespace pikora
