#pragma once

#include <QString>

#include <exception>

// How the core fails: a reader or a writer throws Error, or FileError where the system refused a file. Qt does not
// let an exception cross its event loop: the windows catch them at every handler's boundary and show the message.
namespace velmora {

/* A failure to show the author: the text goes into the application's error box, which adds the full stop. */
class Error : public std::exception {
public:
    explicit Error(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/* What the program was doing with a file when the system refused. */
enum class FileAction {
    Save, // File > Save and Save As: the puzzle's own file
    Write, // an export or a print to a file, or any other file written
    Open, // File > Open, or any other file read
};

/* An Error from the system refusing a file: the system's error number and the file's path, as the caller named it,
   from which every text about it is made (the message fileErrorMessage's; plainFileMessage the author's sentence). */
class FileError : public Error {
public:
    /* action is what the code that failed was doing, for the message: a writer says Write, a reader Open */
    FileError(int error, QString path, FileAction action = FileAction::Write);
    int error() const noexcept { return m_error; }
    const QString& path() const noexcept { return m_path; }

private:
    int m_error;
    QString m_path;
};

/* the system's own words for the error number: "No space left on device" */
QString systemErrorText(int error);

/* the message of a FileError: "I/O error 28: No space left on device: /home/ann/cat.htm" for a file saved or
   written, "Cannot open /home/ann/cat.ipuz: No such file or directory." for one opened */
QString fileErrorMessage(int error, const QString& path, FileAction action = FileAction::Write);

} // namespace velmora
