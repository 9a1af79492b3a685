#include "core/Sha256.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace velmora;

class TestSha256 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsQt_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("piece"); // the bytes given to one addData; 0 for all at once
        // around the block of 64 bytes and the 56 bytes after which the length needs another block
        for (const int size : {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 1024 * 1024 + 7}) {
            for (const int piece : {0, 1, 7, 64, 100}) {
                if (size > 4096 && piece != 0 && piece < 64)
                    continue;
                QTest::addRow("%d bytes by %d", size, piece) << size << piece;
            }
        }
    }

    /* the hash of random bytes is Qt's own, however the bytes are split */
    void sameAsQt()
    {
        QFETCH(int, size);
        QFETCH(int, piece);
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator random(static_cast<quint32>(size * 31 + piece));
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        Sha256 hash;
        for (qsizetype at = 0; at < size || (at == 0 && size == 0); at += piece == 0 ? size + 1 : piece)
            hash.addData(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(piece == 0 ? size : piece, size - at)));
        QCOMPARE(hash.result().toHex(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

    /* the published value for "abc" (FIPS 180-2, appendix B.1) */
    void knownValue()
    {
        Sha256 hash;
        hash.addData("abc");
        QCOMPARE(hash.result().toHex(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }
};

QTEST_GUILESS_MAIN(TestSha256)
#include "test_sha256.moc"
