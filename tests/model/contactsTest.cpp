/*
 * Checks that a contact list sends its phone numbers to the server in one normal form and finds a
 * stored name again from a number the server returns. It also checks the sentence made from a
 * failed friend search.
 */
#include "model/contacts.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(Contacts, EveryNumberIsSentStrippedAndInTheByteOrderOfTheNames) {
    // The names sort by bytes as "", "Zed", "amy", because capitals come before small letters.
    // Stripping keeps the x of an extension, and equal numbers are sent twice.
    const ContactList list({{"amy", "+1 (201) 555-0111"}, {"Zed", "201.555.0112 x7"}, {"", "2015550112x7"}});
    EXPECT_EQ(encode(list.suggestFriendsRequest()).dump(),
              R"({"phones":["2015550112x7","2015550112x7","12015550111"]})");
    EXPECT_EQ(encode(ContactList().suggestFriendsRequest()).dump(), R"({"phones":[]})");
}

TEST(Contacts, AServersNumberFindsTheNameItIsStoredUnder) {
    // With 24 letters in front, "bcdefg" is cut after the b, at 25 bytes. The two-byte é would
    // straddle that limit, so it is dropped whole.
    const std::string letters(24, 'a');
    const ContactList list({{"Local", "201-555-0111"},
                            {"With code", "+1 201 555 0111"},
                            {"Only with code", "+1 201 555 0112"},
                            {"Twin B", "2015550113"},
                            {"Twin A", "2015550113"},
                            {letters + "bcdefg", "2015550114"},
                            {letters + "é", "2015550115"},
                            {"No digits", "--"}});
    // A number stored without the country code wins over one stored with it. "" and "+1" must not
    // match the contact whose number strips down to nothing.
    const std::pair<const char*, std::string> cases[] = {
        {"+12015550111", "Local"},       {"+12015550112", "Only with code"}, {"+12015550113", "Twin B"},
        {"+12015550114", letters + "b"}, {"+12015550115", letters},          {"+12015550199", "No contact name"},
        {"", "No contact name"},         {"+1", "No contact name"},
    };
    for (const auto& [phone, name] : cases)
        EXPECT_EQ(list.contactName(phone), name) << phone;
}

TEST(Contacts, ASearchSaysWhyItFoundNobodyWhateverTheReplyHolds) {
    // The first error decides the text, and "errors" has to be a list. Without a username in the
    // reply, the searched name fills the sentence.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":"error","username":"AveryS","errors":["ALREADY_FRIEND"]})",
         "AveryS is already on your friend list."},
        {R"({"status":"error","errors":["ALREADY_FRIEND"]})", "avery is already on your friend list."},
        {R"({"status":"error","errors":["USER_NOT_FOUND","ALREADY_FRIEND"]})",
         "Unable to find a username that matches avery."},
        {R"({"status":"error","errors":"ALREADY_FRIEND"})", "Unable to find a username that matches avery."},
        {R"([1,2])", "Unable to find a username that matches avery."},
    };
    for (const auto& [body, text] : cases)
        EXPECT_EQ(searchFailureText(decodeSearchUserReply(Json::parse(body).value()), "avery"), text) << body;
}

} // namespace
} // namespace pikora
