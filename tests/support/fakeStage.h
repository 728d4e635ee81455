// What a stage needs to run without fonts, picture files or a keyboard.
#pragma once

#include "base/text.h"
#include "engine/renderer.h"
#include "platform/textInput.h"

namespace pikora::test {

/// Every letter is half as wide as it is tall. Every resource is a picture, and so is any other file that exists; a
/// JPEG has no transparent pixel. Every picture decodes but `brokenPicture`.
class FakeRenderer final : public Renderer {
public:
    static constexpr std::string_view brokenPicture = "a picture with a sound header that does not decode";

    explicit FakeRenderer(const platform::Files& files) : files_(files) {}

    Size measure(const std::string& text, const TextStyle& style) override {
        const float width = static_cast<float>(characterCount(text)) * style.size / 2;
        return {style.width > 0 ? style.width : width, style.size * 1.2F};
    }
    std::optional<PictureInfo> describe(const File& picture) override {
        if (picture.folder != Folder::Resource && !files_.exists(picture))
            return std::nullopt;
        return PictureInfo{.size = {100, 100}, .opaque = picture.name.ends_with(".jpg")};
    }
    /// Only a file that says so of itself does not.
    bool decodes(const File& picture) override {
        return describe(picture) && files_.read(picture).value_or("") != brokenPicture;
    }
    std::string encode(const DisplayList&, Size, const Encoding&) override { return "picture"; }
    void forgetUnused() override { ++forgotten; }
    bool prepare(const DisplayList& upcoming) override {
        prepared = upcoming;
        return true;
    }

    int forgotten = 0;
    DisplayList prepared;

private:
    const platform::Files& files_;
};

struct FakeTextInput final : platform::TextInput {
    void begin(platform::TextEditing) override {}
    void setText(const std::string&) override {}
    void place(Rect, Rect) override {}
    void end() override {}
    bool drawsText() const override { return false; }
    bool showsKeyboard() const override { return keyboardOnScreen; }

    /// A phone's, unless a test plays a desktop.
    bool keyboardOnScreen = true;
};

} // namespace pikora::test
