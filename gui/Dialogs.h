#pragma once

#include <QString>

class QWidget;

namespace velmora {

/* Every modal question the program asks, behind one interface so that tests can answer them. */
class Dialogs {
public:
    enum class Kind { Warning, Information, Confirmation };
    enum class Buttons { Ok, OkCancel, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;

    /* shows a modal box titled "Warning", "Information" or "Confirm"; Escape and the close box answer Cancel
       (or OK where OK is the only button) */
    virtual Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) = 0;
    /* the application's error box: the message and a full stop (see errorBoxText), titled "Velmora", an error icon and OK */
    virtual void showError(QWidget* parent, const QString& message) = 0;
    /* the web page save dialog; returns the chosen path, or an empty string when the author cancels */
    virtual QString saveWebPage(QWidget* parent, const QString& previousPath) = 0;
    /* opens a document with its associated application; returns an empty string on success,
       else a plain text of why the system could not open it */
    virtual QString openDocument(const QString& path) = 0;
};

/* The real boxes and dialogs. */
class QtDialogs : public Dialogs {
public:
    Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) override;
    void showError(QWidget* parent, const QString& message) override;
    QString saveWebPage(QWidget* parent, const QString& previousPath) override;
    QString openDocument(const QString& path) override;
};

/* the error box's text: the message followed by a full stop, unless it already ends with one */
QString errorBoxText(const QString& message);

/* The application's title: it titles the error box. */
inline QString applicationTitle()
{
    using namespace Qt::StringLiterals;
    return u"Velmora"_s;
}

} // namespace velmora
