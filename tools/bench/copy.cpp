// The floor under every frame figure: copying one whole frame into another, as the painter copies an opaque picture.
#include "bench/figures.h"
#include "bench/player.h"

#include <QPainter>

namespace pikora::bench {
namespace {

constexpr int copies = 300;

double frameCopy(const Display& display) {
    const QSize size(display.device.pixelWidth, display.device.pixelHeight);
    QImage from(size, QImage::Format_RGB32);
    QImage into(size, QImage::Format_RGB32);
    from.fill(Qt::darkCyan);
    into.fill(Qt::black);
    Times times(copies);
    std::ranges::generate(times, [&] {
        return timeOf([&] {
            QPainter painter(&into);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(), from);
        });
    });
    return percentile(times, 0.5);
}

} // namespace

void measureCopy(Figures& figures) {
    for (const Display& display : {smallDisplay(), largeDisplay()})
        figures.push_back({concat("frame-copy-", display.device.pixelWidth), frameCopy(display), "ms"});
}

} // namespace pikora::bench
