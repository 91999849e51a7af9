/*
 * Checks the scrambling of project texts over all 256 byte values and the removal of carriage
 * returns. The functions change the string they are given, so the scrambling test keeps the plain
 * text beside it.
 */
#include "projectfile/ProjectBytes.h"

#include <gtest/gtest.h>

#include <string>

using namespace zeb::interface;

namespace {

// Bytes a plain project text can hold: tab, line feed, printable ASCII and
// every byte of UTF-8 sequences.
bool isTextByte(int b)
{
    // 0xf4 is the highest first byte that UTF-8 allows.
    return b == '\t' || b == '\n' || (b >= 0x20 && b <= 0x7e) || (b >= 0x80 && b <= 0xf4);
}

std::string allBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

} // namespace

TEST(ProjectBytes, NoTextByteScramblesToALineEnd)
{
    std::string scrambled = allBytes();
    scrambleText(scrambled);
    for (int b = 0; b < 256; ++b) {
        if (isTextByte(b)) {
            // allBytes() puts byte b at index b, so this is what b was scrambled to.
            const char c = scrambled[static_cast<std::size_t>(b)];
            EXPECT_NE(c, '\r') << "byte " << b;
            EXPECT_NE(c, '\n') << "byte " << b;
        }
    }
}

TEST(ProjectBytes, ScramblingChangesEveryByteAndIsUndone)
{
    const std::string plain = allBytes() + "# Projekt\nprojectName \"Süd\"\n";
    std::string text = plain;
    scrambleText(text);
    ASSERT_EQ(text.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_NE(text[i], plain[i]) << "at " << i;
    descrambleText(text);
    EXPECT_EQ(text, plain);
}

TEST(ProjectBytes, CarriageReturnsAreDropped)
{
    // The last carriage return has no line feed after it and goes too.
    std::string text = "# a\r\nkey 1\r\n\r\nother \"x\"\r";
    dropCarriageReturns(text);
    EXPECT_EQ(text, "# a\nkey 1\n\nother \"x\"");
}
