#include "support/fakePlatform.h"

#include "base/lists.h"

namespace pikora::test {
namespace {

struct SilentVideo final : platform::VideoPlayer {
    void play() override {}
    void pause() override {}
    void seek(Duration) override {}
    void setMuted(bool) override {}
    Duration currentTime() const override { return 0ms; }
    std::optional<Duration> totalTime() const override { return std::nullopt; }
};

struct BlankPage final : platform::WebPage {
    void place(Rect, bool) override {}
    void load(const std::string&) override {}
};

} // namespace

std::optional<std::string> FakeKeychain::get(const std::string& key) {
    const std::string* secret = valueAt(secrets, key);
    return secret ? std::optional(*secret) : std::nullopt;
}

bool FakeKeychain::set(const std::string& key, const std::string& secret) {
    secrets[key] = secret;
    return true;
}

void FakePhone::trackLocation(Callback<std::optional<Position>> listener) {
    ++locationRequests;
    reportLocation.subscribe(std::move(listener));
}

std::unique_ptr<platform::VideoPlayer> FakeMedia::openVideo(const std::string&, platform::VideoPlayer::Listeners) {
    return std::make_unique<SilentVideo>();
}

std::unique_ptr<platform::WebPage> FakeMedia::openWebPage(platform::WebPage::Listeners) {
    return std::make_unique<BlankPage>();
}

Lines FakeBridge::callsTo(std::string_view prefix) const {
    Lines matching = calls;
    std::erase_if(matching, [&](const std::string& call) { return !call.starts_with(prefix); });
    return matching;
}

void FakeBridge::notifyNativeMethod(const std::string& name, const Json::Array& arguments,
                                    Callback<const Json&> onAnswer) {
    record(name, arguments);
    if (const Json* answer = valueAt(answers, name))
        onAnswer(*answer);
}

} // namespace pikora::test
