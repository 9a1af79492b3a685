/*
 * Lays out two labels and two buttons for a running search and passes the user's choice on as
 * signals. The dialog stops no search itself: useFillClicked and cancelled only tell the receiver,
 * which has to act on them. "Use This Fill" is disabled until showBetter is first called, so a
 * fill can be asked for only once one has been reported.
 */
#include "gui/words/AutofillProgress.h"

#include "core/words/Autofill.h"
#include "gui/Named.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AutofillProgress::AutofillProgress(bool again, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(again ? tr("Fill Again") : tr("Autofill"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    lblStatus = named(new QLabel(again ? tr("Filling those squares again\u2026") : tr("Filling the grid\u2026"), this),
        u"lblStatus"_s);
    lblBest = named(new QLabel(tr("No fill found yet."), this), u"lblBest"_s);
    // Room for 26 letters M is kept from the start: the layout fixes the dialog to its contents'
    // size, and the text of showBetter is longer than this first one.
    lblBest->setMinimumWidth(lblBest->fontMetrics().horizontalAdvance(u"M"_s) * 26);
    layout->addWidget(lblStatus);
    layout->addWidget(lblBest);
    auto* box = new QDialogButtonBox(this);
    btnUseFill = named(box->addButton(tr("&Use This Fill"), QDialogButtonBox::AcceptRole), u"btnUseFill"_s);
    btnUseFill->setEnabled(false);
    btnUseFill->setToolTip(tr("Stop now and place the best fill found so far"));
    btnCancel = named(box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), u"btnCancel"_s);
    btnCancel->setToolTip(tr("Stop and leave the grid as it was"));
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The button box's accepted signal is not connected, so this click emits the signal and leaves
    // the dialog open.
    connect(btnUseFill, &QPushButton::clicked, this, &AutofillProgress::useFillClicked);
    // Cancel, Escape and the close box reject the dialog
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A call of reject() from code emits cancelled too, not just the user's ways of closing.
    connect(this, &QDialog::rejected, this, &AutofillProgress::cancelled);
}

void AutofillProgress::showBetter(const FillScore& score)
{
    lblBest->setText(tr("Best fill so far: lowest score %1, mean %2 (%3 entries)")
                         .arg(score.lowest)
                         .arg(QLocale().toString(score.mean, 'f', 1))
                         .arg(score.entries));
    btnUseFill->setEnabled(true);
}

} // namespace velmora
