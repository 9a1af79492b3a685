// Fills grid files with Autofill, or with the first-fit search it replaced, over SCOWL's American lists (every
// level), Debian's list of another language or a word;score file, and prints one line per grid: what came of it, the
// scores, the steps and the time. scripts/autofill-vs-qxw.sh runs it beside Qxw; it is also how the figures of the
// README can be repeated by hand.
//
//   fill_grid [--min SCORE] [--budget MS] [--steps N] [--seed N] [--first-fit] [--words FILE | --language CODE]
//             [--show] GRID...                                      --show: the filled grid's rows after its line
//   fill_grid [--min SCORE] [--words FILE] --export-words OUT     the words scoring SCORE or more, one a line
//   fill_grid --deck OUT GRID                                       the grid as a Qxw deck (qxw -b)
//
// A grid file holds one row a line: "#" a block, "_" a square outside the grid, a letter a letter, "." (or any
// other character) an empty square.
#include "FirstFitFill.h"
#include "core/words/Autofill.h"
#include "core/words/SlotWords.h"
#include "core/words/WordListFile.h"
#include "core/words/WordLists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
LetterGrid readGrid(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QStringList rows;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(u'\n')) {
        const QString row = line.trimmed();
        if (!row.isEmpty())
            rows.append(row);
    }
    return LetterGrid::fromPicture(rows);
}

/* the words of the list file at path, of Debian's list of language (its code: "de"), or else SCOWL's */
std::shared_ptr<const WordIndex> readWords(const QString& path, const QString& language)
{
    WordChoices choices;
    if (const std::optional<Language> debian = languageOfCode(language); debian && *debian != Language::English)
        choices.lists = {WordListSource(*debian)};
    else if (!path.isEmpty())
        choices.lists = {{false, path}};
    const ReadWords read = readWordLists(choices, QString::fromUtf16(ScowlFolder));
    if (read.reports.front().failure) {
        std::fprintf(stderr, "%s\n", qPrintable(read.reports.front().reason()));
        std::exit(2);
    }
    return read.index;
}

const char* kindName(FillOutcome::Kind kind)
{
    switch (kind) {
    case FillOutcome::Kind::Filled:
        return "filled";
    case FillOutcome::Kind::NoFill:
        return "nofill";
    case FillOutcome::Kind::NotFound:
        return "notfound";
    case FillOutcome::Kind::Cancelled:
        return "cancelled";
    case FillOutcome::Kind::NothingToFill:
        break;
    }
    return "nothing";
}

const char* stopName(FillOutcome::Stop stop)
{
    switch (stop) {
    case FillOutcome::Stop::Proven:
        return "proven";
    case FillOutcome::Stop::NoImprovement:
        return "settled";
    case FillOutcome::Stop::Author:
        return "author";
    case FillOutcome::Stop::Budget:
        break;
    }
    return "budget";
}

/* the scores of the grid's entries once the letters are in */
void printScores(const WordSelection& words, LetterGrid grid, const std::vector<std::pair<QPoint, QChar>>& letters)
{
    for (const auto& [cell, letter] : letters)
        grid.setCell(cell.x(), cell.y(), QString(letter));
    int lowest = 100;
    int under50 = 0;
    int entries = 0;
    long total = 0;
    std::map<QByteArray, int> seen;
    for (const Slot& slot : wordSlots(grid))
        ++seen[slotPattern(grid, slot)];
    int twice = 0;
    for (const auto& [word, times] : seen)
        twice += times > 1 || seen.contains(word + 'S') ? 1 : 0;
    for (const Slot& slot : wordSlots(grid)) {
        const QByteArray word = slotPattern(grid, slot);
        const int number = words.index().find(word);
        const int score = number < 0 ? 0 : words.index().score(slot.length, number);
        lowest = std::min(lowest, score);
        under50 += score < 50 ? 1 : 0;
        total += score;
        ++entries;
    }
    std::printf(" lowest=%d mean=%.1f under50=%d entries=%d repeated=%d", lowest,
        entries ? double(total) / entries : 0.0, under50, entries, twice);
}
/* the words of the selection, one a line */
bool exportWords(const QString& path, const WordSelection& words)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    for (int length = WordIndex::MinimumLength; length <= WordIndex::MaximumLength; ++length) {
        for (int i = 0; i < words.limit(length); ++i)
            text.append(words.index().word(length, i)).append('\n');
    }
    return file.write(text) == text.size() && file.flush();
}

