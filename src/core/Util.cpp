/*
 * Draws random numbers, packs strings with gzip and Base64, and enciphers them with DES. Encrypt
 * takes text through gzip, Base64, UTF-16 bytes, DES and Base64 again; Decrypt walks the same
 * steps backwards, so a change to one chain must be mirrored in the other. The helpers report
 * failure by throwing through Require, and the handles free the library objects on the way out.
 * Encrypt and Decrypt catch these exceptions and turn them into a return value.
 */
#include "core/Util.h"

#include "core/Math.h"
#include "engine/base/Random.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <utf8.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// Frees a C library object at the end of the scope, also when Require throws. A null handle is not
// passed to Free.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

const unsigned char* Bytes(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* Bytes(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }

void Require(bool succeeded, const char* failure) {
    if (!succeeded) throw std::runtime_error(failure);
}

// The largest window, plus 16 to ask for a gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
// No save comes near this; data that inflates further is damaged or hostile.
constexpr size_t MaxInflatedSize = 256 << 20;

// Runs deflate or inflate over the whole input, one block of output at a time, until the stream
// reports its end. An output of 10000 bytes takes blocks of 4096, 4096 and 1808. The caller
// initialises the stream beforehand and ends it afterwards.
std::string Pump(z_stream& stream, std::string_view data, int (*step)(z_stream*, int), int flush) {
    stream.next_in = Bytes(data);
    stream.avail_in = static_cast<uInt>(data.size());
    std::string result;
    std::array<char, 4096> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        // When input runs out before the end of the stream, zlib can make no progress and returns
        // Z_BUF_ERROR, which fails here instead of looping forever.
        Require(status == Z_OK || status == Z_STREAM_END, stream.msg ? stream.msg : "the gzip data is cut short");
        result.append(block.data(), block.size() - stream.avail_out);
        // Checked after each block, so the result outgrows the limit by one block at most before
        // it is refused.
        Require(result.size() <= MaxInflatedSize, "the gzip data is too large");
    }
    return result;
}

// Low byte first: "A" becomes the bytes 41 00 in hexadecimal. Malformed UTF-8 throws.
std::string ToUtf16Bytes(std::string_view text) {
    std::u16string units;
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    std::string bytes;
    for (const char16_t unit : units) bytes.append({static_cast<char>(unit), static_cast<char>(unit >> 8)});
    return bytes;
}

// Takes the low byte of each pair. An odd length or a high byte other than zero throws, which is
// one of the ways a wrong key shows itself to Decrypt.
std::string AsciiFromUtf16Bytes(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        Require(i + 1 < bytes.size() && bytes[i + 1] == 0, "not an ASCII text");
        text += bytes[i];
    }
    return text;
}

// DES is no protection, only the form that the support tools read. It lives in a library context of its own, so that
// the legacy algorithms stay out of reach of the network code.
std::string Des(std::string_view data, std::string_view keyText, bool encrypt) {
    // Four UTF-16 units make the eight bytes that a DES key and a DES block both have.
    const std::string key = ToUtf16Bytes(keyText);
    Require(key.size() == 8, "the key must have four characters");

    // Handles are released in reverse order, so the library context must be declared first to
    // outlive what was loaded from it.
    const Handle<OSSL_LIB_CTX, OSSL_LIB_CTX_free> library(OSSL_LIB_CTX_new());
    const Handle<OSSL_PROVIDER, OSSL_PROVIDER_unload> provider(OSSL_PROVIDER_load(library.get(), "legacy"));
    const Handle<EVP_CIPHER, EVP_CIPHER_free> cipher(EVP_CIPHER_fetch(library.get(), "DES-CBC", nullptr));
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    Require(cipher && context, "the cipher is not available");

    // Padding adds one to eight bytes when enciphering, hence room for one more block: 8 bytes of
    // data become 16. The resize below cuts off what was not used.
    std::string result(data.size() + key.size(), '\0');
    int body = 0, tail = 0;
    Require(EVP_CipherInit_ex2(context.get(), cipher.get(), Bytes(key), Bytes(key), encrypt, nullptr) &&
                EVP_CipherUpdate(context.get(), Bytes(result), &body, Bytes(data), static_cast<int>(data.size())) &&
                EVP_CipherFinal_ex(context.get(), Bytes(result) + body, &tail),
            "the cipher failed");
    result.resize(body + tail);
    return result;
}

}  // namespace

int Util::RandomInt(int min, int max, bool includeMax) {
    if (min > max) throw std::out_of_range("min");
    // A range of 1 to 6 with includeMax becomes [1, 7). At INT32_MAX adding one would overflow, so
    // the bound stays as it is.
    return engine::Random::I().Range(min, includeMax && max < INT32_MAX ? max + 1 : max);
}

float Util::RandomFloatSimple(float min, float max) { return engine::Random::I().Range(min, max); }

// Rounding comes after the draw, so the result can equal max: between 0 and 1 with two decimals,
// 0.997 becomes 1.
float Util::RandomFloat(float min, float max, int count) {
    return ParseFloat(static_cast<float>(engine::Random::I().Range(double{min}, double{max})), count);
}

// With two decimals, 1.237 is scaled to 123.7, rounded to 124 and divided back to 1.24.
float Util::ParseFloat(float num, int count) {
    const double scale = Math::Pow10(count);
    return static_cast<float>(Math::RoundToInt(num * scale) / scale);
}

std::string Util::Compress(std::string_view data) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK,
            "cannot start compressing");
    // Made only once the stream has been initialised, so that deflateEnd runs also when Pump
    // throws.
    const Handle<z_stream, deflateEnd> closer(&stream);
    return Pump(stream, data, deflate, Z_FINISH);
}

std::string Util::Decompress(std::string_view data) {
    z_stream stream{};
    Require(inflateInit2(&stream, GzipWindowBits) == Z_OK, "cannot start inflating");
    const Handle<z_stream, inflateEnd> closer(&stream);
    return Pump(stream, data, inflate, Z_NO_FLUSH);
}

std::string Util::ToBase64(std::string_view data) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock writes at the end. Five bytes need 9, and the resize leaves 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(data), static_cast<int>(data.size())));
    return text;
}

std::string Util::FromBase64(std::string_view text) {
    // Mail programs wrap long lines.
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
    if (compact.empty()) return {};
    // Counts from the first '=' to the end, because EVP_DecodeBlock includes padding as zero bytes
    // in its size. "QUI=" decodes to 3 bytes with a padding of 1, which leaves "AB".
    const size_t padding = compact.size() - std::min(compact.find('='), compact.size());
    std::string data(compact.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(data), Bytes(compact), static_cast<int>(compact.size()));
    Require(size > 0 && padding <= 2, "not Base64");
    data.resize(size - padding);
    return data;
}

std::optional<std::string> Util::Encrypt(std::string_view str, std::string_view encryptKey) {
    try {
        return ToBase64(Des(ToUtf16Bytes(CompressString(str)), encryptKey, true));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A failure at any step, from Base64 to the gzip check, returns the input unchanged, so plain text
// passes through.
std::string Util::Decrypt(std::string_view str, std::string_view encryptKey) {
    try {
        return DecompressString(AsciiFromUtf16Bytes(Des(FromBase64(str), encryptKey, false)));
    } catch (const std::exception&) {
        return std::string(str);
    }
}
