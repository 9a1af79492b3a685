#include "core/shell/UserOptions.h"
#include "gui/Dialogs.h"
#include "gui/GridShapeDialogs.h"
#include "gui/language/LanguageDialog.h"
#include "gui/language/Translations.h"
#include "gui/print/PrintChoiceDialog.h"
#include "support/MainWindow.h"
#include "support/WordFixtures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* where the child run writes the texts it saw, one a line */
constexpr const char* TextsFile = "VELMORA_TEST_TEXTS";

/* text as the author reads it: without its accelerator's "&", a window title's "[*]" or a label's markup */
QString readable(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(u"[*]"_s, QString());
    text.replace(QRegularExpression(u"&(.)"_s), u"\\1"_s);
    return text.trimmed();
}

/* the texts shown in root and in its visible children: captions, buttons, lists' entries, columns' headings */
void collect(const QWidget& root, QStringList& texts)
{
    const auto add = [&texts](const QString& text) {
        if (!readable(text).isEmpty())
            texts.append(readable(text));
    };
    add(root.windowTitle());
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(group->title());
        else if (const auto* dock = qobject_cast<const QDockWidget*>(widget))
            add(dock->windowTitle());
        else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i));
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            add(edit->placeholderText());
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(header->model()->headerData(i, header->orientation()).toString());
        }
    }
}

/* the menu's items and their submenus', every one whether enabled or not */
void collect(const QList<QAction*>& actions, QStringList& texts)
{
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts.append(readable(action->text()));
        if (action->menu())
            collect(action->menu()->actions(), texts);
    }
}

/* the accelerator letters that stand more than once among the items of menu or of one of its submenus, each as
   "menu: letter" */
QStringList repeatedAccelerators(const QMenu& menu)
{
    QStringList repeated;
    QSet<QChar> letters;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QRegularExpression(u"&[^&]"_s));
        if (amp >= 0) {
            const QChar letter = text.at(amp + 1).toUpper();
            if (letters.contains(letter))
                repeated.append(readable(menu.title()) + u": "_s + letter);
            letters.insert(letter);
        }
        if (action->menu())
            repeated += repeatedAccelerators(*action->menu());
    }
    return repeated;
}

/* The English source texts of the windows (velmora_en.ts), each as a pattern that its text matches with any
   values in its places (%1, %n); texts without a letter of their own ("%1: %2", "×") are left out. */
QList<QRegularExpression> englishSources()
{
    QFile file(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> patterns;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"source")
            continue;
        const QString source = readable(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        static const QRegularExpression Places(u"%L?(\\d|n)"_s);
        QString left = source;
        if (!left.remove(Places).contains(QRegularExpression(u"\\p{L}"_s)))
            continue;
        QString pattern = QRegularExpression::escape(source);
        pattern.replace(QRegularExpression(u"%L?(\\d|n)"_s), u".+"_s);
        patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return patterns;
}

/* texts that stay as they are: the program's name, the words that a language takes from English for the same thing
   ("OK", "Info", Italian's "File"), the language list's entry for English (each language's name in itself) and a
   paper size */
const QSet<QString> Kept {u"Velmora"_s, u"OK"_s, u"Info"_s, u"File"_s, u"English"_s, u"A4 (210 × 297 mm)"_s};
} // namespace

/* The windows in each language: the program started under the system's language (LC_ALL), its menus, main window
   and dialogs opened and read, shows no text in its English source form. */
