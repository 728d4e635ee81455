// A desktop on which nothing opens. The host reports links and the like itself; only the clipboard is told of here.
#pragma once

#include "base/eventLoop.h"
#include "base/signal.h"
#include "desktop/host/shell.h"

namespace pikora::drive {

class HeadlessShell final : public desktop::Shell {
public:
    HeadlessShell(EventLoop& loop, std::filesystem::path saveFolder)
        : loop_(loop), saveFolder_(std::move(saveFolder)) {}

    /// What the next photo chooser returns. Without it the user cancels.
    std::optional<std::filesystem::path> nextPicture;
    Signal<const std::string&> copied;

    void openLink(const std::string&) override {}
    void copy(const std::string& text, const std::optional<std::filesystem::path>&) override { copied(text); }
    void choosePicture(PathListener onChosen) override { answer(onChosen, std::exchange(nextPicture, {})); }
    void chooseWhereToSave(const std::string& name, PathListener onChosen) override {
        answer(onChosen, saveFolder_ / name);
    }
    void sendToBackground() override {}

private:
    void answer(const PathListener& listener, const std::optional<std::filesystem::path>& path) {
        loop_.post({lifetime_, [listener, path] { listener(path); }});
    }

    EventLoop& loop_;
    std::filesystem::path saveFolder_;
    Lifetime lifetime_;
};

} // namespace pikora::drive
