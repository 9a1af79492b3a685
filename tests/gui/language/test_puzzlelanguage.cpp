#include "support/MainWindow.h"
#include "support/PuzFixtures.h"

#include "core/formats/ipuz/IpuzExtensions.h"
#include "gui/GridShapeDialogs.h"
#include "gui/shell/Properties.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the letters of the grid's top row, "." for a square without one */
QString topRow(const LetterGrid& grid)
{
    QString row;
    for (int col = 0; col < grid.width(); ++col)
        row += grid.isLetter(col, 0) ? grid.letterAt(col, 0) : u'.';
    return row;
}

/* types text into widget a key a character, each key carrying its character as a keyboard of the language sends it */
void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // the key's code as Qt names it: Latin-1 letters' codes are their upper case characters
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

/* chooses the entry named name in list by keys, as the author does */
void chooseByKeys(QComboBox* list, const QString& name)
{
    const int index = list->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    list->setFocus();
    while (list->currentIndex() != index)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

/* the language Velmora's extension of the .ipuz file at path names; "" for none */
QString languageInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"(unreadable)"_s;
    const QJsonObject extension
        = QJsonDocument::fromJson(file.readAll()).object().value(QString::fromUtf16(VelmoraExtension)).toObject();
    return extension.value(u"language"_s).toString();
}
} // namespace

/* Each puzzle has a language: chosen at File > New and in File > Properties, kept in its .ipuz file, and the one
   whose letters a grid with blocks types. */
class TestPuzzleLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* A key typed into a grid with blocks fills the fold of its letter in the puzzle's language, one square a
       letter, and moves on; a free-form grid keeps its own rule whatever the language. */
    void typedAsTheLanguageFoldsIt_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("row");
        QTest::newRow("German umlauts, two squares each")
            << Language::German << GridKind::Blocked << u"äö"_s << u"AEOE."_s;
        QTest::newRow("German sharp s") << Language::German << GridKind::Blocked << u"ß"_s << u"SS..."_s;
        QTest::newRow("French accents dropped") << Language::French << GridKind::Blocked << u"éç"_s << u"EC..."_s;
        QTest::newRow("Spanish ñ") << Language::Spanish << GridKind::Blocked << u"ñu"_s << u"NU..."_s;
        QTest::newRow("an umlaut in English") << Language::English << GridKind::Blocked << u"ü"_s << u"U...."_s;
        QTest::newRow("a digit types nothing") << Language::German << GridKind::Blocked << u"4a"_s << u"A...."_s;
    }
    void typedAsTheLanguageFoldsIt()
    {
        QFETCH(Language, language);
        QFETCH(GridKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, row);
        m_fixture->dialogs.newPuzzles = {GridShape {5, 5, kind, Symmetry::None, {}, false, language}};
        m_fixture->ui().actNew->trigger();
        LetterGridWidget* grid = m_fixture->ui().CWGrid;
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        typeKeys(grid, typed);
        QCOMPARE(topRow(m_fixture->document().grid()), row);
    }

    void freeFormKeepsItsRule()
    {
        QStringList rows;
        for (const Language language : {Language::English, Language::German}) {
            m_fixture->dialogs.newPuzzles = {GridShape {5, 5, GridKind::FreeForm, Symmetry::None, {}, false, language}};
            m_fixture->ui().actNew->trigger();
            LetterGridWidget* grid = m_fixture->ui().CWGrid;
            grid->setFocus();
            grid->setCurrentCell(0, 0);
            typeKeys(grid, u"ä"_s);
            rows.append(topRow(m_fixture->document().grid()));
        }
        QCOMPARE(rows.at(1), rows.at(0));
    }

    /* New's language is the puzzle's, kept in its file and read back, changed in Properties */
    void chosenAtNewAndInPropertiesKeptInTheFile()
    {
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->dialogs.realNewPuzzleDialog = true;
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<NewPuzzleDialog*>(modal);
            QVERIFY(dialog);
            auto* list = testing::control<QComboBox>(*dialog, u"cboPuzzleLanguage"_s);
            QCOMPARE(list->currentText(), u"English"_s); // the puzzle's before
            chooseByKeys(list, u"German"_s);
            QTest::keyClick(list, Qt::Key_Return);
        });
        ui.actNew->trigger();
        QCOMPARE(m_fixture->document().puzzle().properties.language, Language::German);
        m_fixture->typeAt(0, 0, u"A"_s);
        const QString path = m_fixture->filePath(u"german.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui.actSaveAs->trigger();
        QCOMPARE(languageInFile(path), u"de"_s);

        m_fixture->restart(m_fixture->settingsPath());
        m_fixture->dialogs.openNames = {path};
        m_fixture->ui().actOpen->trigger();
        QCOMPARE(m_fixture->document().puzzle().properties.language, Language::German);
        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            auto* list = testing::control<QComboBox>(*properties, u"cboPuzzleLanguage"_s);
            QCOMPARE(list->currentText(), u"German"_s);
            chooseByKeys(list, u"French"_s);
            QTest::mouseClick(testing::control<QPushButton>(*properties, u"btnOK"_s), Qt::LeftButton);
        });
        m_fixture->ui().actProperties->trigger();
        m_fixture->dialogs.saveNames = {path};
        m_fixture->ui().actSave->trigger();
        QCOMPARE(languageInFile(path), u"fr"_s);
        // an English puzzle's file names no language, as before
        m_fixture->dialogs.newPuzzles = {GridShape {}};
        m_fixture->dialogs.realNewPuzzleDialog = false;
        m_fixture->ui().actNew->trigger();
        m_fixture->typeAt(0, 0, u"A"_s);
        const QString english = m_fixture->filePath(u"english.ipuz"_s);
        m_fixture->dialogs.saveNames = {english};
        m_fixture->ui().actSaveAs->trigger();
        QCOMPARE(languageInFile(english), QString());
    }

    /* the same four-letter puzzle CAFÉ with one clue in each format Open reads, and one whose solution holds a
       letter no accent makes (Ø) */
    void openOffersToFoldAccents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("question"); // "" when Open refuses the file
        const auto ipuz = [](const QString& last) {
            const QJsonObject file {{u"version"_s, u"http://ipuz.org/v2"_s},
                {u"kind"_s, QJsonArray {u"http://ipuz.org/crossword#1"_s}},
                {u"dimensions"_s, QJsonObject {{u"width"_s, 4}, {u"height"_s, 1}}},
                {u"puzzle"_s, QJsonArray {QJsonArray {1, 0, 0, 0}}},
                {u"solution"_s, QJsonArray {QJsonArray {u"C"_s, u"A"_s, u"F"_s, last}}},
                {u"clues"_s, QJsonObject {{u"Across"_s, QJsonArray {QJsonArray {1, u"Coffee house"_s}}}}}};
            return QJsonDocument(file).toJson();
        };
        const auto jpz = [](const QString& last) {
            QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><crossword-compiler><rectangular-puzzle>"
                              "<crossword><grid width=\"4\" height=\"1\">";
            const QString letters = u"CAF"_s + last;
            for (int col = 0; col < 4; ++col) {
                file += u"<cell x=\"%1\" y=\"1\" solution=\"%2\"%3/>"_s.arg(col + 1)
                            .arg(letters.at(col))
                            .arg(col == 0 ? u" number=\"1\""_s : QString())
                            .toUtf8();
            }
            return file
                + "</grid><word id=\"1\" x=\"1-4\" y=\"1\"/><clues><title>Across</title>"
                  "<clue word=\"1\" number=\"1\">Coffee house</clue></clues></crossword></rectangular-puzzle>"
                  "</crossword-compiler>";
        };
        const auto xd = [](const QString& last) {
            return (u"Title: Cafe\n\n\nCAF"_s + last + u"\n\n\nA1. Coffee house ~ CAF"_s + last + u'\n').toUtf8();
        };
        const auto puz = [](const QString& last) { return testing::puzOf({u"CAF"_s + last}); };
        const auto question = [](const QString& name, const QString& letter) {
            return u"%1 holds letters with accents, which Velmora's grids of A to Z cannot hold: %2 as E (row 1, "
                   "column 4). Open it with these letters without their accents? Saving it then keeps them so."_s.arg(
                       name, letter);
        };
        const QString accented = u"\u00c9"_s;
        const QString slashed = u"\u00d8"_s;
        QTest::newRow(".ipuz") << u"cafe.ipuz"_s << ipuz(accented) << question(u"cafe.ipuz"_s, accented);
        QTest::newRow(".jpz") << u"cafe.jpz"_s << jpz(accented) << question(u"cafe.jpz"_s, accented);
        QTest::newRow(".xd") << u"cafe.xd"_s << xd(accented) << question(u"cafe.xd"_s, accented);
        QTest::newRow(".xd, special square") << u"cafe.xd"_s << xd(u"\u00e9"_s) << question(u"cafe.xd"_s, u"\u00e9"_s);
        QTest::newRow(".puz (Windows-1252)") << u"cafe.puz"_s << puz(accented) << question(u"cafe.puz"_s, accented);
        QTest::newRow(".ipuz, \u00d8") << u"cafo.ipuz"_s << ipuz(slashed) << QString();
        QTest::newRow(".jpz, \u00d8") << u"cafo.jpz"_s << jpz(slashed) << QString();
        QTest::newRow(".xd, \u00d8") << u"cafo.xd"_s << xd(slashed) << QString();
        QTest::newRow(".puz, \u00d8") << u"cafo.puz"_s << puz(slashed) << QString();
    }

    /* Open offers to hold a file's accented letters without their accents instead of refusing the file: Cancel
       leaves the puzzle as it was, OK opens it with them so; a letter no accent makes is refused as before */
    void openOffersToFoldAccents()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, question);
        const QString path = m_fixture->filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        const Puzzle before = m_fixture->document().puzzle();
        dialogs.answers = {Dialogs::Answer::Cancel, Dialogs::Answer::Ok};
        for (int i = 0; i < 2; ++i) {
            dialogs.openNames = {path};
            m_fixture->ui().actOpen->trigger();
        }
        if (question.isEmpty()) {
            QVERIFY(dialogs.asked.isEmpty());
            QCOMPARE(dialogs.errors.size(), 2);
            QCOMPARE(dialogs.errors.at(0),
                name + u" holds \"\u00d8\" in row 1, column 4; Velmora's grids hold the letters A to Z only."_s);
            QCOMPARE(m_fixture->document().puzzle(), before);
            return;
        }
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(dialogs.asked.at(0).text, question);
        QCOMPARE(dialogs.asked.at(1).text, question);
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(topRow(m_fixture->document().grid()).left(4), u"CAFE"_s);
        QCOMPARE(m_fixture->document().openedPath(), path);
        QVERIFY(before != m_fixture->document().puzzle());
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

} // namespace velmora

QTEST_MAIN(velmora::TestPuzzleLanguage)
#include "test_puzzlelanguage.moc"
