#pragma once

#include "core/language/Language.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

// What the printed pages share: their type, their measures and the sheet they are drawn on.
namespace velmora::printing {

using namespace Qt::StringLiterals;

// Type sizes, in points.
inline constexpr double TitlePoints = 18;
inline constexpr double BylinePoints = 11;
inline constexpr double HeadingPoints = 12;
inline constexpr double CluePoints = 10;
inline constexpr double NumberPoints = 6.5;
inline constexpr double FooterPoints = 8;
inline constexpr double PointsPerMm = 72 / 25.4;
// Measures, in millimetres.
inline constexpr double ThinLine = 0.25;
inline constexpr double FrameLine = 0.6;

/* Arial at points, bold or not */
inline QFont printFont(double points, bool bold = false)
{
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/* Millimetres on a device whose painter has its origin at the top left of the printable area. */
class Sheet {
public:
    /* language: the puzzle's, in which the sheet's own texts (headings, the name line) are written */
    Sheet(QPagedPaintDevice& device, Language language)
        : m_device(device)
        , m_dotsPerMm(device.logicalDpiY() / 25.4)
        , m_language(language)
    {
    }

    QPaintDevice& device() const { return m_device; }
    double px(double mm) const { return mm * m_dotsPerMm; }
    double mm(double px) const { return px / m_dotsPerMm; }
    QRectF px(const QRectF& mm) const { return {px(mm.x()), px(mm.y()), px(mm.width()), px(mm.height())}; }

    /* the height of text in font, wrapped to width */
    double textHeight(const QString& text, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, &m_device);
        return mm(metrics.boundingRect(QRectF(0, 0, px(width), px(1000)), Qt::TextWordWrap, text).height());
    }

    /* one of the sheet's own texts (marked with QT_TRANSLATE_NOOP in context) in the puzzle's language */
    QString text(const char* context, const char* source) const { return translatedIn(m_language, context, source); }

private:
    QPagedPaintDevice& m_device;
    double m_dotsPerMm;
    Language m_language;
};

/* Lines of text centred one under the other, each wrapped to the width. */
class TextStack {
public:
    void add(const QString& text, const QFont& font)
    {
        if (!text.isEmpty())
            m_lines.emplace_back(text, font);
    }

    double height(const Sheet& sheet, double width) const
    {
        double height = 0;
        for (const auto& [text, font] : m_lines)
            height += sheet.textHeight(text, font, width);
        return height;
    }

    void paint(QPainter& painter, const Sheet& sheet, double top, double width) const
    {
        for (const auto& [text, font] : m_lines) {
            const double height = sheet.textHeight(text, font, width);
            painter.setFont(font);
            painter.drawText(sheet.px(QRectF(0, top, width, height)), Qt::AlignHCenter | Qt::TextWordWrap, text);
            top += height;
        }
    }

private:
    std::vector<std::pair<QString, QFont>> m_lines;
};

} // namespace velmora::printing
