#pragma once

#include "core/print/PrintChoice.h"

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace velmora {

/* The modal questions of printing, behind one interface so that tests can answer them. */
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    /* asks for the paper and the parts to print, offering defaults; returns the choice, or nothing when the author
       cancels */
    virtual std::optional<PrintChoice> askPrintChoice(QWidget* parent, const PrintChoice& defaults) = 0;
    /* the system's print dialog for printer, which opens with the printer's settings (its paper); returns whether
       the author chose to print, printer then holding what was chosen (a printer, or a file to print to) */
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    /* Qt's print preview of the pages paint puts on printer (which holds the paper), for as long as the author looks;
       its Print button opens the system's print dialog for printer and, when the author prints, calls paint again
       for the printer chosen. paint is called inside the preview's event loop: it must not throw. Returns whether
       the author printed. */
    virtual bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

/* The real print dialogs. */
class QtPrintDialogs : public PrintDialogs {
public:
    std::optional<PrintChoice> askPrintChoice(QWidget* parent, const PrintChoice& defaults) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};

} // namespace velmora
