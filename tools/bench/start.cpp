// The real program, from the start of its process to its first frame.
#include "bench/figures.h"
#include "bench/player.h"
#include "drive/rig/failure.h"

#include <QCoreApplication>
#include <QProcess>

namespace pikora::bench {
namespace {

constexpr int runs = 7;

/// The process inherits the bench's own platform, which needs no display.
double timeToFirstFrame() {
    const QTemporaryDir folder;
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    const double time = timeOf([&] {
        game.start(QCoreApplication::applicationDirPath() + "/pikora", {"--data", folder.path()});
        for (QByteArray log; !log.contains("First frame"); log += game.readAll()) {
            if (!game.waitForReadyRead())
                drive::fail("pikora drew no frame: ", log.toStdString());
        }
    });
    game.kill();
    game.waitForFinished();
    return time;
}

} // namespace

void measureStart(Figures& figures) {
    Times times(runs);
    std::ranges::generate(times, timeToFirstFrame);
    figures.push_back({"first-frame", percentile(times, 0.5), "ms", 250});
}

} // namespace pikora::bench