class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* The child run's part: starts as the program does, under the environment's language and options file, opens
       the menus and dialogs and writes their texts to the file named by VELMORA_TEST_TEXTS. */
    void visibleTexts()
    {
        if (!qEnvironmentVariableIsSet(TextsFile))
            QSKIP("run by noEnglishLeft, under the language of each of its rows");
        installTranslations(windowLanguage(UserOptions(UserOptions::userFile())));

        testing::MainWindowFixture fixture;
        fixture.dialogs.realNewPuzzleDialog = true;
        TfrmCrossword& window = fixture.window();
        const testing::MainWindowControls& ui = fixture.ui();
        QStringList texts;
        collect(window, texts);
        collect(window.menuBar()->actions(), texts);
        // each menu's items, and the menu bar's menus, reached by letters of their own
        QStringList repeated;
        QSet<QChar> titles;
        for (const QAction* entry : window.menuBar()->actions()) {
            if (!entry->menu())
                continue;
            repeated += repeatedAccelerators(*entry->menu());
            const qsizetype amp = entry->text().indexOf(u'&');
            if (amp >= 0 && titles.contains(entry->text().at(amp + 1).toUpper()))
                repeated.append(u"the menu bar: "_s + entry->text());
            titles.insert(entry->text().at(amp + 1).toUpper());
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(u"letters used twice: "_s + repeated.join(u", "_s)));

        const auto throughMenu = [&](QAction* action) {
            bool shown = false;
            testing::whenModal([&](QWidget* modal) {
                collect(*modal, texts);
                shown = true;
            });
            action->trigger();
            QTRY_VERIFY2(shown, qPrintable(action->objectName()));
        };
        throughMenu(ui.actNew);
        throughMenu(ui.actProperties);
        throughMenu(ui.actInfo);
        throughMenu(ui.actWordLists);
        throughMenu(testing::control<QAction>(window, u"actLanguage"_s));
        // the dialogs that the tests' scripted questions stand in for, and a box
        {
            GridSizeDialog size(QSize(10, 10), &window);
            testing::execWhile(size, [&] { collect(size, texts); });
            PrintChoiceDialog print({PaperSize::A4, PrintParts::Both, true}, &window);
            testing::execWhile(print, [&] { collect(print, texts); });
        } // gone before the window is made anew for the word lists below
        testing::whenModal([&](QWidget* modal) { collect(*modal, texts); });
        QtDialogs().ask(&window, Dialogs::Kind::Confirmation,
            QCoreApplication::translate("velmora::PuzzleFiles", "Save changes to the puzzle?"),
            Dialogs::Buttons::SaveDiscardCancel);

        // the core's messages as Open and Save show them: a file refused, one missing, a folder missing
        QFile refused(fixture.filePath(u"digit.xd"_s));
        QVERIFY(refused.open(QIODevice::WriteOnly));
        refused.write("Title: Digit\n\n\nABC\nD7F\nGHI\n\n\nA1. Clue ~ ABC\n");
        refused.close();
        fixture.dialogs.openNames = {refused.fileName(), fixture.filePath(u"missing.ipuz"_s)};
        ui.actOpen->trigger();
        ui.actOpen->trigger();
        fixture.typeAt(0, 0, u"A"_s);
        fixture.dialogs.saveNames = {fixture.filePath(u"missing/cat.ipuz"_s)};
        ui.actSaveAs->trigger();
        QCOMPARE(fixture.dialogs.errors.size(), 3);
        texts += fixture.dialogs.errors;

        // the word lists' warning: a list that holds no words, one with a line skipped, one missing
        const qsizetype asked = fixture.dialogs.asked.size();
        testing::useLists(fixture,
            {{false, testing::writeList(fixture, u"empty.txt"_s, "")},
                {false, testing::writeList(fixture, u"bad.txt"_s, "CRANE;90\nR2D2;50\n")},
                {false, fixture.filePath(u"gone.txt"_s)}});
        QTRY_COMPARE(fixture.dialogs.asked.size(), asked + 1);
        texts += fixture.dialogs.asked.last().text;

        QFile out(qEnvironmentVariable(TextsFile));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(texts.join(u'\n').replace(u"\r"_s, u""_s).toUtf8());
    }

    void noEnglishLeft_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("chosen"); // the options file's language; "": the system's
        QTest::newRow("German") << u"de_DE.UTF-8"_s << QString();
        QTest::newRow("French") << u"fr_FR.UTF-8"_s << QString();
        QTest::newRow("Spanish") << u"es_ES.UTF-8"_s << QString();
        QTest::newRow("Italian") << u"it_IT.UTF-8"_s << QString();
        QTest::newRow("Dutch") << u"nl_NL.UTF-8"_s << QString();
        QTest::newRow("Portuguese") << u"pt_BR.UTF-8"_s << QString();
        // View > Language…'s choice at the next start, over the system's
        QTest::newRow("German chosen on a French system") << u"fr_FR.UTF-8"_s << u"de"_s;
    }

    void noEnglishLeft()
    {
        QFETCH(QString, locale);
        QFETCH(QString, chosen);
        static const QList<QRegularExpression> sources = englishSources();
        QVERIFY2(sources.size() > 200, qPrintable(QString::number(sources.size())));
        // the same run in English finds the English texts: the windows read are the ones translated
        static const QStringList english = textsUnder(u"C.UTF-8"_s, QString());
        qsizetype seen = 0;
        for (const QString& text : english)
            seen
                += std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return s.match(text).hasMatch(); });
        QVERIFY2(seen > 100, qPrintable(QString::number(seen)));
        QVERIFY(english.contains(u"File"_s) && english.contains(u"New Puzzle"_s) && english.contains(u"Cancel"_s));

        const QStringList texts = textsUnder(locale, chosen);
        QVERIFY(texts.size() >= english.size() - 5);
        QStringList left;
        for (const QString& text : texts) {
            if (Kept.contains(text))
                continue;
            if (std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return s.match(text).hasMatch(); }))
                left.append(text);
        }
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(u"English texts: "_s + left.join(u" | "_s)));
    }

    /* View > Language… keeps the choice in the options file for the next start (the dialog says so) and can give
       the choice back to the system. */
    void chosenForTheNextStart()
    {
        testing::MainWindowFixture fixture;
        TfrmCrossword& window = fixture.window();
        QAction* actLanguage = testing::control<QAction>(window, u"actLanguage"_s);
        const auto choose = [&](const QString& entry) {
            testing::whenModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<LanguageDialog*>(modal);
                QVERIFY(dialog);
                QVERIFY(testing::control<QLabel>(*dialog, u"lblRestart"_s)->text().contains(u"next start"_s));
                auto* list = testing::control<QComboBox>(*dialog, u"cboLanguage"_s);
                QTRY_COMPARE(QApplication::focusWidget(), list);
                const int index = list->findText(entry, Qt::MatchStartsWith);
                QVERIFY2(index >= 0, qPrintable(entry));
                while (list->currentIndex() != index)
                    QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
                QTest::keyClick(list, Qt::Key_Return);
            });
            actLanguage->trigger();
        };
        const auto kept = [&] {
            QFile file(fixture.optionsPath());
            return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object().value(u"language")
                                                  : QJsonValue();
        };
        choose(u"Deutsch"_s);
        QCOMPARE(kept(), QJsonValue(u"de"_s));
        // the next start's language, whatever the system's
        QCOMPARE(windowLanguage(UserOptions(fixture.optionsPath()), QLocale(u"fr_FR"_s)), Language::German);
        // the system's again: the option goes, and the system's language is taken where Velmora has it
        choose(u"The system's"_s);
        QCOMPARE(kept(), QJsonValue(QJsonValue::Undefined));
        const UserOptions options(fixture.optionsPath());
        QCOMPARE(windowLanguage(options, QLocale(u"fr_FR"_s)), Language::French);
        QCOMPARE(windowLanguage(options, QLocale(u"nl_BE"_s)), Language::Dutch);
        QCOMPARE(windowLanguage(options, QLocale(u"pt_PT"_s)), Language::Portuguese);
        QCOMPARE(windowLanguage(options, QLocale(u"ja_JP"_s)), Language::English);
    }

private:
    /* the texts the child run saw under locale, with chosen as View > Language…'s choice ("": none) */
    static QStringList textsUnder(const QString& locale, const QString& chosen)
    {
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, locale);
        environment.insert(u"LANG"_s, locale);
        environment.remove(u"LANGUAGE"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, dir.path());
        environment.insert(QString::fromLatin1(TextsFile), dir.filePath(u"texts.txt"_s));
        if (!chosen.isEmpty()) {
            QDir(dir.path()).mkpath(u"velmora"_s);
            QFile options(dir.filePath(u"velmora/options.json"_s));
            if (!options.open(QIODevice::WriteOnly))
                return {};
            options.write(QJsonDocument(QJsonObject {{u"language"_s, chosen}}).toJson());
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"visibleTexts"_s});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            qWarning() << "the child run failed:" << child.readAllStandardOutput();
            return {};
        }
        QFile texts(dir.filePath(u"texts.txt"_s));
        if (!texts.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(texts.readAll()).split(u'\n');
    }
};

} // namespace velmora

QTEST_MAIN(velmora::TestLanguages)
#include "test_languages.moc"
