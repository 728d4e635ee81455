// The form that creates or edits the user's profile, as the account and the prize wheel both show it.
//
// Its handlers capture the form itself, so a screen keeps it as a member and never moves it.
#pragma once

#include "model/forms.h"
#include "ui/form.h"

namespace pikora::ui {

struct ProfileFormOptions {
    std::string title;
    std::string subtitle;
    /// What the heading lies on; the screen draws it.
    Ground ground = Ground::Dark;
    /// What was typed before a visit to the privacy page.
    std::optional<ProfileFormValues> restored;
    /// Each control is there only if it has an action.
    Action onExit;
    Action onSkip;
    /// An account holder's changes are on their way; the reply is the core's business.
    Action onUpdateSent;
    /// A new profile was accepted and stored, whatever screen shows by then.
    Callback<> onCreated;
};

class ProfileForm {
public:
    ProfileForm(const Screen& screen, ProfileFormOptions options);

    /// What scrolls, for a screen that adds to the heading.
    Group page() const { return form_.page(); }

private:
    void addHeading();
    void addNameRows();
    void addDateRow();
    void addLeagueRow();
    void addFoot();
    void addLeagueList(float bottom);
    void prefill();

    void setLeague(std::string league);
    void showLeagueList(bool shown);
    ProfileFormValues values() const;
    void submit();

    App& app_;
    ProfileFormOptions options_;
    Form form_;
    /// The user name that can no longer be changed, if there is one.
    std::string storedUsername_;
    std::string league_;
    Rect leagueBox_;
    Text leagueLabel_;
    Image leagueArrow_;
    Group leagueList_;
};

} // namespace pikora::ui
