// Writes a single web page with the program's own builder, for the browser tests.
//
//   export_single_page PUZZLE.json OUT.html
//
// PUZZLE.json holds a JSON object: "rows" (a free-form grid drawn as rows of letters and dots) or "picture" (a
// blocked grid drawn as LetterGrid::fromPicture reads it, "#" a block), "across" and "down" (clue i of each
// direction's list goes to row i of its table, as "Add Clues" fills them), and any of "title", "author", "copyright",
// "notes", "intro", "incorrect", "correct" (absent messages are the built-in ones), "solving" (the helps turned
// off, as the puzzle's file holds them: {"check": false, ...}) and "language" (the puzzle's, by its code: "de"). Exits
// 1 with the error's text on stderr when the page cannot be made or written.

#include "core/Error.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/puzzle/Puzzle.h"
#include "core/webexport/SinglePage.h"
#include "support/JsonTree.h"
#include "support/PuzzleTable.h"
#include "support/Puzzles.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: export_single_page PUZZLE.json OUT.html\n";
        return 2;
    }
    QFile puzzleFile(args.at(1));
    if (!puzzleFile.open(QIODevice::ReadOnly)) {
        err << "export_single_page: cannot read " << args.at(1) << '\n';
        return 1;
    }
    const QJsonObject description = QJsonDocument::fromJson(puzzleFile.readAll()).object();

    const velmora::Messages builtIn = velmora::Messages::defaults();
    const velmora::Messages messages {description.value(u"intro"_s).toString(builtIn.Intro),
        description.value(u"incorrect"_s).toString(builtIn.Incorrect),
        description.value(u"correct"_s).toString(builtIn.Correct)};
    velmora::ExportInput tables = velmora::testing::puzzle(strings(description.value(u"rows"_s)),
        strings(description.value(u"across"_s)), strings(description.value(u"down"_s)), messages);
    if (description.contains(u"picture"_s)) {
        // every word's clue in turn: the across list, then the down list
        const velmora::Puzzle blocked
            = velmora::testing::filePuzzle(velmora::LetterGrid::fromPicture(strings(description.value(u"picture"_s))),
                strings(description.value(u"across"_s)) + strings(description.value(u"down"_s)));
        tables = {blocked.grid, blocked.across, blocked.down, messages};
    }
    velmora::Puzzle puzzle {tables.grid, tables.across, tables.down,
        {description.value(u"title"_s).toString(), description.value(u"author"_s).toString(),
            description.value(u"copyright"_s).toString(), description.value(u"notes"_s).toString()}};
    puzzle.properties.helps = velmora::helpsOfFile({{QString::fromUtf16(velmora::VelmoraSolvingExtension),
        velmora::testing::jsonValueOf(description.value(u"solving"_s))}});
    puzzle.properties.language
        = velmora::languageOfCode(description.value(u"language"_s).toString()).value_or(velmora::Language::English);

    try {
        velmora::writeSinglePage(args.at(2), puzzle, messages);
    } catch (const velmora::Error& error) {
        err << "export_single_page: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
