/*
 * A fixed-size dialog that shows a read-only text made of translated phrases and the build
 * constants. The constructor places one text box and one OK button by absolute coordinates and
 * fills the text once. Each showing then centres the window again and puts the focus back on the
 * button.
 */
#include "gui/shell/Info.h"

#include "BuildInfo.h"
#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/WindowPlacement.h"
#include "gui/resources/Pictures.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace velmora {

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Information"));
    setFixedSize(329, 286);

    // btnOK first: it leads the focus order.
    btnOK = named(new QPushButton(tr("OK"), this), u"btnOK"_s);
    btnOK->setGeometry(113, 240, 103, 33);
    btnOK->setDefault(true);
    look::styleCommandButton(btnOK, buttonPicture(ButtonPicture::Ok));

    mmoInfo = named(new QPlainTextEdit(this), u"mmoInfo"_s);
    mmoInfo->setGeometry(0, 0, 329, 221);
    mmoInfo->setReadOnly(true);
    mmoInfo->setTabChangesFocus(true);
    mmoInfo->setPlainText(infoText());

    setTabOrder(btnOK, mmoInfo);
    connect(btnOK, &QPushButton::clicked, this, &TfrmInfo::btnOKClick);
}

// Static, so the text can be had without creating a dialog.
QString TfrmInfo::infoText()
{
    const QString version = QLatin1StringView(build::version);
    const QString date = QLatin1StringView(build::date);
    // The version line fills both of its markers with one two-argument arg() call, so a percent
    // sign inside the version text is not taken for the marker of the date.
    const QStringList parts {
        tr("Information on Velmora:"),
        tr("Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this "
           "address:"),
        QLatin1StringView(build::contact),
        tr("Version %1, built %2").arg(version, date),
    };
    return parts.join(u"\n\n"_s);
}

void TfrmInfo::btnOKClick()
{
    accept();
}

void TfrmInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    btnOK->setFocus(Qt::OtherFocusReason);
}

} // namespace velmora
