/*
 * Hashes text with OpenSSL's SHA-256 and writes each byte as two lowercase digits, high half
 * first: 0xAF becomes "af", 64 characters altogether.
 */
#include "platform/backend/Digest.h"

#include <openssl/sha.h>

namespace backend {

std::string digestOf(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    unsigned char bytes[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes);
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += {kDigits[byte >> 4], kDigits[byte & 0xf]};
    return hex;
}

} // namespace backend
