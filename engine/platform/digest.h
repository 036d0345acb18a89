#pragma once
// Message digests and signatures over OpenSSL, for requests that must prove their body or their sender.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Lower-case hexadecimal SHA-256.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view text);
// Of a file's content, read in pieces; nothing when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path);

// An RSASSA-PKCS1-v1_5 SHA-256 signature of `message` with a PEM private key; nothing when the key does not
// parse or cannot sign.
std::optional<std::string> SignRs256(std::string_view privateKeyPem, std::string_view message);

}  // namespace engine
