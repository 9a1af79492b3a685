#pragma once

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// PDF files as a reader's viewer sees them, through Poppler's tools (Debian's poppler-utils).
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* the standard output of the tool of poppler-utils run with arguments; a failed run fails the test and gives "" */
inline QByteArray poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(10000)) {
        QTest::qFail(qPrintable(tool + u" cannot be started: install poppler-utils (scripts/packages.sh)"_s), __FILE__,
            __LINE__);
        return {};
    }
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + u" failed: "_s + QString::fromLocal8Bit(process.readAllStandardError())),
            __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

/* pdfinfo's fields, "Pages", "Title", "Creator", ..., and "Page N size" for every page ("595.276 x 841.89 pts (A4)") */
inline QMap<QString, QString> pdfInfo(const QString& path)
{
    QMap<QString, QString> fields;
    const QString text
        = QString::fromUtf8(poppler(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, u"1"_s, u"-l"_s, u"99"_s, path}));
    static const QRegularExpression spaces(u"\\s+"_s);
    for (const QString& line : text.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon).simplified(), line.mid(colon + 1).trimmed().replace(spaces, u" "_s));
    }
    return fields;
}

/* the text of pages first to last (1 is the first page) as pdftotext reads it: in its physical layout (-layout),
   or else in reading order, each column of text whole */
inline QString pdfText(const QString& path, int first, int last, bool layout = true)
{
    QStringList arguments {u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(first), u"-l"_s, QString::number(last)};
    if (layout)
        arguments.prepend(u"-layout"_s);
    return QString::fromUtf8(poppler(u"pdftotext"_s, arguments << path << u"-"_s));
}

/* one page rendered by pdftoppm at dpi dots per inch */
inline QImage pdfPicture(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString number = QString::number(page);
    const QString stem = dir.filePath(u"page"_s);
    poppler(u"pdftoppm"_s,
        {u"-png"_s, u"-r"_s, QString::number(dpi), u"-f"_s, number, u"-l"_s, number, u"-singlefile"_s, path, stem});
    return QImage(stem + u".png"_s);
}

/* pdffonts' rows, one a font: "name type encoding emb sub uni object ID" */
inline QStringList pdfFonts(const QString& path)
{
    QStringList rows = QString::fromUtf8(poppler(u"pdffonts"_s, {path})).split(u'\n', Qt::SkipEmptyParts);
    return rows.mid(2); // below the heading and its rule
}

/* pdfimages' rows, one a picture in the file */
inline QStringList pdfImages(const QString& path)
{
    QStringList rows = QString::fromUtf8(poppler(u"pdfimages"_s, {u"-list"_s, path})).split(u'\n', Qt::SkipEmptyParts);
    return rows.mid(2);
}

/* A word on a page as pdftotext -bbox finds it: its text and its box, in millimetres from the sheet's top left. */
struct PdfWord {
    QString text;
    QRectF box;
};

/* the words of one page (1 is the first), in pdftotext's reading order */
inline QList<PdfWord> pdfWords(const QString& path, int page)
{
    const QString number = QString::number(page);
    const QString html = QString::fromUtf8(
        poppler(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number, u"-l"_s, number, path, u"-"_s}));
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    constexpr double MmPerPoint = 25.4 / 72;
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const auto at = [&](int i) { return match.captured(i).toDouble() * MmPerPoint; };
        words.append({match.captured(5), QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))});
    }
    return words;
}

} // namespace velmora::testing
