// The page of every form: titled fields with their error looks, a consent box and a button, built from the top down
// on a page that scrolls to the field being typed in.
//
// Its handlers capture the form itself, so a screen keeps it as a member and never moves it.
#pragma once

#include "core/screen.h"
#include "engine/scrollView.h"
#include "engine/textField.h"
#include "model/formRules.h"
#include "ui/buttons.h"
#include "ui/layout.h"

#include <map>

namespace pikora::ui {

/// The titles that turn blue.
enum class Highlight { None, LastFocused, EveryFocused };
enum class ReturnKey { ClosesKeyboard, NextField };

struct FormOptions {
    ReturnKey returnKey = ReturnKey::ClosesKeyboard;
    Highlight highlight = Highlight::None;
    /// How far to scroll for a field that gains the focus, even beyond the page's end, until the editing is over, so
    /// that the field stands above the phone's keyboard. Without it, or where no keyboard comes up on the screen, the
    /// page moves just enough to show the field.
    std::function<float(Rect field)> offsetForField;
    Duration scrollTime = 250ms;
};

struct FieldOptions {
    FormField id{};
    std::string title;
    /// Its part of the row's width, against those of its neighbours.
    float share = 1;
    Keyboard keyboard = Keyboard::Email;
    std::string placeholder;
    /// Stands under the field while it is not marked.
    std::string hint;
    /// Stands there while it is; when empty, "Please enter a valid …" with the title.
    std::string error;
    /// Hears each edit, and may put another text in the field.
    std::function<void(const TextField&, const FieldEvent&)> onEdit;
    /// In place of what the form's return key does.
    Action onReturn;
};

struct ConsentOptions {
    std::string text;
    /// The side of the text on which the box stands.
    Align boxSide = Align::Left;
    Action onTextTap;
};

/// The look of a field's value, and of its title.
TextStyle fieldStyle();
TextStyle fieldTitleStyle();

/// The consent of the forms that share the user's details with the league, with the game under that name.
std::string leagueConsentText(std::string_view gameName);

class Form {
public:
    /// Fills the screen; the caller draws the ground first.
    Form(const Screen& screen, FormOptions options);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// Holds all that scrolls, or, while a card is open, what lies on the card. Its origin is the top left corner of
    /// the screen.
    Group page() const { return cardPiece_ ? cardPiece_ : scroll_.content(); }
    /// The first screenful of the page.
    Rect area() const { return area_; }
    /// A strip as wide as the rows, at the present end of the page.
    Rect nextStrip(float height) const;

    /// Puts something that was made in page() in the middle, below all that came before.
    template <class Kind>
    Kind add(Kind object, float gapAbove = 0) {
        column_.add(object, gapAbove);
        grow();
        return object;
    }
    void skip(float height);
    /// What is added between these two lies on a white card.
    void beginCard();
    void endCard();

    /// Fields side by side, with `separator` between them.
    void addFields(const std::vector<FieldOptions>& fields, std::string_view separator = {});
    /// A row with a title and the error looks but no text field. Answers the place of its value.
    Rect addPlainRow(FormField id, std::string title);
    /// The box starts ticked.
    void addConsent(ConsentOptions options);
    PillButton addButton(std::string label, Action action);

    /// Empty for a field that the form lacks.
    std::string text(FormField id) const;
    void setText(FormField id, std::string text) const;
    /// Puts an account holder's stored names and e-mail in their fields. False for a user without a stored profile.
    bool fillInProfile() const;
    bool optedIn() const { return optedIn_; }

    /// Shows the outcome of the form's checks, and answers whether they passed.
    bool accept(const FormCheck& check);
    void highlight(FormField id);
    /// Scrolls just enough to show this much of the page.
    void reveal(Rect frame);
    void closeKeyboard() const;

private:
    struct Row {
        FieldOptions options;
        Rect frame;
        Text title;
        TextField field;
        Shape underline;
        Text note;
        bool marked = false;
        bool highlighted = false;
    };

    Row& addRow(FieldOptions options, Rect frame);
    void addField(const FieldOptions& options, Rect frame);
    void onInput(Row& row, const FieldEvent& event);
    void moveOnFrom(const Row& row) const;
    void makeRoomFor(const Row& row);
    void returnToPage();
    bool liftsForKeyboard() const;
    void glideTo(float offset, Action onArrival = {});
    void mark(FormField id, bool marked);
    void grow() const;
    float length() const;
    static void paint(const Row& row);

    App& app_;
    FormOptions options_;
    Rect area_;
    float rowHeight_;
    ScrollView scroll_;
    Column column_;
    Shape card_;
    /// The rows on the card, so that a scroll moves them as one picture instead of drawing each of them anew.
    Group cardPiece_;
    /// Under the rows: the card between its rounded ends.
    Shape cardGround_;
    std::map<FormField, Row> rows_;
    std::vector<FormField> focusOrder_;
    bool optedIn_ = true;
};

} // namespace pikora::ui
