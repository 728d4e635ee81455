/*
 * Lays out a form from the top down and then runs it: focus, return key, room for the keyboard and
 * error marks. Rows are placed at the column's end, and skip() or add() moves that end on and
 * renews the scroll length. The rows live in a map by field id; a field's events enter through
 * onInput(), which may scroll the page, and paint() derives the row's colours and note from its
 * state. The outcome of the checks comes in through accept(), which marks rows and scrolls to the
 * marked one.
 */
#include "ui/form.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "engine/stage.h"
#include "platform/dialogs.h"
#include "platform/textInput.h"

#include <cmath>

namespace pikora::ui {
namespace {

constexpr float cardMargin = 20;
constexpr float cardPadding = 28;
constexpr float sideMargin = cardMargin + 32;
constexpr float endMargin = 20;
constexpr float fieldGap = 32;

// A row, from its top.
constexpr float titleHeight = 28;
constexpr float valueHeight = 50;
constexpr float noteHeight = 28;
constexpr float hintGap = 14;

constexpr float boxSize = 40;
constexpr float boxGap = 18;
constexpr const char* tickedBox = "images/roundedCheckbox@3x.png";
constexpr const char* emptyBox = "images/unChecked@3x.png";

/// Rows spread out on a tall phone.
float rowHeightOn(Rect screen) {
    // The floor is 28 + 50 + 28 = 106, the sum of a row's three parts, so they cannot overlap. A
    // screen 1000 high comes to 96 and gets 106, one of 1200 gets 115.2, and one of 1500 gets 136.
    return std::clamp(screen.height * 0.096F, titleHeight + valueHeight + noteHeight, 136.F);
}

Rect valueFrame(Rect row) {
    return row.below(row.top() + titleHeight).topStrip(valueHeight);
}

} // namespace

TextStyle fieldStyle() {
    return {.font = font::proxima, .size = 32, .color = color::ink, .align = Align::Left};
}

TextStyle fieldTitleStyle() {
    return {.font = font::oswald, .size = 22, .color = color::slate, .align = Align::Left, .letterSpacing = 1};
}

std::string leagueConsentText(std::string_view gameName) {
    return concat("I consent to the sharing of my information with the NFL for use in accordance with their Privacy "
                  "Policy at nfl.example.com/privacy, ",
                  gameName,
                  " and 3rd party partners, and to receive marketing and promotional materials from each of them.");
}

// Members are initialised in the order of their declaration, and the row height and the column
// read area_, so area_ must stay declared before them.
Form::Form(const Screen& screen, FormOptions options)
    : app_(screen.app()), options_(std::move(options)), area_{0, 0, screen.visible().width, screen.visible().height},
      rowHeight_(rowHeightOn(area_)), scroll_(ScrollView::create(screen.view(), screen.visible())),
      column_({area_.centerX(), 0}) {
    scroll_.onTap([this] { closeKeyboard(); }).onTouchDown([this] { scroll_.content().cancelTransitions(); });
}

Rect Form::nextStrip(float height) const {
    return {sideMargin, column_.bottom(), area_.width - 2 * sideMargin, height};
}

void Form::skip(float height) {
    column_.skip(height);
    grow();
}

void Form::beginCard() {
    const Rect frame{cardMargin, column_.bottom(), area_.width - 2 * cardMargin, 0};
    // The card starts without a height, since its rows are still to come; endCard() stretches it.
    card_ = scroll_.content().roundedRect(frame, cardRadius, color::paper);
    // The rows lie on a plain ground of the card's own paper, which hides the card where it is straight: their piece
    // is opaque and only copied, and the card and its shadow show around it.
    cardPiece_ = scroll_.content().group();
    cardGround_ = cardPiece_.rect(frame, color::paper);
    skip(cardPadding);
}

void Form::endCard() {
    skip(cardPadding);
    card_.setFrame(card_.frame().above(column_.bottom())).setShadow(cardShadow);
    // The ground keeps off the round corners by the radius, or by half the height on a low card,
    // so that its own height cannot turn negative.
    cardGround_.setFrame(card_.frame().inset(0, std::min(cardRadius, card_.frame().height / 2)));
    // From here on page() answers the scrolling content again, so this has to follow the card's
    // last row.
    cardPiece_ = Group();
}

void Form::addFields(const std::vector<FieldOptions>& fields, std::string_view separator) {
    Rect frame = nextStrip(rowHeight_);
    // On a screen 750 wide a strip has 750 - 2 * 52 = 646; two fields with shares 2 and 1 divide
    // 646 - 32 = 614 into about 409 and 205.
    const float room = frame.width - fieldGap * static_cast<float>(fields.size() - 1);
    float shares = 0;
    for (const FieldOptions& field : fields)
        shares += field.share;

    for (const FieldOptions& field : fields) {
        if (!separator.empty() && &field != &fields.front()) {
            page()
                .text(std::string(separator), {.size = fieldStyle().size, .color = color::slate})
                .at(frame.left() - fieldGap / 2, valueFrame(frame).centerY());
        }
        frame.width = room * field.share / shares;
        addField(field, frame);
        frame.x = frame.right() + fieldGap;
    }
    // A hint that always shows must not crowd the next row's title.
    const bool hinted = std::ranges::any_of(fields, [](const FieldOptions& field) { return !field.hint.empty(); });
    skip(rowHeight_ + (hinted ? hintGap : 0));
}

Rect Form::addPlainRow(FormField id, std::string title) {
    const Row& row = addRow({.id = id, .title = std::move(title)}, nextStrip(rowHeight_));
    skip(rowHeight_);
    return valueFrame(row.frame);
}

// The reference stays good while more rows are added, because a std::map does not move its
// elements; the field's handlers rely on this. Adding an id twice replaces the contents of its
// first row.
Form::Row& Form::addRow(FieldOptions options, Rect frame) {
    if (options.error.empty())
        options.error = concat("Please enter a valid ", lowerCase(options.title), ".");
    const Rect value = valueFrame(frame);
    // The key is read first: the row's own value is made, from the moved options, before the map is looked into.
    const FormField id = options.id;
    Row& row = rows_[id] = {.options = std::move(options), .frame = frame};
    row.title = page().text(row.options.title, fieldTitleStyle()).at(frame.left(), frame.top() + titleHeight / 2);
    row.underline = page().rect(value.moved(0, 2).bottomStrip(2), color::mist);
    row.note = page()
                   .text("", {.size = 19, .align = Align::Left, .maxWidth = frame.width})
                   .at(frame.left(), value.bottom() + noteHeight / 2 + 1);
    paint(row);
    return row;
}

void Form::addField(const FieldOptions& options, Rect frame) {
    Row& row = addRow(options, frame);
    // The title is as good a place to tap as the field.
    page().tapArea(frame.topStrip(titleHeight)).onTap([&row] { row.field.focus(); });
    row.field =
        TextField::create(page(), valueFrame(frame),
                          {.style = fieldStyle(), .placeholder = options.placeholder, .keyboard = options.keyboard})
            .onInput([this, &row](const FieldEvent& event) { onInput(row, event); });
    // The order of adding is the order in which the return key walks the fields; plain rows stay
    // out of it.
    focusOrder_.push_back(options.id);
}

void Form::addConsent(ConsentOptions options) {
    const Rect strip = nextStrip(boxSize);
    const bool boxLeads = options.boxSide == Align::Left;
    const Group consent = page().group();
    const TextStyle style{
        .size = 20, .color = color::ink, .align = Align::Left, .width = strip.width - boxSize - boxGap};
    const Text text = consent.text(std::move(options.text), style);
    place(text, anchor::topLeft, {strip.left() + (boxLeads ? boxSize + boxGap : 0), strip.top()});
    if (options.onTextTap)
        text.onTap(std::move(options.onTextTap));

    const Image box = consent.image(tickedBox).setSize({boxSize, boxSize}).setTouchSize(fingerSize);
    box.at(boxLeads ? strip.left() + boxSize / 2 : strip.right() - boxSize / 2, strip.centerY() + 4);
    box.onTap([this, box] {
        optedIn_ = !optedIn_;
        box.setFile(optedIn_ ? tickedBox : emptyBox);
    });
    add(consent, 6);
}

PillButton Form::addButton(std::string label, Action action) {
    return add(PillButton(page(), std::move(label), std::move(action)), rowHeight_ / 4);
}

std::string Form::text(FormField id) const {
    const Row* row = valueAt(rows_, id);
    return row ? row->field.text() : std::string();
}

void Form::setText(FormField id, std::string text) const {
    // A field that the form lacks is passed over, so fillInProfile() also serves a form without
    // some of its three fields.
    if (const Row* row = valueAt(rows_, id))
        row->field.setText(std::move(text));
}

bool Form::fillInProfile() const {
    const auto& stored = app_.data.userInfoTable;
    if (!stored || !app_.data.qnaAccount)
        return false;
    setText(FormField::FirstName, stored->qnaFirstName);
    setText(FormField::LastName, stored->qnaLastName);
    setText(FormField::Email, stored->qnaUserEmail);
    return true;
}

// Clearing comes before marking, so a field named in both ends up marked.
bool Form::accept(const FormCheck& check) {
    for (const FormField id : check.cleared)
        mark(id, false);
    if (check.marked)
        mark(*check.marked, true);
    if (check.alert)
        app_.dialogs.showAlert({.title = check.alert->title, .message = check.alert->message});
    return check.passed();
}

void Form::mark(FormField id, bool marked) {
    if (Row* row = valueAt(rows_, id)) {
        row->marked = marked;
        paint(*row);
        if (marked)
            reveal(row->frame);
    }
}

void Form::highlight(FormField id) {
    for (auto& [rowId, row] : rows_) {
        row.highlighted = rowId == id || (row.highlighted && options_.highlight == Highlight::EveryFocused);
        paint(row);
    }
}

void Form::paint(const Row& row) {
    // An error outranks both highlight and focus. The title goes by the highlight flag, which can
    // outlast the focus, while the underline goes by the focus itself.
    row.title.setColor(row.marked ? color::red : row.highlighted ? color::blue : color::slate);
    row.underline.setFill(row.marked ? color::red : row.field.hasFocus() ? color::blue : color::mist);
    row.note.setText(row.marked ? row.options.error : row.options.hint)
        .setColor(row.marked ? color::red : color::slate);
}

void Form::onInput(Row& row, const FieldEvent& event) {
    switch (event.phase) {
    case FieldEvent::Phase::Began:
        if (options_.highlight != Highlight::None)
            highlight(row.options.id);
        makeRoomFor(row);
        break;
    case FieldEvent::Phase::Editing:
        if (row.options.onEdit)
            row.options.onEdit(row.field, event);
        break;
    case FieldEvent::Phase::Submitted: moveOnFrom(row); break;
    case FieldEvent::Phase::Ended: returnToPage(); break;
    }
    // The underline depends on the focus, and highlight() may not have run, so the row is painted
    // here as well.
    paint(row);
}

void Form::moveOnFrom(const Row& row) const {
    // Events come from rows that addField() has put in focusOrder_, so find() succeeds; if it did
    // not, std::next would step past the end.
    const auto next = std::next(std::ranges::find(focusOrder_, row.options.id));
    if (row.options.onReturn)
        row.options.onReturn();
    else if (options_.returnKey == ReturnKey::NextField && next != focusOrder_.end())
        rows_.at(*next).field.focus();
    else
        closeKeyboard();
}

void Form::closeKeyboard() const {
    app_.stage.clearFocus();
}

void Form::makeRoomFor(const Row& row) {
    if (!liftsForKeyboard())
        return reveal(row.frame);
    const float offset = options_.offsetForField(valueFrame(row.frame));
    // An offset beyond the end needs a longer page: with a length of 1200, a view of 1000 and an
    // offset of 500 it becomes 1500. The present offset counts too, so that the new length does
    // not cut off what is in view.
    scroll_.setLength(std::max(length(), std::max(offset, scroll_.offset()) + area_.height));
    glideTo(offset);
}

void Form::returnToPage() {
    // In the same example the page glides back from 500 to 1200 - 1000 = 200, and grow() takes the
    // extra length away on arrival; done first, it would leave the view beyond the end. The 0
    // serves a page shorter than the screen.
    if (liftsForKeyboard())
        glideTo(std::min(scroll_.offset(), std::max(length() - area_.height, 0.F)), [this] { grow(); });
}

bool Form::liftsForKeyboard() const {
    // Where no keyboard comes up, as on a desktop, the field stays under the pointer that clicked it, and so does
    // the button below it that the pointer moves on to.
    return options_.offsetForField && app_.stage.textInput().showsKeyboard();
}

void Form::reveal(Rect frame) {
    const Rect wanted = frame.inset(0, -endMargin);
    // With a view of 1000 at offset 0, a frame from 1100 to 1200 wants 1080 to 1220, so the page
    // goes to 220. The top has the last word, so a frame taller than the view shows its beginning.
    glideTo(std::min(std::max(scroll_.offset(), wanted.bottom() - area_.height), wanted.top()));
}

void Form::glideTo(float offset, Action onArrival) {
    // The list's own glide would swallow the next tap, and whoever fills in a form taps on without waiting.
    scroll_.content().cancelTransitions();
    // The start is read after the cancelling, so a new glide takes over from where the last one
    // stopped.
    const auto step = [scroll = scroll_, start = scroll_.offset(), offset](float way) {
        scroll.scrollTo(std::lerp(start, offset, way));
    };
    scroll_.content().tween(
        {.time = options_.scrollTime, .easing = Easing::InOutSine, .step = step, .onComplete = std::move(onArrival)});
}

float Form::length() const {
    return column_.bottom() + endMargin;
}

// Measures by the column alone, which also drops the length that makeRoomFor() added.
void Form::grow() const {
    scroll_.setLength(length());
}

} // namespace pikora::ui
