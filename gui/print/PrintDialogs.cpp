/*
 * Shows the choice dialog itself and passes the two system dialogs on to the print module. Control
 * thus goes both ways: the module's print and preview call these methods through PrintDialogs, and
 * they call back into the module for the real dialog.
 */
#include "gui/print/PrintDialogs.h"

#include "core/Error.h"
#include "gui/Modules.h"
#include "gui/print/PrintChoiceDialog.h"
#include "gui/print/PrintService.h"

using namespace Qt::StringLiterals;

namespace velmora {

std::optional<PrintChoice> QtPrintDialogs::askPrintChoice(QWidget* parent, const PrintChoice& defaults)
{
    PrintChoiceDialog dialog(defaults, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

PrintModule& printModule()
{
    return module<PrintModule>(u"print"_s);
}

// The system's dialogs are the print module's, with Qt Print Support.
bool QtPrintDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    return printModule().choosePrinter(parent, printer);
}

bool QtPrintDialogs::showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint)
{
    return printModule().showPrintPreview(parent, printer, paint);
}

} // namespace velmora
