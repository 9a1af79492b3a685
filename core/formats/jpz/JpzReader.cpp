// The XML of a .jpz file, read into its parts.
#include "core/formats/jpz/JpzReader.h"

#include "core/Error.h"
#include "core/formats/FileKinds.h"
#include "core/formats/Refusals.h"
#include "core/formats/jpz/JpzContent.h"
#include "core/formats/jpz/JpzZip.h"
#include "core/puzzle/ClueMarkup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace jpz {
namespace {

/* the kinds of rectangular puzzle that are no crossword */
bool isOtherKind(QStringView name)
{
    // The names are compared exactly, case included. An element that is not listed here is skipped
    // by readPuzzle without being remembered as another kind of puzzle.
    static const char16_t* const kinds[] = {u"acrostic", u"coded", u"sudoku", u"kakuro", u"word-search", u"wordsearch",
        u"fill-in", u"arrowword", u"codeword", u"number-fill"};
    return std::any_of(std::begin(kinds), std::end(kinds), [name](const char16_t* kind) { return name == kind; });
}

/* an attribute's true ("true" or "1", as XML Schema writes a boolean) */
bool isTrue(const QXmlStreamAttributes& attributes, QLatin1StringView name)
{
    // An attribute that is missing gives an empty view, which counts as false.
    const QStringView value = attributes.value(name).trimmed();
    return value == u"true" || value == u"1";
}

/* the inline elements of clue texts that stay mark-up */
bool keptTag(QStringView name)
{
    static const char16_t* const tags[] = {u"b", u"i", u"u", u"s", u"sub", u"sup", u"em", u"strong", u"span"};
    return std::any_of(std::begin(tags), std::end(tags), [name](const char16_t* tag) { return name == tag; });
}

/* "1", "1-3" (from 1): the numbers from the first to the last, none when it is neither or outside 1..limit */
std::vector<int> range(QStringView text, int limit)
{
    // Without a dash the whole text is one number and both ends are the same. A text that starts
    // with a dash, such as "-3", has nothing before it to convert, so it gives no numbers.
    const qsizetype dash = text.indexOf(u'-');
    bool first = false;
    bool last = false;
    const int from = (dash < 0 ? text : text.left(dash)).trimmed().toInt(&first);
    const int to = dash < 0 ? from : text.mid(dash + 1).trimmed().toInt(&last);
    // Both ends must lie in 1..limit, which also bounds the length of the loop below. With a limit
    // of 0, as for a word that comes before the grid, nothing passes.
    if (!first || (dash >= 0 && !last) || from < 1 || to < 1 || from > limit || to > limit)
        return {};
    std::vector<int> numbers;
    // Both ends are included and the order is kept: "1-3" gives 1, 2, 3 and "3-1" gives 3, 2, 1.
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        numbers.push_back(n);
    return numbers;
}

// Walks the XML once, from start to end. Each read method is entered on the start tag of its
// element and must leave the stream on that element's end tag, or the caller's loop over the
// sibling elements loses its place. The bytes are wrapped without a copy and the path is held by
// reference, so both must outlive the reader.
class Reader {
public:
    Reader(QByteArrayView xml, const QString& path)
        : m_xml(QByteArray::fromRawData(xml.data(), xml.size()))
        , m_path(path)
    {
    }

    FileJpz read()
    {
        // The puzzle may be the outermost element itself or a child of a wrapper element, whose
        // other children are skipped.
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"rectangular-puzzle") {
                readPuzzle();
            } else {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == u"rectangular-puzzle")
                        readPuzzle();
                    else
                        m_xml.skipCurrentElement();
                }
            }
        }
        // The reading loops simply stop at an XML error, so it is looked at here, before the
        // checks on content: a file that breaks off early would otherwise be refused for a missing
        // crossword or grid. A premature end has its own message below.
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            refuse(damagedReason(QCoreApplication::translate("JpzReader", "its XML breaks off at line %1 (%2)")
                                     .arg(m_xml.lineNumber())
                                     .arg(m_xml.errorString())));
        }
        if (m_xml.hasError())
            refuse(damagedReason(QCoreApplication::translate("JpzReader", "it is cut short")));
        // Another kind of puzzle met before any crossword refuses the file, even when a crossword
        // follows it.
        if (!m_kind.isEmpty())
            refuse(otherPuzzleKindReason(m_kind));
        if (!m_crossword)
            refuse(noGridReason(QCoreApplication::translate("JpzReader", "it holds no crossword")));
        // The width stays 0 until readGrid has accepted a size, so 0 stands for no grid.
        if (m_file.width == 0)
            refuse(noGridReason(QCoreApplication::translate("JpzReader", "its crossword has no <grid>")));
        return m_file;
    }

