/*
 * Computes SHA-256 digests and RSA signatures with OpenSSL's EVP interface. Each digest runs
 * through init, one or more updates and FinishHex, on a context that its unique_ptr frees on each
 * way out. Text and byte input share one path, while a file is fed in piece by piece.
 */
#include "engine/platform/digest.h"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace engine {

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewContext() { return {EVP_MD_CTX_new(), &EVP_MD_CTX_free}; }

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Two digits with a leading zero for each byte, so 10 becomes "0a" and the text length stays
    // twice the byte count.
    for (unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// Ends the digest, so the context takes no further updates. OpenSSL reports the length used: 32
// bytes for SHA-256, hence 64 digits.
std::string FinishHex(EVP_MD_CTX* context) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest.data(), &length);
    return Hex(std::span(digest.data(), length));
}

}  // namespace

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    const DigestContext context = NewContext();
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    return FinishHex(context.get());
}

std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const DigestContext context = NewContext();
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    std::array<char, 64 * 1024> buffer{};
    // The last, short read fails the stream but still delivers bytes, which gcount catches. A file
    // of 102400 bytes gives 65536, then 36864 with the stream failed, then 0, which ends the loop.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Tells a read error from the normal end of the file, so a partial digest is not returned.
    if (file.bad()) return std::nullopt;
    return FinishHex(context.get());
}

std::optional<std::string> SignRs256(std::string_view privateKeyPem, std::string_view message) {
    // The BIO reads the caller's memory in place, and the explicit size means the text needs no
    // terminating NUL.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(privateKeyPem.data(),
                                                                  static_cast<int>(privateKeyPem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    // A key of another type, such as an elliptic curve one, could parse and sign too, but not with
    // RSA.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return std::nullopt;
    const DigestContext context = NewContext();
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(message.data());
    std::size_t length = 0;
    // With no output buffer this call only reports the largest possible size; the second call
    // signs and sets the length really used.
    if (EVP_DigestSign(context.get(), nullptr, &length, data, message.size()) != 1) return std::nullopt;
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, data,
                       message.size()) != 1) {
        return std::nullopt;
    }
    signature.resize(length);
    return signature;
}

}  // namespace engine
