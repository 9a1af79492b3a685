#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

/* What the head of an HTTP/1.x request (its request line and fields, without the empty line) says, or the error
   status its answer gets. */
struct HttpRequest {
    int error = 0;
    QByteArray method;
    QByteArray target; // in origin form: the absolute form's host is taken as the Host field
    bool http10 = false;
    QByteArray host;
    bool hasHost = false;
    bool wantsClose = false;
    bool hasBody = false;
};

HttpRequest parseRequest(const QByteArray& head);

/* where the head in buffer ends (the index of the line end before the empty line) and how many bytes it takes with
   that empty line; -1 when the empty line has not come yet */
qsizetype requestHeadEnd(const QByteArray& buffer, qsizetype& taken);

/* the bare page name a request target names, or an error status (400 for a target that is no path or a bad
   escape, 404 for a name that cannot be a page's: one with a folder, a NUL or bytes that are not UTF-8) */
QString requestedPageName(const QByteArray& target, int& error);

/* the reason phrase of a status the preview answers with */
QByteArray reasonOf(int status);

} // namespace velmora
