#include "scripts/rewards/wheelTerms.h"

namespace pikora {

std::vector<std::string> wheelTerms(const std::string& supportEmail) {
    return {
        "NO PURCHASE, DEPOSIT OR WAGER IS NECESSARY TO TAKE PART OR TO WIN, AND NONE WILL IMPROVE YOUR "
        "CHANCES. VOID WHERE PROHIBITED. BY USING A SPIN YOU ACCEPT THESE TERMS, INCLUDING THE WAY OF "
        "SETTLING DISPUTES IN SECTION 13.",

        "1. Description of the Promotion\n"
        "Orvel Bet Pikora Spin (the \"Promotion\") lets players of the Pikora app earn free spins of a prize "
        "wheel. Each spin wins one prize or none. The sponsor is Orvel Example Games LLC, 100 Example Plaza, "
        "Harbor Bay, NJ 07000 (the \"Sponsor\").",

        "2. Promotion Period\n"
        "The Promotion begins on September 1, 2026 at 12:00 a.m. Eastern Time and ends on August 31, 2027 at "
        "11:59 p.m. Eastern Time. The Sponsor's server keeps the official time.",

        "3. Eligibility\n"
        "The Promotion is open to legal residents of the United States who are 18 or older and located "
        "outside the state of Washington. Free bets can be used only by players who are 21 or older and "
        "located where the Orvel Bet sportsbook is licensed. Employees of the Sponsor and its agencies, "
        "members of their households, and anyone who has excluded themselves from gambling may not take part.",

        "4. Action Required to Earn a Spin\n"
        "Submit an entry in a contest that carries the free-spin badge. Editing an entry earns no further "
        "spin. The Sponsor may also grant spins to new players and for daily logins. A spin that has not been "
        "used by the date shown in the app expires.",

        "5. Claiming the Prize Offer\n"
        "Open Rewards, choose USE FREE SPIN and spin the wheel. The Sponsor's server decides the outcome; the "
        "animation only presents it. For a physical prize, give a shipping address in the United States when "
        "the app asks for one.\n\n"
        "Private-contest entries. An entry won on the wheel admits the winner alone, to the contest for which "
        "it is issued, and lapses when that contest locks.\n\n"
        "Cash prizes. Cash is added to the winner's Pikora balance and is paid out as Section 10 describes.\n\n"
        "Odds of winning. The odds depend on the number of spins made and on the prizes that remain. A spin "
        "may win nothing.\n\n"
        "Accepting a prize. Prizes cannot be transferred or exchanged. The Sponsor may ask for proof of "
        "identity and eligibility, and may replace a prize that is unavailable with one of equal or greater "
        "value. A prize that is not claimed within 30 days is forfeited.\n\n"
        "Taxes. Winners are responsible for all taxes on their prizes. A winner of $600 or more must supply "
        "tax details before being paid.\n\n"
        "Warranties. Prizes are awarded as they are, with no warranty other than the manufacturer's.",

        "6. Registration\n"
        "You need a Pikora account, confirmed with your phone number, and a completed profile. Your details "
        "must be true and up to date. The Sponsor uses them as its privacy policy describes.",

        "7. Limitations on Participation\n"
        "Each person may use one account. Spins cannot be bought, sold or shared. Spins that were obtained by "
        "automated means, through several accounts or by giving a false location are void, and so are their "
        "prizes.",

        "8. Wagering Requirements\n"
        "Cash and physical prizes carry no wagering requirement. A free bet must be staked once, in full, at "
        "the Orvel Bet sportsbook. Its stake is not returned with any winnings.",

        "9. Eligible Games\n"
        "Only contests that show the free-spin badge when you enter them earn a spin. Free bets may be placed "
        "on any market that the sportsbook offers in your state, unless the free bet says otherwise.",

        "10. Restrictions on Withdrawal\n"
        "A cash balance of $10.00 or more can be paid out to the player's own PayPal account. Spins, free "
        "bets and contest entries have no cash value and cannot be withdrawn. The Sponsor may hold a payment "
        "while it verifies the winner.",

        "11. Cancellation\n"
        "You may leave the Promotion at any time by writing to " +
            supportEmail +
            ". Unused spins end with your participation; "
            "cash that you have already won stays in your balance.",

        "12. Gambling Problems\n"
        "Pikora is free, and should stay fun. If you or someone you know has a gambling problem, your state's "
        "helpline offers free and confidential support. On request the Sponsor will exclude you from all of "
        "its offers.",

        "13. Additional Terms\n"
        "Administration. The Sponsor runs the Promotion, and its decisions are final. It may disqualify "
        "anyone who breaks these terms, and may correct a prize that was shown in error.\n\n"
        "Release and waiver of liability. As far as the law allows, you release the Sponsor, its affiliates "
        "and their staff from claims that arise from taking part or from accepting or using a prize.\n\n"
        "Events beyond the Sponsor's control. If fraud, a technical failure, a natural disaster or an order "
        "of an authority keeps the Promotion from running as planned, the Sponsor may change, suspend or end "
        "it. Prizes that were validly won will still be awarded.\n\n"
        "Governing law. These terms are governed by the law of the State of New Jersey, without regard to its "
        "rules on conflicts of law.\n\n"
        "Dispute resolution. Write to the Sponsor first. A dispute that has not been settled 60 days later "
        "will be decided individually, not as a class action, by the state or federal courts in New Jersey.\n\n"
        "Limitation of liability. The Sponsor is not liable for lost or late transmissions, or for indirect "
        "or consequential loss. Its liability is limited to the value of the prize concerned.\n\n"
        "Miscellaneous. If one of these terms is invalid, the others remain in force. A term that is not "
        "enforced is not thereby waived. Where an advertisement and these terms differ, these terms hold.\n\n"
        "CAUTION: ANY ATTEMPT TO DAMAGE THE APP OR TO UNDERMINE THE FAIR RUNNING OF THE PROMOTION MAY BREAK "
        "CRIMINAL AND CIVIL LAW, AND THE SPONSOR RESERVES THE RIGHT TO SEEK DAMAGES.",
    };
}

} // namespace pikora
