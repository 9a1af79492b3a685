// The print module (libvelmora_print.so): the printer, the system's print dialog and Qt's print preview, with Qt
// Print Support, loaded when the author first prints or previews.
#include "core/Error.h"
#include "gui/print/PrintDialogs.h"
#include "gui/print/PrintService.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QtPlugin>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* a printer for pages: their paper, the document named after the puzzle */
void setUp(QPrinter& printer, const PrintPages& pages)
{
    printer.setPageLayout(pages.layout);
    printer.setDocName(pages.title);
    printer.setCreator(u"Velmora"_s);
}

/* the pages on printer, as the print dialog left it: a PDF file written whole when it prints to one, else painted
   for the printer; throws Error */
void printOn(QPrinter& printer, const PrintPages& pages)
{
    // Printing to a file makes a file like any other that Velmora writes.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        pages.writePdf(printer.outputFileName(), printer.pageLayout());
        return;
    }
    const QString cannotPrint = QCoreApplication::translate("PrintModule",
        "Velmora could not print the puzzle on the printer \"%1\". Check that it is switched on, connected and has "
        "paper, then print again.")
                                    .arg(printer.printerName());
    try {
        pages.paint(printer);
    } catch (const Error& error) {
        //: a message, then the reason in brackets
        throw Error(QCoreApplication::translate("PrintModule", "%1 (%2)").arg(cannotPrint, error.message()));
    }
    if (printer.printerState() == QPrinter::Error)
        throw Error(cannotPrint);
}
} // namespace

class QtPrintModule : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_PRINT_MODULE_IID)
    Q_INTERFACES(velmora::PrintModule)
public:
    void print(PrintDialogs& dialogs, QWidget* parent, const PrintPages& pages) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, pages);
        if (dialogs.choosePrinter(parent, printer))
            printOn(printer, pages);
    }

    void preview(PrintDialogs& dialogs, QWidget* parent, const PrintPages& pages,
        const std::function<void(const std::function<void()>&)>& guard) override
    {
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, pages);
        dialogs.showPrintPreview(parent, printer, [&](QPrinter& target) {
            guard([&] {
                // While the preview makes its pages, a paint engine of Qt's that records pictures stands in for the
                // printer's; otherwise the author pressed Print and chose a printer.
                if (target.paintEngine() && target.paintEngine()->type() == QPaintEngine::Picture)
                    pages.paint(target);
                else
                    printOn(target, pages);
            });
        });
    }

    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        // What to print is the print choice's: the dialog picks the printer, the paper and the copies.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
            | QAbstractPrintDialog::PrintCollateCopies);
        return dialog.exec() == QDialog::Accepted;
    }

    bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QCoreApplication::translate("PrintModule", "Print Preview"));
        // large enough to read a page by, as the preview first fits the page into its view
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            dialog.resize(screen->availableSize() * 3 / 4);
        QObject::connect(
            &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* target) { paint(*target); });
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace velmora

#include "PrintModule.moc"