/* Qxw's deck of an empty grid: a line for each slot, naming its squares, and no word twice */
bool writeDeck(const QString& path, const QString& gridPath)
{
    const LetterGrid grid = readGrid(gridPath);
    QByteArray text(".UNIQUE 1\n.RANDOM 0\n");
    for (const Slot& slot : wordSlots(grid)) {
        if (slotPattern(grid, slot).count('.') != slot.length) {
            std::fprintf(stderr, "%s holds letters: a deck has only empty squares\n", qPrintable(gridPath));
            return false;
        }
        for (int i = 0; i < slot.length; ++i)
            text.append(QByteArray::number(slot.rowAt(i) * grid.width() + slot.colAt(i)))
                .append(i + 1 < slot.length ? ' ' : '\n');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int minimum = 30;
    FillRequest request;
    bool firstFit = false;
    QString wordsPath;
    QString language;
    bool show = false;
    QString exportPath;
    QString deckPath;
    QStringList grids;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto value = [&] { return i + 1 < args.size() ? args[++i] : QString(); };
        if (arg == u"--min"_s)
            minimum = value().toInt();
        else if (arg == u"--budget"_s)
            request.budgetMilliseconds = value().toInt();
        else if (arg == u"--steps"_s)
            request.stepBudget = value().toLongLong();
        else if (arg == u"--seed"_s)
            request.seed = value().toULongLong();
        else if (arg == u"--first-fit"_s)
            firstFit = true;
        else if (arg == u"--words"_s)
            wordsPath = value();
        else if (arg == u"--language"_s)
            language = value();
        else if (arg == u"--show"_s)
            show = true;
        else if (arg == u"--export-words"_s)
            exportPath = value();
        else if (arg == u"--deck"_s)
            deckPath = value();
        else
            grids.append(arg);
    }
    if (!deckPath.isEmpty())
        return writeDeck(deckPath, grids.value(0)) ? 0 : 1;
    const WordSelection words(readWords(wordsPath, language), minimum, {});
    if (!exportPath.isEmpty())
        return exportWords(exportPath, words) ? 0 : 1;
    for (const QString& path : grids) {
        const LetterGrid grid = readGrid(path);
        QElapsedTimer clock;
        clock.start();
        std::printf("%s min=%d", qPrintable(QFileInfo(path).fileName()), minimum);
        std::vector<std::pair<QPoint, QChar>> filled;
        if (firstFit) {
            const firstfit::FillOutcome outcome = firstfit::fill(
                words, grid, std::nullopt, [&](int, int) { return clock.elapsed() < request.budgetMilliseconds; });
            const bool filled = outcome.kind == firstfit::FillOutcome::Kind::Filled;
            std::printf(" first-fit %s ms=%lld", filled ? "filled" : "none", static_cast<long long>(clock.elapsed()));
            if (filled)
                printScores(words, grid, outcome.letters);
        } else {
            std::int64_t told = 0;
            qint64 firstMs = -1;
            std::int64_t firstSteps = -1;
            const FillOutcome outcome = autofill(words, grid, request, [&](const FillFound* better) {
                if (better) {
                    ++told;
                    if (firstMs < 0) {
                        firstMs = clock.elapsed();
                        firstSteps = better->steps;
                    }
                }
                return FillCommand::Go;
            });
            std::printf(" %s", kindName(outcome.kind));
            if (outcome.kind == FillOutcome::Kind::Filled)
                std::printf(" stop=%s", stopName(outcome.stop));
            std::printf(" ms=%lld first_ms=%lld steps=%lld first_steps=%lld told=%lld",
                static_cast<long long>(clock.elapsed()), static_cast<long long>(firstMs),
                static_cast<long long>(outcome.steps), static_cast<long long>(firstSteps),
                static_cast<long long>(told));
            if (outcome.kind == FillOutcome::Kind::Filled) {
                std::printf(" fill_lowest=%d fill_mean=%.1f", outcome.score.lowest, outcome.score.mean);
                printScores(words, grid, outcome.letters);
                if (show)
                    filled = outcome.letters;
            }
            if (outcome.failed)
                std::printf(
                    " failed=\"%s %s\"", qPrintable(slotName(*outcome.failed)), outcome.failedPattern.constData());
        }
        std::printf("\n");
        if (!filled.empty()) {
            LetterGrid shown = grid;
            for (const auto& [cell, letter] : filled)
                shown.setCell(cell.x(), cell.y(), QString(letter));
            for (const QString& row : shown.picture())
                std::printf("  %s\n", qPrintable(row));
        }
        std::fflush(stdout);
    }
    return 0;
}
