// What the free-form pick screens share: the contest's theme, and pages of multiple-choice or team-then-margin
// questions. Each screen brings its own header and question texts.
#pragma once

#include "model/contestTheme.h"
#include "scripts/entry/optionList.h"
#include "scripts/entry/pickScreen.h"

namespace pikora {

class FreeFormScreen : public PickScreen {
public:
    explicit FreeFormScreen(const ScreenContext& context);

protected:
    static constexpr float questionSize = 38;

    /// The dark top of the screen, with the icons in it.
    Rect header() const;
    Color headerColor() const;
    /// Whether the header is about two teams, rather than about the contest as a whole.
    bool headerShowsTeams() const;
    /// The pack's header picture or else the contest's name, fitted into `frame`.
    void addContestTitle(Rect frame) const;

    /// Draws the ground, the shell and the expert strip. The answers, the look and the prize overlay are its own.
    void buildThemedShell(ShellOptions options);
    Text addQuestionText(const Group& parent, int question, float size = questionSize) const;
    /// Everything on the question's page but its text.
    void buildChoices(int question, ChoiceLayout layout = {});

    /// The crowd's share of the option picked for this question, as "42%"; nothing unless it is multiple choice.
    std::optional<std::string> agreement(int question) const;

    void show(Phase phase) override;

private:
    /// Nothing when the pack lacks that picture.
    std::optional<File> packPicture(std::string_view name) const;
    Rect questionFrame() const;
    ShellLook shellLook() const;
    void buildGround() const;
    void buildOptions(int question, Rect area, const QuestionTheme& theme, ChoiceLayout layout);
    void buildMargins(int question, Rect area, Overflow overflow);
    /// Empty unless the question is multiple choice.
    PercentageTable percentages(int question) const;

    void openExpertHelp() override { showExpertHelp(percentages(currentPage())); }

    ContestTheme theme_;
};

} // namespace pikora
