/*
 * Tests the engine's checksum layer: the SHA-256 hash against known digests and streamed input,
 * the one-line format that ParseLine reads and Line writes, the checksum path beside an index,
 * piece numbers taken from piece names, and SetChecksums loading a file for a set of pieces. load
 * gives no value when the file can be used and a message naming the first fault otherwise; after a
 * good load, digests are fetched per piece or for the whole source. Each file case writes a real
 * file in a TempFolder.
 */
#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "engine/SetChecksums.h"
#include "engine/Sha256.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kestrin::engine {
namespace {

using test::PatternBytes;
using test::TempFolder;
using test::WriteFile;

// Digest of a whole string from a single add, as hex, so the streaming test has a one-shot
// reference to compare against.
std::string hexOf(const std::string& bytes) {
    Sha256 hash;
    hash.add(bytes.data(), bytes.size());
    return ChecksumFile::HexOf(hash.finish());
}

// A well-formed digest of 64 hex digits; only its shape matters in these tests, never its value.
const std::string kHexA(64, 'a');

TEST(Sha256, KnownDigestsAndStreaming) {
    // The empty string, "abc" and a million 'a's are the standard SHA-256 test vectors.
    EXPECT_EQ(hexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hexOf(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Bytes added in uneven parts give the digest of all of them, and finish starts over.
    std::string bytes = PatternBytes(300001);
    Sha256 hash;
    // Steps of 1, 4, 13, 40, 121 and so on put part boundaries at uneven offsets against the
    // 64-byte blocks; min clips the last part, and 300001 is not a multiple of 64.
    for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 + 1)
        hash.add(bytes.data() + at, std::min(step, bytes.size() - at));
    EXPECT_EQ(ChecksumFile::HexOf(hash.finish()), hexOf(bytes));
    // After finish the hash starts over, so "abc" alone must give its own digest.
    hash.add("abc", 3);
    EXPECT_EQ(ChecksumFile::HexOf(hash.finish()), hexOf("abc"));
}

TEST(ChecksumFile, LinesAsSha256sumWritesAndReadsThem) {
    struct Case {
        std::string line;
        bool parses;
        std::string name;
    } cases[] = {
        {kHexA + "  001.pe", true, "001.pe"},
        {kHexA + " *001.pe", true, "001.pe"},                          // binary mode
        {std::string(64, 'A') + "  电影 名.avi", true, "电影 名.avi"}, // upper-case digits, spaces in a name
        {kHexA + "  001.pe\r", true, "001.pe"},                        // a CR LF line end
        {kHexA + "  a  b", true, "a  b"},
        {"\\" + kHexA + "  a\\\\b\\nc", true, "a\\b\nc"}, // sha256sum's escaped names
        {"\\" + kHexA + "  a\\tb", false, ""},
        {"\\" + kHexA + "  a\\", false, ""},
        {kHexA + "  ", false, ""},      // no name
        {kHexA + " 001.pe", false, ""}, // one space
        {kHexA + "\t001.pe", false, ""},
        {std::string(63, 'a') + "  001.pe", false, ""},
        {std::string(63, 'a') + "g  001.pe", false, ""},
        {std::string(65, 'a') + "  001.pe", false, ""},
        {"SHA256 (001.pe) = " + kHexA, false, ""},
        {"", false, ""},
    };
    // The name is checked only for lines that parse; a refused line leaves nothing to compare.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ChecksumEntry entry;
        ASSERT_EQ(ChecksumFile::ParseLine(c.line, entry), c.parses);
        if (c.parses) {
            EXPECT_EQ(entry.name, c.name);
        }
    }
    ChecksumEntry entry;
    Sha256Digest digest{};
    digest[0] = 0xAB;
    digest[31] = 0x01;
    // Lower-case hex, two spaces, the name and a line feed: 0xAB gives the leading "ab", the 30
    // zero bytes give 60 zeros, and 0x01 gives the final "01".
    std::string line = ChecksumFile::Line(digest, "movie.avi");
    EXPECT_EQ(line, "ab" + std::string(60, '0') + "01  movie.avi\n");
    // The line feed is cut off before parsing, and the digest must come back unchanged.
    ASSERT_TRUE(ChecksumFile::ParseLine(line.substr(0, line.size() - 1), entry));
    EXPECT_EQ(entry.digest, digest);
}

TEST(ChecksumFile, PathBesideTheIndexAndPieceNumbers) {
    // The last extension is replaced even when it is upper case, so "x.tar.HPE" keeps "x.tar".
    EXPECT_EQ(ChecksumFile::PathFor("/sets/movie.hpe"), "/sets/movie.sha256");
    EXPECT_EQ(ChecksumFile::PathFor("x.tar.HPE"), "x.tar.sha256");
    // Numbers below, at and above three digits must survive the round trip through the piece name.
    for (std::int64_t n : {1, 12, 999, 1000, 123456})
        EXPECT_EQ(PieceNumberOf(PieceFileName(n)), n);
    // Each name here gives 0: wrong zero padding, piece zero, an upper-case extension, a trailing
    // space, a letter, no digits, a non-piece name, and a number too large to hold.
    for (const char* name : {"01.pe", "0001.pe", "000.pe", "001.PE", "001.pe ", "a01.pe", ".pe", "movie.avi",
                             "99999999999999999999.pe"})
        EXPECT_EQ(PieceNumberOf(name), 0) << name;
}

// A set of three pieces cut from movie.avi, checked against checksum files of every shape.
TEST(ChecksumFile, CraftedFilesGetAMessageNamingTheFault) {
    TempFolder folder;
    const std::string path = folder / "movie.sha256";
    const std::string a = kHexA + "  ";
    struct Case {
        const char* what;
        std::string content;
        std::string message; // empty: the file can be used
    } cases[] = {
        {"every file", a + "001.pe\n" + a + "002.pe\n" + a + "003.pe\n" + a + "movie.avi\n", ""},
        {"the source alone, no final line feed", a + "movie.avi", ""},
        {"comments and empty lines", "# made by hand\n\n" + a + "002.pe\r\n", ""},
        {"nothing", "", "校验文件 " + path + " 没有列出这组分割文件里的任何文件!"},
        {"comments only", "# a\n\n", "校验文件 " + path + " 没有列出这组分割文件里的任何文件!"},
        {"a piece past the set", a + "001.pe\n" + a + "004.pe\n",
         "校验文件 " + path + " 列出的 004.pe 不是这组分割文件里的文件!"},
        {"another file", a + "../etc/passwd\n",
         "校验文件 " + path + " 列出的 ../etc/passwd 不是这组分割文件里的文件!"},
        {"a piece twice", a + "002.pe\n" + a + "002.pe\n", "校验文件 " + path + " 两次列出了 002.pe!"},
        {"the source twice", a + "movie.avi\n" + a + "movie.avi\n",
         "校验文件 " + path + " 两次列出了 movie.avi!"},
        {"bad hex on line 2", a + "001.pe\n" + std::string(63, 'a') + "x  002.pe\n",
         "校验文件 " + path + " 第 2 行无法识别, 应为64位十六进制的SHA-256校验值、两个空格和文件名!"},
        {"binary bytes", std::string("\0\xff\x80\n", 4),
         "校验文件 " + path + " 第 1 行无法识别, 应为64位十六进制的SHA-256校验值、两个空格和文件名!"},
        {"a line of 100,000 bytes", a + "001.pe\n" + a + std::string(100000, 'x') + "\n",
         "校验文件 " + path + " 第 2 行太长, 不是校验文件的一行!"},
        {"the first fault, not what follows it", a + "x.bin\n" + a + std::string(100000, 'x') + "\n",
         "校验文件 " + path + " 列出的 x.bin 不是这组分割文件里的文件!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.content);
        SetChecksums sums;
        // The arguments are the path, a set of 3 pieces, and the source name; the only accepted
        // names are 001.pe to 003.pe and movie.avi, so 004.pe is refused. value_or("") turns a
        // usable result into "".
        EXPECT_EQ(sums.load(path, 3, "movie.avi").value_or(""), c.message);
    }
}

TEST(ChecksumFile, ListedDigestsGoToTheirPieces) {
    TempFolder folder;
    Sha256Digest one{}, whole{};
    one[0] = 1;
    whole[0] = 9;
    WriteFile(folder / "m.sha256", ChecksumFile::Line(whole, "m.bin") + ChecksumFile::Line(one, "002.pe"));
    SetChecksums sums;
    // No message means the file loaded and its digests can be fetched.
    ASSERT_FALSE(sums.load(folder / "m.sha256", 2, "m.bin"));
    // Pieces are numbered from zero here: 002.pe fills piece(1), and the unlisted 001.pe leaves
    // piece(0) null.
    EXPECT_EQ(sums.piece(0), nullptr);
    ASSERT_NE(sums.piece(1), nullptr);
    EXPECT_EQ(*sums.piece(1), one);
    ASSERT_NE(sums.whole(), nullptr);
    EXPECT_EQ(*sums.whole(), whole);
}

// Random mutations of a good file: every one is either usable or refused with a message.
TEST(ChecksumFile, MutatedFilesNeverCrash) {
    TempFolder folder;
    const std::string path = folder / "movie.sha256";
    std::string good = kHexA + "  001.pe\n" + kHexA + "  002.pe\n\\" + kHexA + "  movie\\\\.avi\n";
    // The fixed seed makes every run replay the same 3000 mutations.
    std::mt19937 random(7);
    // Digits, separators, the escape and comment signs, a NUL and a few raw high bytes.
    const std::string alphabet = std::string("0af \n\r\\*#.p") + '\0' + "\xe7\x94\xb5";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // Each round makes one to six edits: insert one to three copies of a character, erase up
        // to 70 bytes, or overwrite one byte.
        for (int edits = 1 + int(random() % 6); edits > 0; --edits) {
            // at may equal the size, so an insert can append; erase and overwrite need a position
            // inside the string.
            std::size_t at = random() % (bytes.size() + 1);
            char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                bytes.insert(at, 1 + random() % 3, c);
                break;
            case 1:
                if (at < bytes.size()) bytes.erase(at, 1 + random() % 70);
                break;
            default:
                if (at < bytes.size()) bytes[at] = c;
                break;
            }
        }
        // A new file each round: ext4 flushes a file rewritten in place when it is closed.
        std::filesystem::remove(path);
        WriteFile(path, bytes);
        SetChecksums sums;
        // The source name is movie\.avi, which matches the escaped name in the good file's third
        // line.
        std::optional<std::string> problem = sums.load(path, 2, "movie\\.avi");
        if (problem) {
            // Every refusal must name the checksum file's path, as each message in the crafted
            // cases does.
            EXPECT_NE(problem->find(path), std::string::npos) << *problem;
        }
    }
}

} // namespace
} // namespace kestrin::engine
