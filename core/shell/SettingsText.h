#pragma once

#include "core/shell/Messages.h"

#include <QByteArray>

#include <optional>

namespace velmora {

/* The text of a velmora.ini file, as SimpleIni reads it. A file in UTF-16 with a byte order mark (what older
   Windows editors save as "Unicode") is read as text and written back in the same encoding; any other file is
   taken byte for byte (UTF-8, or an 8-bit code page in older files). */
class SettingsText {
public:
    explicit SettingsText(const QByteArray& file);

    /* the three messages of section "Strings" (names matched without regard to case); the built-in message for
       a key the file lacks */
    Messages messages() const;

    /* the file with the three messages set, every other byte as it was: the line SimpleIni reads a key from gets
       the new value, a missing key is added to the last "Strings" section (a new section at the end of the file
       when there is none). Nothing when the result would not read back as these messages. */
    std::optional<QByteArray> withMessages(const Messages& messages) const;

private:
    enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

    QByteArray encoded(const QByteArray& text) const;

    Encoding m_encoding = Encoding::Bytes;
    QByteArray m_text; // the file's text as UTF-8 or 8-bit bytes
};

} // namespace velmora
