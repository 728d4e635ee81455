#include "desktop/window/editor.h"

#include "desktop/host/host.h"
#include "desktop/window/realClock.h"
#include "desktop/window/window.h"
#include "engine/painter/painter.h"

#include <QKeyEvent>

namespace pikora::desktop {
namespace {

/// QLineEdit keeps this many pixels free at each side, which would make the text jump when it takes over.
constexpr int builtInMargin = 2;

QPalette paletteFor(Color color) {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, QColor::fromRgbF(color.red, color.green, color.blue, color.alpha));
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgbF(color.red, color.green, color.blue, 0.4F));
    palette.setColor(QPalette::Highlight, QColor(0x14, 0x8A, 0xFF));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

Editor::Editor(Window& window, RealClock& clock) : window_(window), clock_(clock), clip_(&window) {
    clip_.hide();
    line_.setFrame(false);
    line_.setTextMargins(-builtInMargin, 0, -builtInMargin, 0);
    line_.installEventFilter(this);
    lines_.setFrameStyle(QFrame::NoFrame);
    lines_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_.document()->setDocumentMargin(0);

    connect(&line_, &QLineEdit::textEdited, this, &Editor::reportEdit);
    connect(&lines_, &QPlainTextEdit::textChanged, this, [this] { reportEdit(lines_.toPlainText()); });
    window.laidOut.subscribe({lifetime_, [this] { layOut(); }});
}

void Editor::begin(platform::TextEditing editing) {
    editing_ = std::move(editing);
    line_.setVisible(!editing_.multiLine);
    lines_.setVisible(editing_.multiLine);
    line_.setEchoMode(editing_.secure ? QLineEdit::Password : QLineEdit::Normal);
    line_.setAlignment(Qt::AlignVCenter | (editing_.centered ? Qt::AlignHCenter : Qt::AlignLeft));
    line_.setPlaceholderText(QString::fromStdString(editing_.placeholder));
    lines_.setPlaceholderText(line_.placeholderText());
    activeWidget().setPalette(paletteFor(editing_.color));
    setText(editing_.text);
    layOut();
}

void Editor::setText(const std::string& text) {
    settingText_ = true;
    if (editing_.multiLine) {
        lines_.setPlainText(QString::fromStdString(text));
        lines_.moveCursor(QTextCursor::End);
    } else {
        line_.setText(QString::fromStdString(text));
    }
    settingText_ = false;
}

void Editor::place(Rect frame, Rect shown) {
    if (frame == frame_ && shown == shown_)
        return;
    frame_ = frame;
    shown_ = shown;
    layOut();
}

void Editor::end() {
    setText("");
    editing_ = {};
    shown_ = {};
    clip_.hide();
    // A hidden editor that kept the focus would swallow the keys that the screen now takes.
    window_.setFocus();
}

bool Editor::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The return key is the field's, as on a phone; the line edit then hands it on to the window, which tells the
    // screen in front of a desktop's Enter, as it does when no field has the focus.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        clock_.deliver([onReturn = editing_.onReturn] { onReturn(); });
        return false;
    }
    // A number pad has no letters.
    const bool isNumberPad = editing_.keyboard == Keyboard::Number || editing_.keyboard == Keyboard::Phone;
    return isNumberPad && !(key.modifiers() & Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().front().isLetter();
}

QWidget& Editor::activeWidget() {
    return editing_.multiLine ? static_cast<QWidget&>(lines_) : line_;
}

void Editor::reportEdit(const QString& text) {
    if (!settingText_)
        clock_.deliver([onEdited = editing_.onEdited, typed = text.toStdString()] { onEdited(typed); });
}

void Editor::layOut() {
    if (shown_.empty() || !editing_.onEdited)
        return clip_.hide();
    window_.standUpright();
    clip_.setGeometry(window_.fromContent(shown_));
    QWidget& editor = activeWidget();
    editor.setGeometry(window_.fromContent(frame_).translated(-clip_.pos()));
    const int pixelSize = std::max(qRound(editing_.fontSize * window_.contentScale()), 1);
    editor.setFont(window_.host().painter().font(editing_.font, pixelSize));
    clip_.show();
    editor.setFocus();
}

} // namespace pikora::desktop
