/*
 * Turns a PrintChoice into a form and reads the form back into a PrintChoice. The constructor
 * builds two groups of radio buttons and a check box, then selects the defaults. Nothing is stored
 * beside the widgets: choice() reads their state whenever it is called, so the caller asks for it
 * once the dialog has been accepted.
 */
#include "gui/print/PrintChoiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
QRadioButton* addOption(QGroupBox* group, const QString& caption, const QString& name)
{
    // Radio buttons with the same parent exclude each other, so group as the parent keeps the
    // paper and the parts two separate selections.
    auto* option = new QRadioButton(caption, group);
    option->setObjectName(name);
    group->layout()->addWidget(option);
    return option;
}

QGroupBox* newGroup(const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    // addOption adds to group->layout(), so the layout must be there before the first option.
    group->setLayout(new QVBoxLayout);
    return group;
}
} // namespace

PrintChoiceDialog::PrintChoiceDialog(const PrintChoice& defaults, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Print Options"));
    auto* layout = new QVBoxLayout(this);

    QGroupBox* paper = newGroup(tr("Paper"), this);
    m_a4 = addOption(paper, tr("A&4 (210 \u00D7 297 mm)"), u"a4"_s);
    m_letter = addOption(paper, tr("&Letter (8.5 \u00D7 11 in)"), u"letter"_s);
    layout->addWidget(paper);

    QGroupBox* parts = newGroup(tr("Print"), this);
    m_both = addOption(parts, tr("The puzzle &and its answer key"), u"both"_s);
    m_puzzle = addOption(parts, tr("The &puzzle only"), u"puzzle"_s);
    m_answerKey = addOption(parts, tr("The answer &key only"), u"answerKey"_s);
    m_nameLine = new QCheckBox(tr("Name and date line"), parts);
    m_nameLine->setObjectName(u"nameLine"_s);
    parts->layout()->addWidget(m_nameLine);
    layout->addWidget(parts);
    // the line belongs to the puzzle page, which the answer key alone has not
    connect(m_answerKey, &QRadioButton::toggled, m_nameLine, &QCheckBox::setDisabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);

    (defaults.paper == PaperSize::Letter ? m_letter : m_a4)->setChecked(true);
    // The defaults are set after the connection above, so that a default of AnswerKey also
    // disables the name line.
    switch (defaults.parts) {
    case PrintParts::Both:
        m_both->setChecked(true);
        break;
    case PrintParts::Puzzle:
        m_puzzle->setChecked(true);
        break;
    case PrintParts::AnswerKey:
        m_answerKey->setChecked(true);
        break;
    }
    m_nameLine->setChecked(defaults.nameLine);
}

PrintChoice PrintChoiceDialog::choice() const
{
    PrintChoice choice;
    choice.paper = m_letter->isChecked() ? PaperSize::Letter : PaperSize::A4;
    // Both is what remains when neither of the other two is selected.
    choice.parts = m_puzzle->isChecked() ? PrintParts::Puzzle
        : m_answerKey->isChecked()       ? PrintParts::AnswerKey
                                         : PrintParts::Both;
    // A disabled box keeps its tick, so nameLine can be true with AnswerKey, and the tick is still
    // there when the author returns to the puzzle.
    choice.nameLine = m_nameLine->isChecked();
    return choice;
}

} // namespace velmora
