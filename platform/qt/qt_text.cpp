/*
 * Measures text and turns it into coverage masks through Qt's font engine. Each entry point first
 * makes sure the Qt application exists, because fonts cannot be used without it. All of them build
 * their font through HintedFont, so that measured sizes agree with what is drawn.
 */
#include "platform/text_backend.h"

#include "platform/qt/qt_app.h"
#include "platform/qt/qt_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace platform {

namespace {

// Text drawn into pixel stores is hinted fully, for crisp small sizes.
QFont HintedFont(const FontDescription& d) {
    QFont font = qt::ToQFont(d);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

TextMask RenderText(const FontDescription& description, std::string_view utf8) {
    qt::EnsureApplication();
    const QFont font = HintedFont(description);
    const QFontMetrics metrics(font);
    const QString text = ToQString(utf8);
    TextMask mask;
    mask.cellWidth = metrics.horizontalAdvance(text);
    mask.cellHeight = metrics.height();
    // Empty text still reports its cell height, but has no pixels to draw.
    if (text.isEmpty())
        return mask;
    const QRect ink = metrics.boundingRect(text);
    // Glyphs may overhang the advance box on either side, so the mask covers both. With an advance
    // of 40 and ink from -2 to 41, left is -2 and right 42: the mask is 44 wide and the pen starts
    // at originX 2.
    const int left = std::min(0, ink.left());
    const int right = std::max(mask.cellWidth, ink.right() + 1);
    mask.originX = -left;
    mask.width = right - left;
    mask.height = mask.cellHeight;
    QImage image(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return TextMask{};
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        // Only alpha is read back, so the pen must be opaque for alpha to equal coverage.
        painter.setPen(Qt::white);
        painter.drawText(mask.originX, metrics.ascent(), text);
    }
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* out = mask.coverage.data() + static_cast<std::ptrdiff_t>(y) * mask.width;
        for (int x = 0; x < mask.width; ++x)
            out[x] = static_cast<std::uint8_t>(qAlpha(line[x]));
    }
    return mask;
}

int PixelSizeForCellHeight(const FontDescription& description, int cellHeight) {
    qt::EnsureApplication();
    FontDescription d = description;
    // Counts down from the cell height to the first size whose line fits, as a font's line is
    // often taller than its pixel size. Size 1 is accepted unmeasured, and a cellHeight of 1 or
    // less comes back unchanged.
    for (d.pixelHeight = cellHeight; d.pixelHeight > 1; --d.pixelHeight)
        if (QFontMetrics(HintedFont(d)).height() <= cellHeight)
            break;
    return d.pixelHeight;
}

void MeasureText(const FontDescription& description, std::string_view utf8, int* width,
                 int* height) {
    qt::EnsureApplication();
    const QFontMetrics metrics(HintedFont(description));
    *width = metrics.horizontalAdvance(ToQString(utf8));
    *height = metrics.height();
}

} // namespace platform
