/*
 * Drives the real print option and print dialogs with key presses and mouse clicks. Each blocking
 * call is preceded by a whenModal handler, which reads the open dialog into local variables and
 * then closes it; the call returns and the test compares the variables with its result. One test
 * builds PrintChoiceDialog directly and changes its options without showing it.
 */
#include "gui/print/PrintChoiceDialog.h"
#include "gui/print/PrintDialogs.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

using namespace velmora;

Q_DECLARE_METATYPE(velmora::PrintChoice)
Q_DECLARE_METATYPE(std::optional<velmora::PrintChoice>)

/* The real print questions, as the author sees them. */
class TestPrintDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printChoice_data()
    {
        QTest::addColumn<PrintChoice>("defaults");
        QTest::addColumn<QStringList>("clicks"); // the options clicked, then "OK", "Return" or "Escape"
        QTest::addColumn<std::optional<PrintChoice>>("answer");
        const PrintChoice both {PaperSize::A4, PrintParts::Both};
        const PrintChoice letterPuzzle {PaperSize::Letter, PrintParts::Puzzle};
        QTest::newRow("Return takes the defaults") << both << QStringList {u"Return"_s} << std::optional(both);
        QTest::newRow("Letter, the answer key")
            << both << QStringList {u"letter"_s, u"answerKey"_s, u"OK"_s}
            << std::optional(PrintChoice {PaperSize::Letter, PrintParts::AnswerKey});
        QTest::newRow("A4, both") << letterPuzzle << QStringList {u"a4"_s, u"both"_s, u"Return"_s}
                                  << std::optional(both);
        QTest::newRow("the puzzle") << both << QStringList {u"puzzle"_s, u"OK"_s}
                                    << std::optional(PrintChoice {PaperSize::A4, PrintParts::Puzzle});
        // A4 is clicked before Escape, so the row also shows that an option changed and then
        // cancelled gives no answer at all, not the changed choice.
        QTest::newRow("Escape cancels") << letterPuzzle << QStringList {u"a4"_s, u"Escape"_s}
                                        << std::optional<PrintChoice>();
        QTest::newRow("a name and date line") << both << QStringList {u"nameLine"_s, u"OK"_s}
                                              << std::optional(PrintChoice {PaperSize::A4, PrintParts::Both, true});
        // A click toggles the box: offered as ticked, it comes back as false, while the paper and
        // the parts stay as they were.
        QTest::newRow("the name line offered again, and taken off")
            << PrintChoice {PaperSize::A4, PrintParts::Puzzle, true} << QStringList {u"nameLine"_s, u"OK"_s}
            << std::optional(PrintChoice {PaperSize::A4, PrintParts::Puzzle, false});
    }

    void printChoice()
    {
        QFETCH(PrintChoice, defaults);
        QFETCH(QStringList, clicks);
        QFETCH(std::optional<PrintChoice>, answer);
        QString title;
        QStringList checked;
        QStringList captions;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<PrintChoiceDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            // Read before the clicks, so checked holds the defaults. Both lists follow the order
            // in which the dialog holds its options, paper before parts; the name line is a check
            // box and is not among them.
            for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
                captions.append(option->text());
                if (option->isChecked())
                    checked.append(option->objectName());
            }
            for (const QString& click : clicks) {
                if (click == u"Return") {
                    // Return goes to the widget with the focus, as typing would, and to the dialog
                    // itself when none has it. The row "Return takes the defaults" relies on it
                    // accepting the dialog.
                    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
                } else if (click == u"Escape") {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                } else if (click == u"OK") {
                    auto* buttons = dialog->findChild<QDialogButtonBox*>();
                    QVERIFY(buttons);
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                } else {
                    // Any other entry is the object name of an option. QAbstractButton covers both
                    // the radio buttons and the name line's check box.
                    auto* option = dialog->findChild<QAbstractButton*>(click);
                    QVERIFY2(option, qPrintable(click));
                    QTest::mouseClick(option, Qt::LeftButton);
                }
            }
            // The last entry of each row has to close the dialog; askPrintChoice() below cannot
            // return before that.
            QVERIFY2(!dialog->isVisible(), "the dialog stayed open");
        });
        const std::optional<PrintChoice> got = QtPrintDialogs().askPrintChoice(nullptr, defaults);

        QCOMPARE(title, u"Print Options"_s);
        // The & marks the shortcut letter and is part of text(), so moving a shortcut changes
        // these strings as well.
        QCOMPARE(captions,
            (QStringList {u"A&4 (210 × 297 mm)"_s, u"&Letter (8.5 × 11 in)"_s, u"The puzzle &and its answer key"_s,
                u"The &puzzle only"_s, u"The answer &key only"_s}));
        // The object names of the two options that should have been ticked at the start: Letter
        // with the puzzle alone gives "letter" and "puzzle", even in the row that clicks "a4"
        // later.
        const QString paper = defaults.paper == PaperSize::A4 ? u"a4"_s : u"letter"_s;
        const QString parts = defaults.parts == PrintParts::Both ? u"both"_s
            : defaults.parts == PrintParts::Puzzle               ? u"puzzle"_s
                                                                 : u"answerKey"_s;
        QCOMPARE(checked, (QStringList {paper, parts}));
        QCOMPARE(got, answer);
    }

    /* "Name and date line" belongs to the puzzle page: it cannot be chosen for the answer key alone */
    void nameLineIsForThePuzzlePage()
    {
        PrintChoiceDialog dialog({PaperSize::A4, PrintParts::Both, true});
        auto* nameLine = dialog.findChild<QCheckBox*>(u"nameLine"_s);
        QVERIFY(nameLine);
        QCOMPARE(nameLine->text(), u"Name and date line"_s);
        QVERIFY(nameLine->isChecked() && nameLine->isEnabled());
        // Ticking one of the parts unticks the others, and the name line has to follow at once,
        // without the dialog being shown or accepted.
        dialog.findChild<QRadioButton*>(u"answerKey"_s)->setChecked(true);
        QVERIFY(!nameLine->isEnabled());
        dialog.findChild<QRadioButton*>(u"puzzle"_s)->setChecked(true);
        QVERIFY(nameLine->isEnabled());
        // The tick survives the detour over the answer key: the box was only disabled meanwhile,
        // not cleared.
        QVERIFY(dialog.choice().nameLine);
    }

    void printDialog()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // No printer here: the dialog prints to a file.
        printer.setOutputFileName(dir.filePath(u"printed.pdf"_s));
        // The three flags start at the opposite of what is expected, so a handler that did not run
        // fails the checks below.
        bool ours = false;
        bool pageRange = true;
        bool toFile = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            // Compares addresses: the dialog has to work on the caller's printer, not a copy, for
            // its settings to reach the caller.
            ours = dialog->printer() == &printer;
            pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        });
        QVERIFY(QtPrintDialogs().choosePrinter(nullptr, printer));
        QVERIFY(ours);
        QVERIFY(!pageRange); // what to print is the print choice's
        QVERIFY(toFile);
        // Accepting the dialog must keep the paper set on the printer before it opened.
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);

        // The second dialog gets a handler of its own, and Escape has to make choosePrinter()
        // return false.
        testing::whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QVERIFY(!QtPrintDialogs().choosePrinter(nullptr, printer));
    }
};

QTEST_MAIN(TestPrintDialogs)
#include "test_printdialogs.moc"
