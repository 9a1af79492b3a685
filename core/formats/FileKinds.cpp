#include "core/formats/FileKinds.h"

#include "core/formats/puz/PuzReader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the bytes after a UTF-8 byte order mark and white space */
QByteArrayView textStart(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype start = 0;
    while (start < bytes.size()
        && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    return bytes.sliced(start);
}

/* whether the bytes begin with a UTF-16 byte order mark, as an XML file may */
bool utf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

/* whether the text has an .xd file's shape: a "## Grid" or "## Clues" heading, or a clue line ("A1. Clue ~ ANSWER")
   and a line of grid cells (no space, no colon) */
bool looksLikeXd(QByteArrayView bytes)
{
    static const QRegularExpression heading(u"^\\s*##\\s+(grid|clues)\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    static const QRegularExpression clue(u"^\\s*[A-Z][0-9]+\\.\\s"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression cells(u"^\\s*[^\\s:]{3,}\\s*$"_s, QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(bytes);
    return heading.match(text).hasMatch() || (clue.match(text).hasMatch() && cells.match(text).hasMatch());
}

QString notReadBecause(const QString& what)
{
    return QCoreApplication::translate("FileKinds", "is not a crossword file Velmora reads: it is %1. %2")
        .arg(what, readsInstead());
}
} // namespace

QString rootElementOf(QByteArrayView xml)
{
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), xml.size()));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return {};
}

FileKind fileKindOf(QByteArrayView bytes)
{
    if (looksLikePuz(bytes))
        return FileKind::Puz;
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return FileKind::Zip;
    const QByteArrayView text = textStart(bytes);
    if (text.startsWith('{') || text.startsWith("ipuz("))
        return FileKind::Other;
    // Exolve puzzles stand in plain text files and inside web pages alike
    if (bytes.contains("exolve-begin"))
        return FileKind::Exolve;
    if (text.startsWith('<') || utf16(bytes)) {
        const QString root = rootElementOf(bytes);
        if (root == u"crossword-compiler-applet" || root == u"crossword-compiler" || root == u"rectangular-puzzle")
            return FileKind::Jpz;
        if (root.compare(u"CROSSFIRE"_s, Qt::CaseInsensitive) == 0)
            return FileKind::CrossFire;
        return FileKind::OtherXml;
    }
    if (looksLikeXd(text))
        return FileKind::Xd;
    return FileKind::Other;
}

QString readsInstead()
{
    return QCoreApplication::translate(
        "FileKinds", "Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.");
}

QString exolveReason()
{
    return notReadBecause(QCoreApplication::translate("FileKinds", "an Exolve text file"));
}

QString crossFireReason()
{
    return notReadBecause(QCoreApplication::translate("FileKinds", "a .cfp file (CrossFire's own format)"));
}

QString otherXmlReason(const QString& root)
{
    if (root.isEmpty())
        return notReadBecause(QCoreApplication::translate("FileKinds", "an XML file that is not a crossword"));
    return notReadBecause(QCoreApplication::translate(
        "FileKinds", "an XML file that is not a crossword Velmora reads (its outermost element is <%1>)")
                              .arg(root));
}

QString otherZipReason(const QStringList& names)
{
    QString held;
    if (names.isEmpty()) {
        held = QCoreApplication::translate("FileKinds", "nothing");
    } else {
        QStringList shown = names.mid(0, 3);
        if (names.size() == 4)
            shown.append(QCoreApplication::translate("FileKinds", "1 more file"));
        else if (names.size() > 4)
            shown.append(QCoreApplication::translate("FileKinds", "%1 more files").arg(names.size() - 3));
        const QString last = shown.takeLast();
        held = shown.isEmpty() ? last
                               : QCoreApplication::translate("FileKinds", "%1 and %2").arg(shown.join(u", "_s), last);
    }
    return notReadBecause(
        QCoreApplication::translate("FileKinds", "a zip archive holding %1, and no .jpz puzzle").arg(held));
}

QString otherPuzzleKindReason(const QString& kind)
{
    // the kinds of rectangular puzzle Crossword Compiler writes besides crosswords
    static const std::pair<const char16_t*, const char*> names[] = {
        {u"acrostic", QT_TRANSLATE_NOOP("FileKinds", "an acrostic")},
        {u"coded", QT_TRANSLATE_NOOP("FileKinds", "a coded crossword (its squares hold numbers to decode)")},
        {u"sudoku", QT_TRANSLATE_NOOP("FileKinds", "a sudoku")},
        {u"kakuro", QT_TRANSLATE_NOOP("FileKinds", "a kakuro")},
        {u"word-search", QT_TRANSLATE_NOOP("FileKinds", "a word search")},
        {u"fill-in", QT_TRANSLATE_NOOP("FileKinds", "a fill-in puzzle")},
        {u"arrowword", QT_TRANSLATE_NOOP("FileKinds", "an arrowword")},
    };
    QString named = QCoreApplication::translate("FileKinds", "a puzzle of the kind \"%1\"").arg(kind);
    for (const auto& [element, name] : names) {
        if (kind == QStringView(element))
            named = QCoreApplication::translate("FileKinds", name);
    }
    return QCoreApplication::translate("FileKinds",
        "is a puzzle of another kind than a crossword: %1. Velmora opens "
        "crosswords only.")
        .arg(named);
}

} // namespace velmora
