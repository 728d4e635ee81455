// A bare stage of 640 × 1140 with a finger, on virtual time.
#pragma once

#include "engine/stage.h"
#include "support/fakeStage.h"
#include "support/tempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pikora::test {

// Records what it is asked to do and edits nothing itself; a test plays the user by calling the
// callbacks held in editing.
struct RecordingTextInput final : platform::TextInput {
    void begin(platform::TextEditing given) override { editing = std::move(given); }
    void setText(const std::string& text) override { editing->text = text; }
    void place(Rect, Rect given) override { shown = given; }
    void end() override { editing.reset(); }
    bool drawsText() const override { return true; }
    bool showsKeyboard() const override { return false; }

    // Holds a value from begin to end. setText dereferences it unchecked, so it needs a begin
    // before it.
    std::optional<platform::TextEditing> editing;
    Rect shown;
};

class StageFixture : public ::testing::Test {
protected:
    void tap(Point position) {
        stage.touchDown(position);
        stage.touchUp(position);
        loop.settle();
    }

    /// Lifts the finger at speed unless it rests first.
    void drag(Point from, Point to, Duration time = 160ms, Duration rest = 0ms) {
        constexpr int steps = 10;
        stage.touchDown(from);
        for (int step = 1; step <= steps; ++step) {
            loop.advanceBy(time / steps);
            const float way = static_cast<float>(step) / steps;
            stage.touchMove({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)});
        }
        // Time passes with the finger still down, so the last movement is already old at the lift
        // and adds no speed.
        loop.advanceBy(rest);
        stage.touchUp(to);
        loop.settle();
    }

    std::function<void()> note(const std::string& word) {
        // The trailing space parts the words, so one comparison with "front back " checks both
        // order and count.
        return [this, word] { trace += word + " "; };
    }

    TempFolder folder;
    platform::Files files{folder.path(), folder.path()};
    EventLoop loop;
    FakeRenderer renderer{files};
    RecordingTextInput textInput;
    // Declared after the loop, renderer and text input it is built from, since members are
    // constructed in this order and destroyed in reverse.
    Stage stage{loop, renderer, textInput, {640, 1140}, {640, 1140}};
    Group view = stage.background().group();
    std::string trace;
};

} // namespace pikora::test
