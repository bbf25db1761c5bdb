/*
 * Checks the number and byte readers of base/boxed. BSNumberWords spells an integer as one run of
 * German words, negatives with a leading "minus". NewInteger reads a boxed integer from raw bytes
 * by type code, with a flag for byte order. NewFloat reads a big-endian single or double.
 */
#include "base/boxed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Each expected spelling is kept as UTF-8 bytes so that the umlauts survive; the test turns it
// into a QString with fromUtf8.
struct WordsCase {
    int64_t value;
    const char *words;
};

class NumberWords : public testing::TestWithParam<WordsCase>
{
};

TEST_P(NumberWords, SpellsInGerman)
{
    EXPECT_EQ(BSNumberWords(GetParam().value), QString::fromUtf8(GetParam().words));
}

// The cases set "ein" for one standing alone or at the end against "einemillion", and the plural
// "millionen" against "milliarde" in the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(Values, NumberWords,
                         testing::Values(WordsCase{0, "null"}, WordsCase{1, "ein"}, WordsCase{15, "fünfzehn"},
                                         WordsCase{20, "zwanzig"}, WordsCase{21, "einundzwanzig"},
                                         WordsCase{99, "neunundneunzig"}, WordsCase{100, "einhundert"},
                                         WordsCase{110, "einhundertzehn"}, WordsCase{1000, "eintausend"},
                                         WordsCase{1001, "eintausendein"},
                                         WordsCase{31415, "einunddreissigtausendvierhundertfünfzehn"},
                                         WordsCase{1000000, "einemillion"}, WordsCase{2000000, "zweimillionen"},
                                         WordsCase{1000000001, "einemilliardeein"},
                                         WordsCase{2147483647, "zweimilliardeneinhundertsiebenundvierzigmillionen"
                                                               "vierhundertdreiundachtzigtausendsechshundert"
                                                               "siebenundvierzig"},
                                         WordsCase{-5, "minusfünf"}));

// The smallest 64-bit value has no positive counterpart of the same type.
TEST(NumberWordsLimits, SpellTheExtremesOfTheType)
{
    const QString largest = BSNumberWords(std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(largest.endsWith(QStringLiteral("achthundertsieben"))) << largest.toStdString();
    // 9223372036854775807 + 1 = ...808.
    QString smallest = largest;
    // Chopping the six letters of "sieben" leaves the spelling ending in "achthundert", so
    // appending "acht" gives the words for ...808.
    smallest.chop(int(qstrlen("sieben")));
    EXPECT_EQ(BSNumberWords(std::numeric_limits<int64_t>::min()), QStringLiteral("minus") + smallest + QStringLiteral("acht"));
}

TEST(BoxedInteger, ReadsEveryTypeCodeInBothByteOrders)
{
    const QByteArray bytes = QByteArray::fromHex("0102");
    // With the flag false the bytes 01 02 are read little-endian as 0x0201 = 513; with it true
    // they are read big-endian as 0x0102 = 258.
    EXPECT_EQ(NewInteger(bytes, bsitWord, false)->Value(), 513);
    EXPECT_EQ(NewInteger(bytes, bsitWord, true)->Value(), 258);

    const QByteArray ff = QByteArray::fromHex("ff");
    EXPECT_EQ(NewInteger(ff, bsitByte, false)->Value(), 255);
    // The same byte ff reads as 255 or -1, so the type code decides whether the value is signed.
    EXPECT_EQ(NewInteger(ff, bsitShortInt, false)->Value(), -1);

    EXPECT_EQ(NewInteger(QByteArray::fromHex("feff"), bsitSmallInt, false)->Value(), -2);
    EXPECT_EQ(NewInteger(QByteArray::fromHex("feff"), bsitWord, false)->Value(), 65534);
    EXPECT_EQ(NewInteger(QByteArray::fromHex("ffffff7f"), bsitLongInt, false)->Value(), 2147483647);
    EXPECT_EQ(NewInteger(QByteArray::fromHex("00000080"), bsitInteger, false)->Value(), -2147483647 - 1);
    EXPECT_EQ(NewInteger(QByteArray::fromHex("00000080"), bsitInteger, true)->Value(), 128);
    // Only the low 32 bits of a 64-bit value count.
    EXPECT_EQ(NewInteger(QByteArray::fromHex("0500000001000000"), bsitInt64Low, false)->Value(), 5);
    // Read big-endian, the low 32 bits are the last four bytes, 00 00 00 05.
    EXPECT_EQ(NewInteger(QByteArray::fromHex("0100000000000005"), bsitInt64Low, true)->Value(), 5);
}

TEST(BoxedInteger, ShortInputAndUnknownCodesGiveZeroNotGarbage)
{
    EXPECT_EQ(NewInteger(QByteArray(), bsitInteger, false)->Value(), 0);
    // A single byte 01 read for a four-byte type still gives 1, so the missing high bytes count as
    // zero.
    EXPECT_EQ(NewInteger(QByteArray::fromHex("01"), bsitInteger, false)->Value(), 1);
    EXPECT_EQ(NewInteger(QByteArray::fromHex("01020304"), 99, false)->Value(), 0);
    auto boxed = NewInteger(QByteArray::fromHex("01"), bsitByte, false);
    boxed->SetValue(21);
    // SetValue replaces the value that was read, and Words spells the new value.
    EXPECT_EQ(boxed->Words(), QStringLiteral("einundzwanzig"));
}

TEST(BoxedFloat, ReadsBigEndianSingleAndDouble)
{
    EXPECT_EQ(NewFloat(QByteArray::fromHex("3ff0000000000000"), 1)->Value(), 1.0);
    EXPECT_EQ(NewFloat(QByteArray::fromHex("c0490fdb"), 0)->Value(), double(-3.14159274101257324f));
    // Format 1 reads a double and 0 a single; format 2 gives 0.0 here.
    EXPECT_EQ(NewFloat(QByteArray::fromHex("3ff0000000000000"), 2)->Value(), 0.0);
    // A one-byte double reads the same as those bytes padded with zeros to eight.
    EXPECT_EQ(NewFloat(QByteArray::fromHex("3f"), 1)->Value(), NewFloat(QByteArray::fromHex("3f00000000000000"), 1)->Value());
}

} // namespace
