#pragma once

#include "gui/Dialogs.h"
#include "gui/print/PrintDialogs.h"

#include <QList>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>

#include <optional>

namespace velmora::testing {

/* Answers the program's modal questions, those of printing too, from a script and records what was asked. A
   question without a scripted answer is answered Cancel (or OK where that is the only button) and is still
   recorded. */
class ScriptedDialogs : public Dialogs, public PrintDialogs {
public:
    struct Question {
        Kind kind;
        QString text;
        Buttons buttons;
    };

    QList<Answer> answers;
    QStringList saveNames; // next results of the save dialogs; "" is a cancelled dialog
    QStringList openNames; // next results of the open dialogs; "" is a cancelled dialog
    QStringList openFailures; // next results of openDocument; "" is success
    QList<std::optional<PrintChoice>> printChoices; // next answers of the print choice; nullopt is a cancelled one
    QStringList printFiles; // next results of the print dialogs: a path prints to that PDF file; "" is a cancel
    QList<std::optional<GridShape>> newPuzzles; // next answers of File > New; nullopt is a cancelled one
    QList<std::optional<QSize>> gridSizes; // next answers of Grid > Size; nullopt is a cancelled one

    /* the program's real message boxes for ask (still recorded), for the tests of what a real box does */
    bool realBoxes = false;

    QList<Question> asked;
    QStringList errors;
    QStringList savePrompts; // the path each save dialog opened at
    QStringList saveTitles; // the title of each save dialog
    QStringList saveFilters; // the name filter of each save dialog
    QStringList openPrompts; // the path each open dialog opened at
    QStringList openTitles; // the title of each open dialog
    QStringList openFilters; // the name filter of each open dialog
    QStringList opened; // each document opened: a file's path, or a URL as it goes to the browser (percent-encoded)
    QList<PrintChoice> printDefaults; // what each print choice offered
    QList<QPageSize::PageSizeId> printerPapers; // the paper each print dialog opened with
    QList<GridShape> newPuzzleDefaults; // what each File > New offered
    QList<QSize> gridSizeDefaults; // what each Grid > Size offered
    QList<int> previewPages; // the pages each print preview showed

    Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) override
    {
        asked.append({kind, text, buttons});
        if (realBoxes)
            return QtDialogs().ask(parent, kind, text, buttons);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    void showError(QWidget*, const QString& message) override { errors.append(message); }

    QString saveFile(QWidget*, const FileType& type, const QString& title, const QString& suggestedPath) override
    {
        savePrompts.append(suggestedPath);
        saveTitles.append(title);
        saveFilters.append(type.filter);
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }

    QString openFile(QWidget*, const QString& filter, const QString& title, const QString& suggestedPath) override
    {
        openPrompts.append(suggestedPath);
        openTitles.append(title);
        openFilters.append(filter);
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    }

    QString openDocument(const QUrl& document) override
    {
        opened.append(document.isLocalFile() ? document.toLocalFile() : document.toString(QUrl::FullyEncoded));
        return openFailures.isEmpty() ? QString() : openFailures.takeFirst();
    }

    std::optional<PrintChoice> askPrintChoice(QWidget*, const PrintChoice& defaults) override
    {
        printDefaults.append(defaults);
        return printChoices.isEmpty() ? std::nullopt : printChoices.takeFirst();
    }

    std::optional<GridShape> askNewPuzzle(QWidget*, const GridShape& defaults) override
    {
        newPuzzleDefaults.append(defaults);
        return newPuzzles.isEmpty() ? std::nullopt : newPuzzles.takeFirst();
    }

    std::optional<QSize> askGridSize(QWidget*, const QSize& current) override
    {
        gridSizeDefaults.append(current);
        return gridSizes.isEmpty() ? std::nullopt : gridSizes.takeFirst();
    }

    /* answers as the dialog's "Print to File (PDF)" does */
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        printerPapers.append(printer.pageLayout().pageSize().id());
        const QString file = printFiles.isEmpty() ? QString() : printFiles.takeFirst();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }

    /* shows the pages in Qt's own preview widget (the one of Qt's preview dialog), then presses its Print button:
       the next of printFiles answers the print dialog as choosePrinter does */
    bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        QPrintPreviewWidget preview(&printer);
        QObject::connect(
            &preview, &QPrintPreviewWidget::paintRequested, [&paint](QPrinter* target) { paint(*target); });
        preview.updatePreview();
        previewPages.append(preview.pageCount());
        if (!choosePrinter(parent, printer))
            return false;
        preview.print();
        return true;
    }

    QStringList askedTexts() const
    {
        QStringList texts;
        for (const Question& question : asked)
            texts.append(question.text);
        return texts;
    }
};

} // namespace velmora::testing
