/*
 * Builds the prize wheel's legal text as a list of plain strings. Everything in it is fixed except
 * the support address, which is set into Section 11. The blocks lean on one another: the preamble
 * and Sections 2, 5, 10, 11 and 13 point to other sections by number, so adding, dropping or
 * moving a section means correcting both the titles and those references. No state is kept between
 * calls; each one assembles the whole text afresh and hands it to the caller.
 */
#include "scripts/rewards/wheelTerms.h"

namespace pikora {

// Index 0 holds the preamble and index n holds Section n, so Section 11 is at 11 in a list of 14.
// The preamble is a single paragraph without a title. In the other blocks the numbered title ends
// at the first line break, and an empty line parts the paragraphs that follow, so a caller can
// split off the title there. The address goes in exactly as given, unchecked: an empty one would
// leave "by writing to" with nothing to write to. The argument is not held after the return.
std::vector<std::string> wheelTerms(const std::string& supportEmail) {
    // Neighbouring literals join into one string and a comma ends a block. A forgotten comma still
    // compiles, but merges two sections and shifts the later indexes; a stray one cuts a section
    // in two. Joining adds no space, so each line carries its own at the end. In Section 11 the
    // literals join before the plus signs apply, and the address, being a std::string, makes the
    // sum one too. The tax threshold of $600 stands in both Section 5 and Section 13 and has to
    // change in both. Sections 1, 4 and 5 quote the labels of the app's screens word for word.
    return {
        "NO PURCHASE, DEPOSIT OR WAGER IS NECESSARY TO TAKE PART IN THE PROMOTION OR TO WIN A PRIZE, AND NONE "
        "WILL IMPROVE YOUR CHANCES OF WINNING. THE PROMOTION IS VOID WHERE PROHIBITED OR RESTRICTED BY LAW. BY "
        "EARNING, HOLDING OR USING A SPIN YOU ACCEPT THESE TERMS AND CONDITIONS IN FULL, INCLUDING THE WAY OF "
        "SETTLING DISPUTES IN SECTION 13, WHICH REQUIRES DISPUTES TO BE DECIDED INDIVIDUALLY AND NOT AS PART OF "
        "A CLASS ACTION. PLEASE READ THEM CAREFULLY AND KEEP A COPY FOR YOUR RECORDS.",

        "1. Description of the Promotion\nOrvel Bet Pikora Spin (the \"Promotion\") lets players of the Pikora "
        "app (the \"App\") earn free spins of a prize wheel. Each spin either wins one prize or wins nothing. "
        "The prizes on offer at any time are shown under FEATURED PRIZES in the Rewards section of the App; they "
        "may include cash credited to a player's Pikora balance, free bets for the Orvel Bet sportsbook, tickets "
        "to private contests, merchandise, digital collectibles and tickets to live events.\n\nThe Promotion is "
        "sponsored and run by Orvel Example Games LLC, 100 Example Plaza, Harbor Bay, NJ 07000 (the "
        "\"Sponsor\"). The stores from which the App is installed and the makers of the devices on which it runs "
        "do not sponsor, endorse or administer the Promotion in any way.",

        "2. Promotion Period\nThe Promotion begins on September 1, 2026 at 12:00 a.m. Eastern Time and ends on "
        "August 31, 2027 at 11:59 p.m. Eastern Time (the \"Promotion Period\"). Spins that have not been used by "
        "the end of the Promotion Period expire with it. The Sponsor's server is the official timekeeping device "
        "of the Promotion, and the time that it records for a spin is final.\n\nThe Sponsor may extend the "
        "Promotion Period, or end the Promotion early as Section 11 describes. Any change is announced in the "
        "App before it takes effect, and spins that were earned before the change keep their value until the "
        "date shown beside them.",

        "3. Eligibility\nThe Promotion is open to legal residents of the fifty United States and the District of "
        "Columbia who are 18 years of age or older when they take part and who are physically located outside "
        "the state of Washington each time they earn or use a spin. Free bets can only be used by players who "
        "are 21 or older and are located in a state where the Orvel Bet sportsbook holds a licence. Where local "
        "law sets a higher age, that age applies.\n\nEmployees, officers and directors of the Sponsor, of its "
        "parent, affiliated and subsidiary companies, and of its advertising, promotion and prize agencies, and "
        "the members of their immediate families and households, may not take part. Nor may anyone who has "
        "excluded themselves from gambling, whether with the Sponsor or through a state programme. The Sponsor "
        "may ask any player to prove their eligibility at any time, and may disqualify a player who cannot.",

        "4. Action Required to Earn a Spin\nA spin is earned by submitting an entry in a contest whose lobby "
        "tile shows the free-spin badge, before that contest locks. Each such contest earns one spin for each "
        "player, however often the entry is edited afterwards. The Sponsor may also grant spins to new players "
        "when they complete their profile, and for daily logins: the Rewards section shows how many days in a "
        "row the player has logged in.\n\nSpins appear in the Rewards section as SPIN(S) AVAILABLE. A spin that "
        "has not been used by the date shown beside it (NEXT SPIN EXPIRES) lapses without any compensation. "
        "Spins are personal to the account that earned them and have no cash value.",

        "5. Claiming the Prize Offer\nTo use a spin, open Rewards, choose USE FREE SPIN and then TAP TO SPIN. "
        "The Sponsor's server decides the outcome of every spin at random the moment that the spin is made; the "
        "animation of the wheel is the same for every spin and only presents the outcome that the server has "
        "already decided. If the App cannot reach the server, or the server's answer does not arrive, the spin "
        "counts as a spin that won nothing, unless the Sponsor's records show that it won a prize, in which case "
        "the prize is awarded.\n\nAfter a winning spin, choose CLAIM PRIZE and follow the instructions in the "
        "App. For a physical prize, give a shipping address in the United States when the App asks for one; the "
        "Sponsor does not ship to post office boxes or outside the United States and its "
        "territories.\n\nPrivate-contest entries. An entry won on the wheel admits the winner alone to the "
        "private contest for which it is issued. The Sponsor sends the details to the e-mail address of the "
        "winner's Pikora account. The entry lapses when that contest locks, and cannot be moved to another "
        "contest.\n\nCash prizes. Cash is added to the winner's Pikora balance, usually within two business "
        "days, and is paid out as Section 10 describes.\n\nOdds of winning. The odds of winning a prize depend "
        "on the number of spins made during the Promotion Period and on the prizes that remain. A spin may win "
        "nothing. The Sponsor publishes the number of prizes of each kind on request.\n\nAccepting a prize. "
        "Prizes cannot be transferred, assigned or exchanged for cash or for other prizes, except at the "
        "Sponsor's discretion. The Sponsor may ask for proof of identity, age and eligibility before it awards a "
        "prize, and may replace a prize that has become unavailable with one of equal or greater value. A prize "
        "that is not claimed within 30 days of the spin that won it, or that is returned as undeliverable, is "
        "forfeited.\n\nTaxes. Winners are responsible for all federal, state and local taxes on their prizes. A "
        "winner of prizes worth $600 or more in a calendar year must supply tax details, including a social "
        "security number, before being paid, and will receive a form for the tax authorities.\n\nWarranties. "
        "Prizes are awarded as they are, with no warranty or guarantee of the Sponsor, express or implied, other "
        "than the manufacturer's own warranty, if any.",

        "6. Registration\nTo take part you need a Pikora account, confirmed with your mobile phone number, and a "
        "completed profile with your name, e-mail address and date of birth. The details of your account must be "
        "true, complete and up to date; a prize may be refused where they are not. Only one account may be held "
        "by each person, and the holder of an account is the natural person to whom its phone number is "
        "assigned.\n\nThe Sponsor uses the details that you give as its privacy policy describes, in particular "
        "to run the Promotion, to deliver prizes and to meet its legal duties.",

        "7. Limitations on Participation\nEach person may use one account, on devices that they own or are "
        "allowed to use. Spins cannot be bought, sold, traded, shared or moved between accounts. Spins that were "
        "obtained by automated means, scripts or bots, through several accounts, by hiding or giving a false "
        "location, or by any other means that the Sponsor considers unfair are void, and so are the prizes that "
        "they won. The Sponsor may close an account that takes part in such conduct, and may recover prizes that "
        "were awarded to it.",

        "8. Wagering Requirements\nCash and physical prizes carry no wagering requirement. A free bet must be "
        "staked once, in full, at the Orvel Bet sportsbook before the expiry date shown with it; it cannot be "
        "split over several bets. The stake of a free bet is not returned with any winnings, and a free bet that "
        "is not used before it expires lapses. The sportsbook's own terms, including its house rules, apply to "
        "every bet placed with a free bet.",

        // One section, whose lines are joined like those of the longer ones around it.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "9. Eligible Games\nOnly contests whose lobby tile shows the free-spin badge when you enter them earn a "
        "spin; the badge can be added to or taken from a contest at any time before it locks. Free bets may be "
        "placed on any market that the Orvel Bet sportsbook offers in your state, unless the free bet itself "
        "names particular sports, events or markets.",

        "10. Restrictions on Withdrawal\nA cash balance of $10.00 or more can be paid out to a PayPal account "
        "held in the player's own name, from the wallet in the App. Spins, free bets, contest entries and other "
        "prizes that are not cash have no cash value and cannot be withdrawn. The Sponsor may hold a payment "
        "while it verifies the winner's identity, eligibility and tax details, or while it looks into conduct "
        "that Section 7 forbids.",

        "11. Cancellation\nYou may leave the Promotion at any time by writing to " + supportEmail +
            " from the e-mail address of your Pikora account. Unused spins end with your participation; cash that "
            "you have already won stays in your balance and can be withdrawn as Section 10 describes.\n\nThe Sponsor "
            "may cancel, suspend or change the Promotion, in whole or in part, where it cannot run as planned for "
            "reasons that Section 13 describes, or where the law requires. Prizes that were validly won before a "
            "cancellation are still awarded.",

        "12. Gambling Problems\nPikora is free to play, and should stay fun. If you or someone you know has a "
        "gambling problem and wants help, your state's problem gambling helpline offers free and confidential "
        "support at any hour. On request the Sponsor will exclude you from the Promotion and from all of its "
        "other offers, for a period of your choice or for good, and will not send you marketing while you are "
        "excluded.",

        "13. Additional Terms\nAdministration. The Sponsor runs the Promotion, and its decisions on every matter "
        "that concerns it are final and binding. It may disqualify anyone who breaks these terms or tampers with "
        "the Promotion, and may correct a prize that was shown or credited in error, by a fault of software or "
        "otherwise.\n\nRelease and waiver of liability. As far as the law allows, by taking part you release the "
        "Sponsor, its parent, affiliated and subsidiary companies, its agencies, and the officers, directors, "
        "employees and agents of each of them from every claim, loss or damage that arises from taking part in "
        "the Promotion or from accepting, possessing or using a prize, including claims of personal injury, "
        "death and damage to property.\n\nEvents beyond the Sponsor's control. If fraud, a virus, a bug, a "
        "technical failure, a natural disaster, an act of war or terror, an epidemic, a strike or an order of a "
        "government or court keeps the Promotion from running as planned, the Sponsor may change, suspend or end "
        "it, and may award the prizes among the eligible spins made before the event. Prizes that were validly "
        "won will still be awarded.\n\nGoverning law. These terms and every question about their meaning, "
        "validity and enforcement are governed by the law of the State of New Jersey, without regard to its "
        "rules on conflicts of law.\n\nDispute resolution. Before starting any proceeding, write to the Sponsor "
        "at the address in Section 1 and describe your claim, so that it can try to settle it. A dispute that "
        "has not been settled 60 days later will be decided individually, without any class action, by the state "
        "or federal courts located in New Jersey, to whose jurisdiction you agree.\n\nLimitation of liability. "
        "The Sponsor is not responsible for lost, late, incomplete or garbled transmissions, for failures of "
        "networks, servers, devices or software, or for errors in the App or in these terms. In no event is it "
        "liable for indirect, incidental, special or consequential loss, and its liability for any claim is "
        "limited to the value of the prize concerned.\n\nMiscellaneous. If a court holds one of these terms "
        "invalid, the others remain in force. A term that the Sponsor does not enforce is not thereby waived. "
        "Where an advertisement, a message in the App and these terms differ, these terms hold. The names of the "
        "winners of prizes worth $600 or more are available, for 90 days after the end of the Promotion Period, "
        "from the Sponsor at the address in Section 1.\n\nCAUTION: ANY ATTEMPT TO DAMAGE THE APP OR ITS SERVERS, "
        "OR TO UNDERMINE THE FAIR AND LEGITIMATE RUNNING OF THE PROMOTION, MAY BREAK CRIMINAL AND CIVIL LAW. "
        "SHOULD SUCH AN ATTEMPT BE MADE, THE SPONSOR RESERVES THE RIGHT TO SEEK DAMAGES AND OTHER REMEDIES FROM "
        "THE PERSON RESPONSIBLE TO THE FULLEST EXTENT THAT THE LAW ALLOWS.",
    };
}

} // namespace pikora
