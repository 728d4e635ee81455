// Fonts and the layout of text.
//
// Text is laid out at one fixed size and scaled, so its lines break alike in a window of any size.
#pragma once

#include "engine/art.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>

#include <map>

class QPainter;

namespace pikora {

class Typesetter {
public:
    explicit Typesetter(const platform::Files& files);

    Size measure(const std::string& text, const TextStyle& style);
    /// Draws the text with the top left corner of its box at the painter's origin.
    void draw(QPainter& painter, const TextArt& art);
    QFont font(const std::string& designName, int pixelSize);

private:
    struct Layout {
        QList<QGlyphRun> glyphs;
        /// Content units for each unit of the glyphs.
        double scale = 1;
        Size size;
    };

    const Layout& layoutOf(const std::string& text, const TextStyle& style);
    Layout layOut(QString text, const TextStyle& style);

    const platform::Files& files_;
    /// By file name; each is loaded when it is first asked for.
    std::map<std::string_view, QFont> fonts_;
    QCache<QByteArray, Layout> layouts_;
};

} // namespace pikora
