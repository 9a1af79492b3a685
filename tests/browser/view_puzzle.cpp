// Makes the browser tests' puzzle in Velmora's real main window and views it as the author does.
//
//   view_puzzle
//
// On the offscreen platform (QT_QPA_PLATFORM=offscreen): types STAR and ASK across and ROSE down into the grid (the
// puzzle of export_puzzle.cpp), gives every word a clue with "Add Clues", types the three messages below, presses
// "Export to Web", saves as "view me.htm" in a temporary folder and answers Yes to "view the crossword now". Prints
// the address the browser was given, one line, then goes on serving the pages until its standard input closes.
// Exits 1 with the reason on stderr when the export or the view failed.

#include "gui/controls/MessageEdit.h"
#include "support/MainWindow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString Intro = u"Welcome to the preview"_s;
const QString Incorrect = u"Not yet: some answers are wrong"_s;
const QString Correct = u"Well done, all correct!"_s;

/* replaces the text of a message box with text, typed */
void typeMessage(velmora::MessageEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);

    velmora::testing::MainWindowFixture fixture;
    fixture.typeAt(2, 1, u"star"_s);
    fixture.typeAt(5, 2, u"o"_s);
    fixture.typeAt(4, 3, u"ask"_s);
    fixture.typeAt(5, 4, u"e"_s);
    fixture.addClues(u"A clue"_s);
    typeMessage(fixture.ui().mmoIntro, Intro);
    typeMessage(fixture.ui().mmoIncorrect, Incorrect);
    typeMessage(fixture.ui().mmoCorrect, Correct);
    fixture.exportTo(u"view me.htm"_s, velmora::Dialogs::Answer::Yes);

    const velmora::testing::ScriptedDialogs& dialogs = fixture.dialogs;
    const velmora::Messages typed = fixture.window().messages();
    if (typed.Intro != Intro || typed.Incorrect != Incorrect || typed.Correct != Correct) {
        err << "view_puzzle: the messages were not typed as given\n";
        return 1;
    }
    if (!dialogs.errors.isEmpty() || dialogs.opened.size() != 1 || dialogs.asked.size() != 1) {
        err << "view_puzzle: the export went wrong; errors: " << dialogs.errors.join(u" | "_s)
            << "; questions: " << dialogs.askedTexts().join(u" | "_s) << '\n';
        return 1;
    }
    QTextStream(stdout) << dialogs.opened.first() << Qt::endl;

    // Serves until the test closes this program's standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            // exit() ends the event loop without closing the windows, which would ask to save the puzzle
            QCoreApplication::exit(0);
        }
    });
    return QApplication::exec();
}
