#include "core/puzzle/GridShape.h"
#include "core/shell/Settings.h"
#include "core/shell/UserOptions.h"
#include "gui/Dialogs.h"
#include "gui/StartupProbe.h"
#include "gui/language/Translations.h"
#include "gui/print/PrintDialogs.h"
#include "gui/resources/LazyIconStyle.h"
#include "gui/resources/Pictures.h"
#include "gui/shell/Velmora.h"

#include <QApplication>

#include <csignal>
#include <utility>

int main(int argc, char* argv[])
{
    // Under a file size limit a write that would pass it fails like any other and is reported, instead of the
    // signal ending the program with the author's work.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    velmora::StartupProbe::installIfAsked(app);
    QApplication::setStyle(new velmora::LazyIconStyle);
    QApplication::setApplicationName(velmora::applicationTitle());

    // "velmora [FILE]": a puzzle file to open, as a desktop's "open with" passes it
    const QStringList arguments = QApplication::arguments();
    velmora::UserOptions options(velmora::UserOptions::userFile());
    const velmora::Language language = velmora::windowLanguage(options);
    velmora::installTranslations(language);
    velmora::QtDialogs dialogs;
    velmora::QtPrintDialogs printDialogs;
    velmora::Velmora program(
        dialogs, printDialogs, velmora::settingsFiles(), std::move(options), velmora::Velmora::SplashShows::AtOnce);
    // the first puzzle is in the windows' language, and File > New offers it from there on
    if (language != velmora::Language::English) {
        velmora::GridShape shape;
        shape.language = language;
        program.document.load(velmora::emptyPuzzle(shape));
    }
    // The application's icon is decoded once the splash is on the screen, for it and the windows after it.
    const auto setIcon = [] { QApplication::setWindowIcon(velmora::applicationIcon()); };
    if (program.frmSplash.isPainted())
        setIcon();
    else
        QObject::connect(&program.frmSplash, &velmora::TfrmSplash::firstPainted, &app, setIcon);
    program.start(arguments.size() > 1 ? arguments.at(1) : QString());
    return QApplication::exec();
}
