/*
 * Turns a puzzle into the XML of a .jpz file, as bytes or written to a path. The puzzle is first
 * put into an exported form with an area, and all coordinates written count from 1 at the top left
 * of that area. The metadata and the grid come first, then all word elements, then the clue lists,
 * which refer to the words by id. Because of that order the clues are collected in memory while
 * the words are written. The text of clues and properties passes through markupPieces on its way
 * into the XML.
 */
#include "core/formats/jpz/JpzWriter.h"

#include "core/FileWriter.h"
#include "core/formats/ExportedWords.h"
#include "core/formats/jpz/JpzContent.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr char16_t CompilerNamespace[] = u"http://crossword.info/xml/crossword-compiler";
constexpr char16_t PuzzleNamespace[] = u"http://crossword.info/xml/rectangular-puzzle";

class Writer {
public:
    explicit Writer(const Puzzle& puzzle)
        : m_exported(exportedPuzzle(puzzle, true))
        , m_xml(&m_bytes)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    QByteArray write()
    {
        m_xml.writeStartDocument();
        // Called before any element is open, this declaration goes to the next one started. The
        // second call, below, comes after its start tag and so applies to the puzzle element
        // itself.
        m_xml.writeDefaultNamespace(QString::fromUtf16(CompilerNamespace));
        m_xml.writeStartElement(u"crossword-compiler"_s);
        m_xml.writeStartElement(u"rectangular-puzzle"_s);
        m_xml.writeDefaultNamespace(QString::fromUtf16(PuzzleNamespace));
        m_xml.writeAttribute(u"alphabet"_s, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
        writeMetadata();
        m_xml.writeStartElement(u"crossword"_s);
        writeGrid();
        writeWordsAndClues();
        // Also closes the three elements still open here: the crossword, the puzzle and the
        // outermost one.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    void writeMetadata()
    {
        const PuzzleProperties& properties = m_exported.puzzle.properties;
        m_xml.writeStartElement(u"metadata"_s);
        // The names are those readMetadata looks for, so the author goes out as creator and the
        // notes as description. Empty ones are left out.
        const std::pair<QString, const QString*> texts[]
            = {{u"title"_s, &properties.title}, {u"creator"_s, &properties.author},
                {u"copyright"_s, &properties.copyright}, {u"description"_s, &properties.notes}};
        for (const auto& [name, text] : texts) {
            if (!text->isEmpty())
                writeText(name, *text);
        }
        m_xml.writeEndElement();
    }

    /* an element of plain text */
    void writeText(const QString& name, const QString& text)
    {
        m_xml.writeStartElement(name);
        for (const MarkupPiece& piece : markupPieces(clueTextToMarkupOf(text)))
            m_xml.writeCharacters(piece.text);
        m_xml.writeEndElement();
    }

    /* text as mark-up that shows it, so that markupPieces drops only what XML cannot hold */
    static QString clueTextToMarkupOf(const QString& text)
    {
        QString markup = text;
        // The ampersand has to be replaced first; the other way round, the one in a freshly
        // written entity would be escaped a second time.
        return markup.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s);
    }

    void writeGrid()
    {
        const Puzzle& puzzle = m_exported.puzzle;
        const LetterGrid& grid = puzzle.grid;
        const CellRect& area = m_exported.area;
        m_xml.writeStartElement(u"grid"_s);
        // Both edges belong to the area: from column 2 to column 6 the width is 5.
        m_xml.writeAttribute(u"width"_s, QString::number(area.right - area.left + 1));
        m_xml.writeAttribute(u"height"_s, QString::number(area.bottom - area.top + 1));
        m_xml.writeEmptyElement(u"grid-look"_s);
        m_xml.writeAttribute(u"numbering-scheme"_s, u"normal"_s);
        // every bar on each cell beside it: a block's and a void cell's too, which a file may have, as they are kept
        const auto writeBars = [&](int col, int row) {
            const std::pair<Side, QString> bars[] = {{Side::Top, u"top-bar"_s}, {Side::Right, u"right-bar"_s},
                {Side::Bottom, u"bottom-bar"_s}, {Side::Left, u"left-bar"_s}};
            for (const auto& [side, name] : bars) {
                if (grid.hasBar(col, row, side))
                    m_xml.writeAttribute(name, u"true"_s);
            }
        };
        for (int row = area.top; row <= area.bottom; ++row) {
            for (int col = area.left; col <= area.right; ++col) {
                // Attributes written after an empty element still belong to it until the next
                // element starts, which is why writeBars can add its own last.
                m_xml.writeEmptyElement(u"cell"_s);
                // With the area's left edge at column 2, column 2 is written as x 1.
                m_xml.writeAttribute(u"x"_s, QString::number(col - area.left + 1));
                m_xml.writeAttribute(u"y"_s, QString::number(row - area.top + 1));
                // Only a blocked grid is asked for the kind of a cell; in any other grid a cell
                // outside the words goes out as a block. Such cells get their bars but no letter,
                // number or mark.
                if (!grid.isWordCell(col, row)) {
                    const bool isVoid = grid.isBlocked() && grid.kindAt(col, row) == CellKind::Void;
                    m_xml.writeAttribute(u"type"_s, isVoid ? u"void"_s : u"block"_s);
                    writeBars(col, row);
                    continue;
                }
                // An empty square gets no solution, and puzzleOf then leaves it without a letter.
                if (grid.isLetter(col, row))
                    m_xml.writeAttribute(u"solution"_s, grid.cell(col, row));
                if (const QString number = squareNumber(puzzle, col, row); !number.isEmpty())
                    m_xml.writeAttribute(u"number"_s, number);
                if (puzzle.styles.has(col, row, CellMark::Circle))
                    m_xml.writeAttribute(u"background-shape"_s, u"circle"_s);
                // readCell takes any colour but white as shading, so the exact grey does not
                // matter for reading it back.
                if (puzzle.styles.has(col, row, CellMark::Shade))
                    m_xml.writeAttribute(u"background-color"_s, u"#C0C0C0"_s);
                writeBars(col, row);
            }
        }
        m_xml.writeEndElement();
    }

    /* writes a word element of the cells (within the area) and returns its id */
    int writeWord(const std::vector<QPoint>& cells)
    {
        // Ids start at 1, which leaves 0 free to mean that a clue has no word.
        const int id = ++m_words;
        m_xml.writeStartElement(u"word"_s);
        m_xml.writeAttribute(u"id"_s, QString::number(id));
        for (const QPoint& cell : cells) {
            // A cell outside the area has no coordinates in the written grid.
            if (!m_exported.area.contains(cell.x(), cell.y()))
                continue;
            // One element for each cell keeps the cells in order, whatever shape the word has.
            m_xml.writeEmptyElement(u"cells"_s);
            m_xml.writeAttribute(u"x"_s, QString::number(cell.x() - m_exported.area.left + 1));
            m_xml.writeAttribute(u"y"_s, QString::number(cell.y() - m_exported.area.top + 1));
        }
        m_xml.writeEndElement();
        return id;
    }

    /* A clue element to write. */
    struct Clue {
        int word = 0; // 0: none
        QString number;
        QString text; // mark-up
    };

    void writeWordsAndClues()
    {
        // the words first, as the schema orders them; a linked clue's word holds the cells of all its words
        std::vector<std::pair<QString, std::vector<Clue>>> lists {{u"Across"_s, {}}, {u"Down"_s, {}}};
        for (const std::vector<ExportedWord>* words : {&m_exported.across, &m_exported.down}) {
            std::vector<Clue>& clues = (words == &m_exported.across ? lists[0] : lists[1]).second;
            // Each clue gets the same index as its word; the loop over linked clues below relies
            // on that.
            for (const ExportedWord& word : *words) {
                const int own = writeWord(jpz::slotCells(word.slot));
                clues.push_back({own, word.label, word.clue});
            }
        }
        for (auto& [title, clues] : lists) {
            // The title is enough to tell the two lists apart, as the extra lists, whose names are
            // free, are added only afterwards.
            const std::vector<ExportedWord>& words = title == u"Across" ? m_exported.across : m_exported.down;
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (words[i].continued.empty())
                    continue;
                std::vector<QPoint> cells = jpz::slotCells(words[i].slot);
                for (const Slot& next : words[i].continued) {
                    const std::vector<QPoint> more = jpz::slotCells(next);
                    cells.insert(cells.end(), more.begin(), more.end());
                }
                // The linked clue now points to a second, longer word, while the single word
                // written before stays in the file. With 22 words in the grid, the first linked
                // clue gets id 23.
                clues[i].word = writeWord(cells);
            }
        }
        for (const ExtraClueList& list : m_exported.puzzle.extraClues) {
            std::vector<Clue> clues;
            // The word is written now and only its id kept, since no clue element may come before
            // the last word.
            for (const ExtraClue& clue : list.clues)
                clues.push_back({clue.cells.empty() ? 0 : writeWord(clue.cells), clue.number, clue.clue});
            lists.emplace_back(list.name(), std::move(clues));
        }
        for (const auto& [title, clues] : lists) {
            m_xml.writeStartElement(u"clues"_s);
            m_xml.writeAttribute(u"ordering"_s, u"normal"_s);
            m_xml.writeStartElement(u"title"_s);
            // The reader takes the title's text with its inner elements included, so the bold does
            // not hide the direction from directionOf.
            m_xml.writeStartElement(u"b"_s);
            m_xml.writeCharacters(title);
            m_xml.writeEndElement();
            m_xml.writeEndElement();
            for (const Clue& clue : clues)
                writeClue(clue);
            m_xml.writeEndElement();
        }
    }

