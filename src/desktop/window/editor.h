// A real text editor, with caret, selection, clipboard and input methods, laid over the field that has the focus.
#pragma once

#include "platform/textInput.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace pikora::desktop {

class RealClock;
class Window;

class Editor final : public QObject, public platform::TextInput {
public:
    Editor(Window& window, RealClock& clock);

    void begin(platform::TextEditing editing) override;
    void setText(const std::string& text) override;
    void place(Rect frame, Rect shown) override;
    void end() override;
    bool drawsText() const override { return true; }
    bool showsKeyboard() const override { return false; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget& activeWidget();
    void reportEdit(const QString& text);
    void layOut();

    Window& window_;
    RealClock& clock_;
    platform::TextEditing editing_;
    Rect frame_;
    Rect shown_;
    bool settingText_ = false;

    /// Cuts off what a list has scrolled out of sight.
    QWidget clip_;
    QLineEdit line_{&clip_};
    QPlainTextEdit lines_{&clip_};
    Lifetime lifetime_;
};

} // namespace pikora::desktop
