/*
 * Checks the ciphers, compression, Base64 and digests against fixed outputs and by round trips.
 * Plain bytes go through an encoder, and its output is compared with a constant or fed to the
 * matching decoder. Decoders given bad input must leave an empty result, not stale or partial
 * bytes.
 */
#include <gtest/gtest.h>

#include "core/codecs.h"
#include "core/digests.h"
#include "engine/codecs.h"
#include "support/temp_game_dirs.h"

using namespace vell_util;

namespace {

// This is 17 characters long, one more than the cipher uses: decrypting with the first sixteen
// gives the same text.
const std::string kKey = "abcdefghijk123456";

Bytes fromHex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

TEST(Xxtea, AgreesWithAKnownCipherText) {
    Bytes out;
    xxtea_encrypt(kKey, "hello", out);
    EXPECT_EQ(out, fromHex("32c46e98017e357c5b71624f"));
    xxtea_decrypt(kKey.substr(0, 16), out, out);
    EXPECT_EQ(asText(out), "hello");
}

TEST(Xxtea, EveryLengthComesBack) {
    // The loop covers lengths 1 to 299, so each remainder against the four-byte word size occurs,
    // and the five-character key shows that short keys work in both directions.
    for (Bytes plain{'\xff'}; plain.size() < 300; plain.push_back(static_cast<char>(plain.size() * 7))) {
        ASSERT_EQ(engine::xxteaDecrypt("short", engine::xxteaEncrypt("short", plain)), plain);
    }
}

TEST(Xxtea, RefusesWhatItDidNotMake) {
    EXPECT_EQ(engine::xxteaEncrypt(kKey, {}), Bytes(4));
    // In order: no input, a lone zero word, a cipher text cut to eleven bytes, and one with its
    // first byte changed. The buffer starts with old content, so leaving it untouched would fail
    // the test too.
    for (const char* cipher : {"", "00000000", "32c46e98017e357c5b7162", "33c46e98017e357c5b71624f"}) {
        Bytes out = toBytes("stale");
        xxtea_decrypt(kKey, fromHex(cipher), out);
        EXPECT_TRUE(out.empty()) << cipher;
    }
}

TEST(Compression, InflatesZlibAndGzipButNothingCutShort) {
    const Bytes plain(300'000, 'x');
    Bytes packed;
    Bytes out;
    compressMemory(plain, packed);
    uncompressZip(packed, out);
    EXPECT_EQ(out, plain);

    // In the zlib format the last byte belongs to the checksum after the data, so even a stream
    // whose content is complete is refused when cut.
    packed.pop_back();
    uncompressZip(packed, out);
    EXPECT_TRUE(out.empty());

    uncompressZip(fromHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000"), out);
    EXPECT_EQ(asText(out), "hello");
}

TEST(Compression, InflatesUpToItsBoundAndNotAByteMore) {
    const Bytes plain(300'000, 'x');
    Bytes packed;
    Bytes out;
    compressMemory(plain, packed);
    uncompressZip(packed, out, plain.size());
    EXPECT_EQ(out, plain);

    // One byte below the real size gives nothing at all, not the first 299,999 bytes.
    uncompressZip(packed, out, plain.size() - 1);
    EXPECT_TRUE(out.empty());
}

TEST(Base64, AgreesWithThePublishedVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, text] : vectors) {
        Bytes out;
        base64_encode(toBytes(plain), out);
        EXPECT_EQ(asText(out), text);
        EXPECT_EQ(engine::base64Decode(text), toBytes(plain));
    }
    // Invalid text yields no value, which differs from empty text: that decodes successfully to no
    // bytes.
    EXPECT_FALSE(engine::base64Decode("Zm 8"));
}

TEST(Encode, RepeatsTheKeyAndSurvivesAnEmptyOne) {
    Bytes out;
    // Each byte is combined with the key by exclusive or, and the key starts over when used up:
    // 0^1=1, 0^2=2, then 3^1=2.
    encode({0, 0, 3}, out, {1, 2});
    EXPECT_EQ(out, (Bytes{1, 2, 2}));
    encode({5}, out, {});
    EXPECT_EQ(out, Bytes{5});
}

TEST(Digests, Sha1AgreesWithThePublishedVectors) {
    SHA1 hash;
    // Calling final also starts the object afresh, since the message added next gets its own
    // digest. That message has 56 bytes, so its padding needs a second block.
    EXPECT_EQ(hash.final(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    hash.update("abcdbcdecdefdefgefghfghighij");
    hash.update("hijkijkljklmklmnlmnomnopnopq");
    EXPECT_EQ(hash.final(), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");

    const TempGameDirs dirs;
    dirs.putWritable("abc", "abc");
    EXPECT_EQ(SHA1::from_file(dirs.writable() / "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A missing file has the digest of empty input, so the digest alone cannot tell the two apart.
    EXPECT_EQ(SHA1::from_file(dirs.writable() / "absent"), SHA1().final());
}

TEST(Digests, Md5AgreesWithThePublishedVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) {
        char output[33];
        md5(text, output);
        EXPECT_STREQ(output, digest);
    }

    // Pieces that straddle the 64-byte blocks.
    const std::string text = vectors[3].first;
    Md5State state{};
    md5_init(state);
    // Nine pieces of 7 end at byte 63, so the tenth spans the block border at 64, and the last
    // piece holds three bytes.
    for (std::size_t at = 0; at < text.size(); at += 7) {
        md5_append(state, text.data() + at, std::min<std::size_t>(7, text.size() - at));
    }
    std::array<std::uint8_t, 16> digest{};
    md5_finish(state, digest);
    EXPECT_EQ(digest, (std::array<std::uint8_t, 16>{0x57, 0xed, 0xf4, 0xa2, 0x2b, 0xe3, 0xc9, 0x55, 0xac, 0x49, 0xda,
                                                    0x2e, 0x21, 0x07, 0xb6, 0x7a}));
}

}  // namespace
