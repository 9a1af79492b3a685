#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <array>
#include <cstdint>

namespace velmora {

/* SHA-256 as QCryptographicHash computes it, with the processor's SHA instructions where it has them: about ten
   times as fast as Qt's own code, which a single page of 1 MB of clues otherwise spends most of its time in. */
class Sha256 {
public:
    Sha256();

    void addData(QByteArrayView bytes);
    /* the 32 bytes of the hash of all the data added */
    QByteArray result();

    /* whether this processor has the SHA instructions (else QCryptographicHash does the work) */
    static bool hasShaInstructions();

private:
    bool m_fast;
    QCryptographicHash m_qt;
    std::array<std::uint32_t, 8> m_state {};
    std::array<std::uint8_t, 64> m_block {};
    qsizetype m_blockSize = 0; // bytes waiting in m_block
    std::uint64_t m_length = 0; // bytes added in all
};

} // namespace velmora
