#pragma once

#include <QString>

#include <exception>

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

/* An Error from the system refusing a file, with the system's error number beside the message. */
class FileError : public Error {
public:
    FileError(QString message, int error)
        : Error(std::move(message))
        , m_error(error)
    {
    }
    int error() const noexcept { return m_error; }

private:
    int m_error;
};

} // namespace velmora
