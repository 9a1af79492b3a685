#include "core/Sha256.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELMORA_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace velmora {

namespace {
constexpr std::array<std::uint32_t, 8> Initial {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

#ifdef VELMORA_SHA_INSTRUCTIONS
alignas(16) constexpr std::uint32_t RoundConstants[64] = {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b,
    0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
    0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc,
    0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1,
    0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814,
    0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

/* runs the compression function over blocks of 64 bytes at data, with the SHA extensions (SHA-NI) */
__attribute__((target("sha,sse4.1"))) void compress(std::uint32_t* state, const std::uint8_t* data, qsizetype blocks)
{
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The instructions keep the state as ABEF and CDGH.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i words[16];
        for (std::ptrdiff_t group = 0; group < 16; ++group) {
            if (group < 4) {
                words[group]
                    = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)), byteSwap);
            } else {
                const __m128i last = words[group - 1];
                words[group]
                    = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(words[group - 4], words[group - 3]),
                                               _mm_alignr_epi8(last, words[group - 2], 4)),
                        last);
            }
            __m128i message = _mm_add_epi32(
                words[group], _mm_load_si128(reinterpret_cast<const __m128i*>(RoundConstants + 4 * group)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}
#else
void compress(std::uint32_t*, const std::uint8_t*, qsizetype)
{
}
#endif
} // namespace

bool Sha256::hasShaInstructions()
{
#ifdef VELMORA_SHA_INSTRUCTIONS
    static const bool has = [] {
        unsigned int a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3))
            return false;
        return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA) != 0;
    }();
    return has;
#else
    return false;
#endif
}

Sha256::Sha256()
    : m_fast(hasShaInstructions())
    , m_qt(QCryptographicHash::Sha256)
    , m_state(Initial)
{
}

void Sha256::addData(QByteArrayView bytes)
{
    if (!m_fast) {
        m_qt.addData(bytes);
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    qsizetype size = bytes.size();
    m_length += static_cast<std::uint64_t>(size);
    if (m_blockSize > 0) {
        const qsizetype taken = std::min<qsizetype>(size, 64 - m_blockSize);
        std::memcpy(m_block.data() + m_blockSize, data, static_cast<size_t>(taken));
        m_blockSize += taken;
        data += taken;
        size -= taken;
        if (m_blockSize < 64)
            return;
        compress(m_state.data(), m_block.data(), 1);
        m_blockSize = 0;
    }
    compress(m_state.data(), data, size / 64);
    data += size / 64 * 64;
    m_blockSize = size % 64;
    std::memcpy(m_block.data(), data, static_cast<size_t>(m_blockSize));
}

QByteArray Sha256::result()
{
    if (!m_fast)
        return m_qt.result();
    // the padding: 0x80, zeros up to 56 bytes of a block, the length in bits as 8 bytes big-endian
    const std::uint64_t bits = m_length * 8;
    std::uint8_t padding[72] = {0x80};
    const qsizetype zeros = (m_blockSize < 56 ? 56 : 120) - m_blockSize;
    for (int i = 0; i < 8; ++i)
        padding[zeros + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    const std::uint64_t length = m_length;
    addData(QByteArrayView(reinterpret_cast<const char*>(padding), zeros + 8));
    m_length = length;
    QByteArray hash(32, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j)
            hash[4 * i + j] = static_cast<char>(m_state[static_cast<size_t>(i)] >> (24 - 8 * j));
    }
    return hash;
}

} // namespace velmora
