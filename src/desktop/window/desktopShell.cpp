/*
 * Passes links, clipboard contents and file choices to the desktop through Qt. Both choosers are
 * set up by their own method and then go through `present`, which shows them without blocking and
 * posts the outcome to the event loop.
 */
#include "desktop/window/desktopShell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

namespace pikora::desktop {
namespace {

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt names the folder whether or not it exists, so the home folder takes its place where there
    // is none.
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void DesktopShell::openLink(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void DesktopShell::copy(const std::string& text, const std::optional<std::filesystem::path>& picture) {
    auto content = std::make_unique<QMimeData>();
    content->setText(QString::fromStdString(text));
    // Text and picture travel in one object, and the program that pastes takes the form it can
    // use.
    if (picture)
        content->setImageData(QImage(QString::fromStdString(picture->string())));
    // The clipboard takes ownership, hence the release.
    QGuiApplication::clipboard()->setMimeData(content.release());
}

void DesktopShell::choosePicture(PathListener onChosen) {
    auto* chooser =
        new QFileDialog(&window_, "Choose a Photo", picturesFolder(), "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)");
    chooser->setFileMode(QFileDialog::ExistingFile);
    present(chooser, std::move(onChosen));
}

void DesktopShell::chooseWhereToSave(const std::string& suggestedName, PathListener onChosen) {
    auto* chooser = new QFileDialog(&window_, "Save", picturesFolder());
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->selectFile(QString::fromStdString(suggestedName));
    present(chooser, std::move(onChosen));
}

void DesktopShell::sendToBackground() {
    window_.showMinimized();
}

void DesktopShell::present(QFileDialog* chooser, PathListener onChosen) {
    const Callback<int> onFinished(lifetime_, [this, chooser, onChosen = std::move(onChosen)](int result) {
        std::optional<std::filesystem::path> chosen;
        // Cancelling leaves `chosen` empty, and the listener is still called, so it hears of every
        // chooser that finishes.
        if (result == QDialog::Accepted && !chooser->selectedFiles().empty())
            chosen = chooser->selectedFiles().constFirst().toStdString();
        // The chooser is still emitting its signal at this point, so it may only be deleted later.
        chooser->deleteLater();
        loop_.post({lifetime_, [onChosen, chosen] { onChosen(chosen); }});
    });
    QObject::connect(chooser, &QDialog::finished, chooser, [onFinished](int result) { onFinished(result); });
    // Returns at once; the answer comes through `finished`, which is connected beforehand.
    chooser->open();
}

} // namespace pikora::desktop
