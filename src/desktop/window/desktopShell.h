// The real desktop's opener, clipboard and file choosers.
#pragma once

#include "base/eventLoop.h"
#include "desktop/host/shell.h"

class QFileDialog;
class QWidget;

namespace pikora::desktop {

class DesktopShell final : public Shell {
public:
    DesktopShell(EventLoop& loop, QWidget& window) : loop_(loop), window_(window) {}

    void openLink(const std::string& url) override;
    void copy(const std::string& text, const std::optional<std::filesystem::path>& picture) override;
    void choosePicture(PathListener onChosen) override;
    void chooseWhereToSave(const std::string& suggestedName, PathListener onChosen) override;
    void sendToBackground() override;

private:
    /// The game runs on behind the chooser, which deletes itself.
    void present(QFileDialog* chooser, PathListener onChosen);

    EventLoop& loop_;
    QWidget& window_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
