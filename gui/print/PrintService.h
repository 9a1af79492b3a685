#pragma once

#include <QObject>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velmora {

class PrintDialogs;

/* One print's pages, as the printer work asks for them. */
struct PrintPages {
    QPageLayout layout; // the paper chosen
    QString title; // the document's name for the printer
    /* paints the pages on device (the printer's or the preview's); throws Error */
    std::function<void(QPagedPaintDevice& device)> paint;
    /* writes the pages as the PDF file at path, whole, on paper layout; throws Error */
    std::function<void(const QString& path, const QPageLayout& layout)> writePdf;
};

/* The printer work, with Qt Print Support: made by the print module (libvelmora_print.so), so that Qt Print
   Support is loaded only when the author first prints or previews. */
class PrintModule {
public:
    virtual ~PrintModule() = default;

    /* the print dialog of dialogs for a high-resolution printer with the pages' paper and title, then the pages on
       the printer chosen: a PDF file written whole when it prints to one. Throws Error. */
    virtual void print(PrintDialogs& dialogs, QWidget* parent, const PrintPages& pages) = 0;
    /* the print preview of dialogs for the pages; printing from it prints as print does after its dialog. Each
       painting runs inside guard, which shows its failure (it must not throw). */
    virtual void preview(PrintDialogs& dialogs, QWidget* parent, const PrintPages& pages,
        const std::function<void(const std::function<void()>&)>& guard)
        = 0;

    /* the system's print dialog and Qt's print preview dialog (PrintDialogs' contracts) */
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

/* the print module, loaded at the first call; throws Error naming it and the reason when it cannot be loaded */
PrintModule& printModule();

} // namespace velmora

#define VELMORA_PRINT_MODULE_IID "org.velmora.PrintModule/1"
Q_DECLARE_INTERFACE(velmora::PrintModule, VELMORA_PRINT_MODULE_IID)