private:
    [[noreturn]] void refuse(const QString& reason) const { throw Error(QFileInfo(m_path).fileName() + u' ' + reason); }

    /* a plain text element, its inner elements' text included, without white space around it */
    QString plainText() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }

    /* the mark-up of a rich text element (a clue): its text, the inline elements of keptTag as tags */
    QString richText()
    {
        QString markup;
        // Counts the inner elements now open, so that the clue's own end tag can be told from
        // theirs. For a clue with one bold word, the bold start tag makes it 1, its end tag brings
        // it back to 0, and the next end tag finds 0 and ends the clue.
        int depth = 0;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                markup += clueTextToMarkup(m_xml.text());
                break;
            case QXmlStreamReader::StartElement:
                ++depth;
                // A line break is written when it opens, and its end tag adds nothing. An element
                // that is not kept loses its tags but not its text, and a kept one loses its
                // attributes.
                if (m_xml.name() == u"br")
                    markup += u"<br>"_s;
                else if (keptTag(m_xml.name()))
                    markup += u'<' + m_xml.name().toString() + u'>';
                break;
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return markup.trimmed();
                if (keptTag(m_xml.name()))
                    markup += u"</"_s + m_xml.name().toString() + u'>';
                break;
            default:
                break;
            }
        }
        // Reached only when the XML ends or fails inside the clue; read() then refuses the file by
        // the stream's error.
        return markup.trimmed();
    }

    void readPuzzle()
    {
        while (m_xml.readNextStartElement()) {
            // The name is a view into the stream's own data, so it has to be compared or copied
            // before the stream moves on.
            const QStringView name = m_xml.name();
            if (name == u"metadata") {
                readMetadata();
            } else if (name == u"crossword" && !m_crossword) {
                // Set before the crossword is read, so a later crossword is skipped and a later
                // element of another kind no longer counts.
                m_crossword = true;
                readCrossword();
            } else {
                if (isOtherKind(name) && m_kind.isEmpty() && !m_crossword)
                    m_kind = name.toString();
                m_xml.skipCurrentElement();
            }
        }
    }

    void readMetadata()
    {
        // A creator replaces an author read before it, while an author is taken only as long as
        // none is set.
        PuzzleProperties& properties = m_file.properties;
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"title")
                properties.title = plainText();
            else if (name == u"creator" || (name == u"author" && properties.author.isEmpty()))
                properties.author = plainText();
            else if (name == u"copyright")
                properties.copyright = plainText();
            else if (name == u"description")
                properties.notes = plainText();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readCrossword()
    {
        // The grid has to come before the words, as its size limits the cells they may name. Clues
        // may stand anywhere, since puzzleOf looks up their words by id afterwards.
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"grid" && m_file.width == 0)
                readGrid();
            else if (name == u"word")
                readWord();
            else if (name == u"clues")
                readClues();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readGrid()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        bool wide = false;
        bool high = false;
        const QString widthText = attributes.value("width"_L1).trimmed().toString();
        const QString heightText = attributes.value("height"_L1).trimmed().toString();
        // Read as a double so that a number too long for an int is still refused as too large,
        // with the file's own digits, and not as no number. "15.0" passes as 15.
        const double width = widthText.toDouble(&wide);
        const double height = heightText.toDouble(&high);
        if (!wide || !high || !std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1
            || width != std::floor(width) || height != std::floor(height)) {
            refuse(damagedReason(
                QCoreApplication::translate("JpzReader", "its grid's width and height are not whole numbers above 0")));
        }
        if (tooLargeForVelmora(width, height))
            refuse(tooLargeReason(widthText, heightText));
        // Cast only after the size check, because converting a double beyond the range of int is
        // undefined.
        m_file.width = int(width);
        m_file.height = int(height);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"cell")
                readCell();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readCell()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const std::vector<int> x = range(attributes.value("x"_L1), m_file.width);
        const std::vector<int> y = range(attributes.value("y"_L1), m_file.height);
        m_xml.skipCurrentElement();
        // A cell must name exactly one square inside the grid. One with a range such as "1-3", or
        // with a place outside, is dropped, and puzzleOf makes a square without a cell void.
        if (x.size() != 1 || y.size() != 1)
            return;
        FileCell cell;
        cell.type = attributes.value("type"_L1).trimmed().toString();
        cell.solution = attributes.value("solution"_L1).trimmed().toString();
        cell.number = attributes.value("number"_L1).trimmed().toString();
        cell.circle = attributes.value("background-shape"_L1).trimmed() == u"circle";
        const QString colour = attributes.value("background-color"_L1).trimmed().toString().toLower();
        // The colour is in lower case by now, so "#FFFFFF" and "White" count as white too. No
        // colour at all means no shading.
        cell.shaded = !colour.isEmpty() && colour != u"#ffffff" && colour != u"#fff" && colour != u"white";
        // The order must follow the numeric values of Side, by which puzzleOf indexes the bars.
        const char* const bars[] = {"top-bar", "right-bar", "bottom-bar", "left-bar"};
        for (int side = 0; side < 4; ++side)
            cell.bars[side] = isTrue(attributes, QLatin1StringView(bars[side]));
        // The key counts from 1 as the file does, and puzzleOf takes 1 off; the cells of words
        // count from 0 already. A second cell for the same square replaces the first.
        m_file.cells[{x.front(), y.front()}] = cell;
    }

    /* the cells x and y name, each a number or a range, in order */
    std::vector<QPoint> cellsOf(const QXmlStreamAttributes& attributes) const
    {
        std::vector<QPoint> cells;
        // x "1-3" with y "2" gives (0, 1), (1, 1), (2, 1). If x or y is missing or invalid, there
        // are no cells.
        for (const int x : range(attributes.value("x"_L1), m_file.width)) {
            for (const int y : range(attributes.value("y"_L1), m_file.height))
                cells.emplace_back(x - 1, y - 1);
        }
        return cells;
    }

    void readWord()
    {
        const QString id = m_xml.attributes().value("id"_L1).trimmed().toString();
        // A word may give its cells in its own attributes, in child elements, or both. They are
        // joined in the file's order, which matters because wordsOver matches them one after the
        // other.
        std::vector<QPoint> cells = cellsOf(m_xml.attributes());
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"cells") {
                const std::vector<QPoint> more = cellsOf(m_xml.attributes());
                cells.insert(cells.end(), more.begin(), more.end());
            }
            m_xml.skipCurrentElement();
        }
        // Without an id no clue could name the word, and without a grid its cells could not be
        // checked. A repeated id keeps the last word.
        if (!id.isEmpty() && m_file.width > 0)
            m_file.words[id] = std::move(cells);
    }

    void readClues()
    {
        FileList list;
        list.title = m_xml.attributes().value("title"_L1).trimmed().toString();
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"title") {
                // A title element replaces the title attribute. Its inner elements' text is
                // included, so a title in bold still reads "Across".
                list.title = plainText();
            } else if (name == u"clue") {
                const QXmlStreamAttributes attributes = m_xml.attributes();
                FileClue clue;
                clue.word = attributes.value("word"_L1).trimmed().toString();
                clue.number = attributes.value("number"_L1).trimmed().toString();
                clue.format = attributes.value("format"_L1).trimmed().toString();
                // Moves the stream to the clue's end tag, so the attributes are taken before it.
                clue.text = richText();
                list.clues.push_back(clue);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        m_file.lists.push_back(std::move(list));
    }

    QXmlStreamReader m_xml;
    const QString& m_path;
    FileJpz m_file;
    bool m_crossword = false;
    QString m_kind; // the first kind of puzzle met that is no crossword
};

} // namespace
} // namespace jpz

bool looksLikeJpz(QByteArrayView bytes)
{
    return fileKindOf(bytes) == FileKind::Jpz;
}

JpzRead readJpz(QByteArrayView bytes, const QString& path)
{
    if (fileKindOf(bytes) == FileKind::Zip) {
        const QByteArray xml = unzippedJpz(bytes, path);
        // The archive's content is checked here so that the refusal can name its outermost
        // element. Plain bytes go straight to the reader, whose own checks refuse them.
        if (fileKindOf(xml) != FileKind::Jpz)
            throw Error(QFileInfo(path).fileName() + u' ' + otherXmlReason(rootElementOf(xml)));
        return jpz::puzzleOf(jpz::Reader(xml, path).read(), path);
    }
    return jpz::puzzleOf(jpz::Reader(bytes, path).read(), path);
}

} // namespace velmora
