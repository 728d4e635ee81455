// A test with a Qt application of its own, which needs no display.
#pragma once

#include "base/eventLoop.h"
#include "support/tempFolder.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace pikora::test {

class QtTest : public testing::Test {
    std::array<std::string, 3> arguments_ = {"desktop_tests", "-platform", "offscreen"};
    std::array<char*, 3> pointers_ = {arguments_[0].data(), arguments_[1].data(), arguments_[2].data()};
    int count_ = 3;
    QGuiApplication application_{count_, pointers_.data()};

protected:
    /// Lets Qt and the loop work until `done`; false when that never comes.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds longest = 30s) {
        for (const QDeadlineTimer deadline(longest); !done(); QThread::msleep(1)) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            loop.settle();
        }
        return true;
    }

    TempFolder folder;
    EventLoop loop{1'800'000'000'000};
    Lifetime lifetime;
};

} // namespace pikora::test