    void writeClue(const Clue& clue)
    {
        m_xml.writeStartElement(u"clue"_s);
        if (clue.word > 0)
            m_xml.writeAttribute(u"word"_s, QString::number(clue.word));
        // Written even when it is empty, unlike the word.
        m_xml.writeAttribute(u"number"_s, clue.number);
        // auto-formatting would put the inline elements on lines of their own, which is more text
        m_xml.setAutoFormatting(false);
        for (const MarkupPiece& piece : markupPieces(clue.text)) {
            switch (piece.kind) {
            case MarkupPiece::Text:
                m_xml.writeCharacters(piece.text);
                break;
            case MarkupPiece::Open:
                m_xml.writeStartElement(piece.text);
                break;
            case MarkupPiece::Close:
                // Closes the innermost open element without checking its name, so the pieces must
                // come with their opening and closing tags in balance.
                m_xml.writeEndElement();
                break;
            case MarkupPiece::Break:
                m_xml.writeEmptyElement(u"br"_s);
                break;
            }
        }
        // The clue is closed before auto-formatting comes back on, or a line break could be added
        // to the end of its text.
        m_xml.writeEndElement();
        m_xml.setAutoFormatting(true);
    }

    ExportedPuzzle m_exported;
    // Must be declared before the stream writer, which is given its address when it is
    // constructed.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
    int m_words = 0;
};
} // namespace

FormatHolds jpzHolds()
{
    // These flags have to match what Writer puts out: circles and shading as cell backgrounds,
    // extra clues as further lists, own numbers on the cells. What is not set here keeps its
    // default.
    FormatHolds holds;
    holds.circles = true;
    holds.shading = true;
    holds.extraClues = true;
    holds.ownNumbers = true;
    return holds;
}

QByteArray jpzBytes(const Puzzle& puzzle)
{
    return Writer(puzzle).write();
}

void writeJpzFile(const QString& path, const Puzzle& puzzle)
{
    // The bytes are complete before the file is touched, so an exception while building them
    // leaves the file at the path as it was.
    writeFileWhole(path, {jpzBytes(puzzle)});
}

} // namespace velmora
