#include "engine/painter/typesetter.h"

#include "base/lists.h"
#include "base/text.h"
#include "engine/painter/qt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>

namespace pikora {
namespace {

constexpr int layoutSize = 64;
constexpr double lineHeight = 1.2;
constexpr double unlimitedWidth = 1e6;
/// A text that is too wide shrinks to this share of its size before it is cut; a figure shrinks further.
constexpr double smallestShrink = 0.7;
/// Nothing that is meant to be read is longer; this keeps a runaway reply from stalling a frame.
constexpr std::size_t longestText = 16'000;
constexpr qsizetype cachedLayouts = 4000;

struct Face {
    std::string_view designName;
    std::string_view file;
};

/// The first row whose name the design name starts with counts, and the last row stands for all others.
constexpr auto faces = std::to_array<Face>({
    {"Oswald-Light", "Oswald_300Light.ttf"},
    {"Oswald-Medium", "Oswald_500Medium.ttf"},
    {"Oswald-Bold", "Oswald_700Bold.ttf"},
    {"Oswald", "Oswald_400Regular.ttf"},
    {"Industry", "RussoOne_400Regular.ttf"},
    {"NeuePlak", "BarlowSemiCondensed_600SemiBold.ttf"},
    {"ProximaNovaCond-Bold", "BarlowSemiCondensed_700Bold.ttf"},
    {"ProximaNovaCond-Semi", "BarlowSemiCondensed_600SemiBold.ttf"},
    {"ProximaNovaCond", "BarlowSemiCondensed_400Regular.ttf"},
    {"ProximaNova-Bold", "Figtree_700Bold.ttf"},
    {"ProximaNova-Semi", "Figtree_600SemiBold.ttf"},
    {"", "Figtree_400Regular.ttf"},
});

QFont load(const std::optional<std::filesystem::path>& file) {
    const QString path = QString::fromStdString(file.value_or(""));
    const QRawFont face(path, layoutSize);
    QFont font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0));
    font.setStyleName(face.styleName());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Breaks the lines and stacks them; answers the width of the widest.
double breakLines(QTextLayout& layout, double width, double lineStep) {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double baseline = (lineHeight * layoutSize + QFontMetricsF(layout.font()).capHeight()) / 2;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, line.lineNumber() * lineStep + baseline - line.ascent()});
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

/// A figure is never cut, since "$1,234,5…" reads as another amount: it shrinks as far as it must instead.
bool isFigure(const QString& text) {
    return std::ranges::none_of(text, [](QChar character) { return character.isLetter(); });
}

QString elideEachLine(const QString& text, const QFont& font, double width) {
    QStringList lines = text.split(QChar::LineSeparator);
    for (QString& line : lines)
        line = QFontMetricsF(font).elidedText(line, Qt::ElideRight, width);
    return lines.join(QChar::LineSeparator);
}

} // namespace

Typesetter::Typesetter(const platform::Files& files) : files_(files), layouts_(cachedLayouts) {}

Size Typesetter::measure(const std::string& text, const TextStyle& style) {
    return layoutOf(text, style).size;
}

void Typesetter::draw(QPainter& painter, const TextArt& art) {
    const Layout& layout = layoutOf(art.text, art.style);
    painter.save();
    painter.scale(layout.scale, layout.scale);
    const QColor color = toQt(art.style.color.from == art.style.color.to ? art.style.color.from : Color::white());
    // The letters are filled as outlines rather than copied from Qt's caches of glyphs. Qt makes such a cache anew
    // now and then, and places the glyphs in it a little otherwise depending on the first glyph it was made for, so
    // that the same text came out a level or two otherwise from one time to the next, and a text kept from before no
    // longer matched the same text drawn now. An outline is filled alike every time.
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // A colour emoji has pixels and no outline.
        QList<quint32> pictures;
        QList<QPointF> picturePositions;
        for (qsizetype index = 0; index < glyphs.size() && index < positions.size(); ++index) {
            if (const QPainterPath outline = face.pathForGlyph(glyphs[index]); !outline.isEmpty()) {
                outlines.addPath(outline.translated(positions[index]));
            } else if (!face.boundingRect(glyphs[index]).isEmpty()) {
                pictures.append(glyphs[index]);
                picturePositions.append(positions[index]);
            }
        }
        if (!pictures.isEmpty()) {
            QGlyphRun shown = run;
            shown.setGlyphIndexes(pictures);
            shown.setPositions(picturePositions);
            painter.setPen(color);
            painter.drawGlyphRun({}, shown);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outlines, color);
    painter.restore();
}

QFont Typesetter::font(const std::string& designName, int pixelSize) {
    const Face* face = findIf(faces, [&](const Face& it) { return designName.starts_with(it.designName); });
    if (!fonts_.contains(face->file))
        fonts_.emplace(face->file, load(files_.path(concat("fonts/", face->file))));
    QFont sized = fonts_.at(face->file);
    sized.setPixelSize(std::max(pixelSize, 1));
    return sized;
}

const Typesetter::Layout& Typesetter::layoutOf(const std::string& text, const TextStyle& style) {
    const QByteArray key = cacheKey(text, style.font, style.size, style.align, style.width, style.maxWidth,
                                    style.maxLines, style.lineSpacing, style.letterSpacing);
    if (!layouts_.contains(key)) {
        const std::string_view shown = firstBytes(text, longestText);
        layouts_.insert(key, new Layout(layOut(QString::fromUtf8(shown.data(), std::ssize(shown)), style)));
    }
    return *layouts_.object(key);
}

Typesetter::Layout Typesetter::layOut(QString text, const TextStyle& style) {
    double scale = std::max(style.size, 1.F) / layoutSize;
    QFont face = font(style.font, layoutSize);
    if (style.letterSpacing != 0)
        face.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing / scale);
    const double lineStep = lineHeight * layoutSize * style.lineSpacing;
    const double wrapWidth = style.width > 0 ? style.width / scale : unlimitedWidth;

    QTextLayout layout(text.replace('\n', QChar::LineSeparator), face);
    layout.setCacheEnabled(true);
    double width = breakLines(layout, wrapWidth, lineStep);
    if (style.maxLines > 0 && layout.lineCount() > style.maxLines) {
        const int lastLine = layout.lineAt(style.maxLines - 1).textStart();
        layout.setText(text.left(lastLine) + elideEachLine(text.mid(lastLine).simplified(), face, wrapWidth));
        width = breakLines(layout, wrapWidth, lineStep);
    }
    if (style.width <= 0 && style.maxWidth > 0 && width * scale > style.maxWidth) {
        const double needed = style.maxWidth / width;
        const double smallest = isFigure(text) ? needed : scale * smallestShrink;
        if (needed < smallest) {
            layout.setText(elideEachLine(text, face, style.maxWidth / smallest));
            width = breakLines(layout, wrapWidth, lineStep);
        }
        scale = std::max(needed, smallest);
    }

    const double boxWidth = style.width > 0 ? wrapWidth : width;
    const double share = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5 : 1;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition({(boxWidth - line.naturalTextWidth()) * share, line.y()});
    }
    const double height = (layout.lineCount() - 1) * lineStep + lineHeight * layoutSize;
    return {layout.glyphRuns(), scale, {static_cast<float>(boxWidth * scale), static_cast<float>(height * scale)}};
}

} // namespace pikora
