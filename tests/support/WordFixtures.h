#pragma once

#include "core/shell/UserOptions.h"
#include "core/words/SlotWords.h"
#include "core/words/WordChoices.h"
#include "gui/words/AutofillProgress.h"
#include "gui/words/WordTools.h"
#include "support/MainWindow.h"

#include <QFile>

#include <set>

namespace velmora::testing {

using namespace Qt::StringLiterals;

/* the usual American 15 x 15 of the benchmarks: 78 words of 3 to 8 letters, 38 blocks, rotational symmetry */
inline const QStringList American15 {u"......#....#..."_s, u"......#........"_s, u"......#........"_s,
    u"...#....##....#"_s, u"#......#......."_s, u"#....#....#...."_s, u"###...#...#...."_s, u"...#.......#..."_s,
    u"....#...#...###"_s, u"....#....#....#"_s, u".......#......#"_s, u"#....##....#..."_s, u"........#......"_s,
    u"........#......"_s, u"...#....#......"_s};

/* A list of five-letter words and the 5 x 5 they fill, read by the main window of a fixture. */
inline const QByteArray SmallList = "CRANE;90\nCRATE;80\nCHART;70\nTRACE;60\nREACT;60\nCARET;50\nCATER;40\nTRACT;40\n"
                                    "ALPHA;35\nTAROT;30\nOMEGA;20\nQUIRK;90\n";

/* three five-letter slots, none crossing another */
inline const QStringList ThreeRows {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"....."_s};

/* the window's Autofill progress box from a fill's start to its end; null otherwise */
inline AutofillProgress* progressBox(const QWidget& window)
{
    return window.findChild<AutofillProgress*>(u"dlgProgress"_s);
}

inline QString writeList(MainWindowFixture& fixture, const QString& name, const QByteArray& text)
{
    const QString path = fixture.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

/* the fixture's window made anew with these choices, waiting until the lists are read */
inline void useChoices(MainWindowFixture& fixture, const WordChoices& choices)
{
    UserOptions options(fixture.optionsPath());
    choices.save(options);
    fixture.restart(fixture.settingsPath());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.window().wordTools().isReady(), 60000);
}

/* the fixture's window made anew with these lists (none for SCOWL's), waiting until they are read */
inline void useLists(MainWindowFixture& fixture, const std::vector<WordListSource>& lists, int minimumScore = 30,
    const QStringList& bans = {})
{
    WordChoices choices;
    choices.lists = lists;
    choices.minimumScore = minimumScore;
    choices.bans = bans;
    useChoices(fixture, choices);
}

/* a blocked grid from a picture, opened as New does */
inline void loadGrid(MainWindowFixture& fixture, const QStringList& picture, Symmetry symmetry = Symmetry::None)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(picture);
    puzzle.symmetry = symmetry;
    fixture.document().load(puzzle);
}

/* keystrokes into the grid from (col, row) on, as a blocked grid moves on after each letter */
inline void typeInto(MainWindowFixture& fixture, int col, int row, const QString& text)
{
    LetterGridWidget* grid = fixture.ui().CWGrid;
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClicks(grid, text);
}

/* the letters of the slot that starts at (col, row) */
inline QByteArray slotWord(MainWindowFixture& fixture, int col, int row, Direction direction = Direction::Across)
{
    const LetterGrid& grid = fixture.document().grid();
    return slotPattern(grid, *slotAt(grid, col, row, direction));
}

/* every slot of the grid a word the tools offer, none twice */
inline void checkEveryWordListed(const LetterGrid& grid, const WordSelection& words)
{
    std::set<QByteArray> seen;
    for (const Slot& slot : wordSlots(grid)) {
        const QByteArray word = slotPattern(grid, slot);
        QVERIFY2(!word.contains('.'), word.constData());
        QVERIFY2(words.offers(word), word.constData());
        QVERIFY2(seen.insert(word).second, word.constData());
    }
}

} // namespace velmora::testing
