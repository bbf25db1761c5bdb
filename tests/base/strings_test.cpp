/*
 * Tests for string helpers: the chainable string object from NewString, wildcard and word
 * matching, e-mail checks, number and degree parsing, tokenizers, locale-independent text forms
 * for floats, date-times and booleans, code page decoding and terminal-safe text. Most string
 * methods change the object in place and return it, so calls chain, while Clone gives an
 * independent copy. The Strings fixture puts the default locale back to C before and after each
 * test, so the tests that switch to a German locale need not restore it themselves.
 */
#include "base/bsstring.h"
#include "base/converterror.h"
#include "base/stringlist.h"
#include "base/textcodec.h"
#include "base/textforms.h"
#include "base/tokenizer.h"
#include "base/visibletext.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every test here runs with a known default locale.
class Strings : public ::testing::Test
{
protected:
    // TearDown resets the locale too, so tests outside this fixture that run later do not inherit
    // a German locale.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// A separator is inserted only when both sides are non-empty. Trace: "x" with "y" and "+" gives
// "x+y"; prepending "w" with "-" gives "w-x+y"; the formatted "901 Pt." joins with a space. Append
// without a separator then adds "z" directly.
TEST_F(Strings, AppendAndPrependOnlyAddSeparatorsBetweenTexts)
{
    EXPECT_EQ(NewString(QStringLiteral("a"))->Append(QStringLiteral("b"), QStringLiteral(", "))->Text(),
              QStringLiteral("a, b"));
    EXPECT_EQ(NewString()->Append(QStringLiteral("b"), QStringLiteral(", "))->Text(), QStringLiteral("b"));
    EXPECT_EQ(NewString(QStringLiteral("a"))->Append(QString(), QStringLiteral(", "))->Text(), QStringLiteral("a"));
    EXPECT_EQ(NewString(QStringLiteral("b"))->Prepend(QStringLiteral("a"), QStringLiteral("/"))->Text(),
              QStringLiteral("a/b"));
    EXPECT_EQ(NewString()->Prepend(QStringLiteral("a"), QStringLiteral("/"))->Text(), QStringLiteral("a"));
    auto s = NewString(QStringLiteral("x"));
    EXPECT_EQ(s->AppendString(NewString(QStringLiteral("y")), QStringLiteral("+"))
                  ->PrependString(NewString(QStringLiteral("w")), QStringLiteral("-"))
                  ->AppendFormat(QStringLiteral("%d Pt."), {901}, QStringLiteral(" "))
                  ->Text(),
              QStringLiteral("w-x+y 901 Pt."));
    EXPECT_EQ(s->Append(QStringLiteral("z")), s); // the same object, for chaining
    // A null string to append changes nothing.
    EXPECT_EQ(s->AppendString(nullptr, QStringLiteral(";"))->Text(), s->Text());
    auto clone = s->Clone();
    // Copy counts from 1, so (1, 1) keeps only "w". The clone still holds the full text.
    s->Copy(1, 1);
    EXPECT_EQ(s->Text(), QStringLiteral("w"));
    EXPECT_EQ(clone->Text(), QStringLiteral("w-x+y 901 Pt.z"));
}

TEST_F(Strings, IdentifiersAccentsAndAscii)
{
    // MakeIdentifier removes accents and drops every character that is not a letter, digit or
    // underscore. A leading digit gets an "X" in front: "3 Äpfel-Öl" becomes "X3ApfelOl".
    EXPECT_EQ(NewString(QStringLiteral("3 Äpfel-Öl"))->MakeIdentifier()->Text(), QStringLiteral("X3ApfelOl"));
    EXPECT_EQ(NewString(QStringLiteral("_ok é"))->MakeIdentifier()->Text(), QStringLiteral("_oke"));
    // ToAscii spells umlauts and ß with two letters, "ü" as "ue" and "ß" as "ss".
    EXPECT_EQ(NewString(QStringLiteral("Grüße"))->ToAscii()->Text(), QStringLiteral("Gruesse"));
    // RemoveAccents maps only a fixed set of letters. Upper-case Æ becomes A, while ø and
    // lower-case æ stay as they are.
    EXPECT_EQ(NewString(QStringLiteral("Ærø Çà ñ æ"))->RemoveAccents()->Text(), QStringLiteral("Arø Ca n æ"));
    EXPECT_EQ(NewString(QStringLiteral("ÁÀÂÃÄÆÇÉÈÊËÍÌÎÏÑÓÒÔÕÖÚÙÛÜáàâãäçéèêëíìîïñóòôõöúùûü"))->RemoveAccents()->Text(),
              QStringLiteral("AAAAAACEEEEIIIINOOOOOUUUUaaaaaceeeeiiiinooooouuuu"));
    EXPECT_EQ(NewString()->MakeIdentifier()->Text(), QString());
}

TEST_F(Strings, CaseOperations)
{
    // Every letter after a non-letter, such as a hyphen, dot, slash, comma or space, is
    // capitalised and the rest are lowered.
    EXPECT_EQ(NewString(QStringLiteral("hans-peter MÜLLER"))->TitleCase()->Text(), QStringLiteral("Hans-Peter Müller"));
    EXPECT_EQ(NewString(QStringLiteral("a.b/c,d e"))->TitleCase()->Text(), QStringLiteral("A.B/C,D E"));
    EXPECT_EQ(NewString(QStringLiteral("müller"))->UpperCase()->Text(), QStringLiteral("MÜLLER"));
}

TEST_F(Strings, SwapCodePageTwiceRestoresTheText)
{
    const QString original = QStringLiteral("€ Š š Ž ž Œ œ Ÿ ¤ ¦ ¨ ´ ¸ ¼ ½ ¾ plain");
    auto s = NewString(original);
    // Each of the first eight special characters is swapped with the one at the same place in the
    // second group, € with ¤ and Š with ¦, so a second swap restores the text. Plain letters are
    // untouched.
    s->SwapCodePage();
    EXPECT_EQ(s->Text(), QStringLiteral("¤ ¦ ¨ ´ ¸ ¼ ½ ¾ € Š š Ž ž Œ œ Ÿ plain"));
    s->SwapCodePage();
    EXPECT_EQ(s->Text(), original);
}

// Alignment 0 pads on the right, 1 on the left, and 2 on both sides with the odd fill character on
// the right, e.g. "*ab**". Other values act like 0. A shorter length cuts the text, and zero or a
// negative length gives an empty text.
TEST_F(Strings, CopyPadAndReplace)
{
    const struct {
        const char *text;
        int length;
        int alignment;
        const char *expected;
    } pads[] = {
        {"ab", 6, 2, "**ab**"}, {"ab", 5, 2, "*ab**"}, {"abcd", 2, 0, "ab"}, {"ab", 4, 0, "ab**"},
        {"ab", 4, 1, "**ab"},   {"ab", 4, 7, "ab**"},  {"ab", 0, 0, ""},     {"ab", -3, 1, ""},
    };
    for (const auto &p : pads)
        EXPECT_EQ(NewString(QString::fromUtf8(p.text))->Pad(p.length, QLatin1Char('*'), p.alignment)->Text(),
                  QString::fromUtf8(p.expected))
            << p.text << " " << p.length << " " << p.alignment;

    // Positions count from 1 and 0 is taken as 1. A count past the end is clipped, e.g. (5, 10)
    // gives "ef". A start past the end, or a count of zero or less, gives an empty text.
    const struct {
        int from, count;
        const char *expected;
    } copies[] = {{2, 3, "bcd"}, {0, 2, "ab"}, {5, 10, "ef"}, {7, 1, ""}, {2, 0, ""}, {2, -1, ""}};
    for (const auto &c : copies)
        EXPECT_EQ(NewString(QStringLiteral("abcdef"))->Copy(c.from, c.count)->Text(), QString::fromUtf8(c.expected))
            << c.from << " " << c.count;

    // Matching is case-sensitive, so the lower-case x stays. An empty search text leaves the text
    // unchanged.
    EXPECT_EQ(NewString(QStringLiteral("aXbxX"))->ReplaceAll(QStringLiteral("X"), QStringLiteral("yy"))->Text(),
              QStringLiteral("ayybxyy"));
    EXPECT_EQ(NewString(QStringLiteral("ab"))->ReplaceAll(QString(), QStringLiteral("z"))->Text(), QStringLiteral("ab"));
}

TEST_F(Strings, PatternsOfMatchesWords)
{
    // A leading star means "ends with", a trailing star means "starts with", both mean "contains"
    // and none means equality. A star inside the pattern stands for no characters, so "a*c"
    // accepts "ac" but not "abc".
    const struct {
        const char *pattern, *word;
        bool matches;
    } cases[] = {
        {"*ab", "abab", false}, // the first occurrence does not end the word
        {"ab*", "abab", true},   {"a", "ab", false},    {"ab", "ab", true},   {"*", "", true},
        {"", "ab", false},       {"*b*", "abc", true},  {"*c", "abc", true},  {"b*", "abc", false},
        {"a*c", "abc", false},   {"a*c", "acx", false}, {"a*c", "ac", true},  {"**", "ab", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BSMatchesPattern(QString::fromUtf8(c.pattern), QString::fromUtf8(c.word)), c.matches)
            << c.pattern << " / " << c.word;

    // Each pattern word must match some word of the text cut at the given separators. The
    // comparison ignores case and accents, so "muller" matches "Müller". An empty pattern never
    // matches.
    auto s = NewString(QStringLiteral("Müller, Hans-Peter"));
    EXPECT_TRUE(s->MatchesWords(QStringLiteral("hans* muller"), QStringLiteral(" ,")));
    EXPECT_TRUE(s->MatchesWords(QStringLiteral("*peter"), QStringLiteral(" ,")));
    EXPECT_FALSE(s->MatchesWords(QStringLiteral("hans"), QStringLiteral(" ,")));
    EXPECT_FALSE(s->MatchesWords(QString(), QStringLiteral(" ")));
    EXPECT_TRUE(s->MatchesWords(QStringLiteral("  "), QStringLiteral(" "))); // no words: true
}

TEST_F(Strings, EMailAddresses)
{
    // A valid address needs exactly one '@', a non-empty local part, and a domain with a dot.
    // Neither part may start or end with a dot, the domain may not contain an underscore, and a
    // non-ASCII letter is refused, while a space in the local part is accepted.
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"a@b.ch", true},     {"first.last@swim-club.example.org", true},
        {"@b.ch", false},     {"a@bch", false},
        {"a.@b.ch", false},   {".a@b.ch", false},
        {"a@b.ch.", false},   {"a@.b.ch", false},
        {"a@", false},        {"a@b_c.ch", false},
        {"a b@c.ch", true},   {"\xC3\xA4@b.ch", false},
        {"", false},          {"a@b@c.ch", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewString(QString::fromUtf8(c.text))->IsEMail(), c.valid) << c.text;
}

TEST_F(Strings, NumbersAndDegrees)
{
    // Text that is not wholly a number returns the given default.
    EXPECT_EQ(NewString(QStringLiteral("42"))->AsInteger(-1), 42);
    EXPECT_EQ(NewString(QStringLiteral("4x"))->AsInteger(-1), -1);
    EXPECT_DOUBLE_EQ(NewString(QStringLiteral("1.5"))->AsFloat(-1), 1.5);
    EXPECT_DOUBLE_EQ(NewString(QStringLiteral("abc"))->AsFloat(-1), -1);
    EXPECT_TRUE(NewString()->IsEmpty());

    // AsDegrees reads an optional hemisphere letter, with S and W negating, then degrees, minutes
    // after ° and seconds after '' or ". Example: N47°22'30'' is 47 + 22/60 + 30/3600 = 47.375.
    // Empty or unreadable text gives 0.
    const struct {
        const char *text;
        double degrees;
    } cases[] = {
        {"S10°30'", -10.5},      {"N47°22'30''", 47.375}, {"E8°33'36\"", 8.56}, {"W2", -2},
        {"12.25", 12.25},        {"", 0},                 {"x°y'z", 0},        {"N°", 0},
        {"10°", 10},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(NewString(QString::fromUtf8(c.text))->AsDegrees(), c.degrees, 1e-12) << c.text;

    // Under a German locale a decimal comma is accepted in both the plain number and the minutes.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(NewString(QStringLiteral("1,5"))->AsFloat(-1), 1.5);
    EXPECT_DOUBLE_EQ(NewString(QStringLiteral("N1°30,5'"))->AsDegrees(), 1 + 30.5 / 60);
}

TEST(Tokenizer, CutsAtSeparators)
{
    // Any character of the separator set cuts the text. Without skipping, n separators give n + 1
    // tokens, though an empty text gives none. Skipping drops the empty tokens.
    const struct {
        const char *text;
        bool skipEmpty;
        QStringList tokens;
    } cases[] = {
        {"a;;b", false, {"a", "", "b"}}, {"a;;b", true, {"a", "b"}}, {"a;", false, {"a", ""}},
        {"", false, {}},                 {";", false, {"", ""}},     {";", true, {}},
        {"a,b;c", false, {"a", "b", "c"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewTokenizer(QString::fromUtf8(c.text), QStringLiteral(";,"), c.skipEmpty)->Tokens()->Items(),
                  c.tokens)
            << c.text << " " << c.skipEmpty;

    // The leading separator yields an empty first token. Indices out of range return an empty text
    // instead of failing.
    auto list = NewListTokenizer(QStringLiteral(";M;F;X"));
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(list->Token(0), QString());
    EXPECT_EQ(list->Token(1), QStringLiteral("M"));
    EXPECT_EQ(list->Token(4), QString());
    EXPECT_EQ(list->Token(-1), QString());

    // TrimTokens removes surrounding spaces, and Unquote strips matching double or single quotes.
    // A lone quote becomes an empty token.
    auto quoted = NewTokenizer(QStringLiteral(" \"a b\" ; 'c' ;d;\""), QStringLiteral(";"));
    EXPECT_EQ(quoted->TrimTokens()->Unquote()->Tokens()->Items(), (QStringList{"a b", "c", "d", ""}));
}

// FloatToText writes the shortest text that reads back to the same value. It always uses a point
// and writes the exponent with "E" and no plus sign. Fifteen integer digits stay plain while
// sixteen switch to exponent form, and 1E-6 uses an exponent where 0.00001 does not.
TEST_F(Strings, FloatTextForms)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},           {1.5, "1.5"},       {-0.25, "-0.25"},     {100, "100"},
        {0.1, "0.1"},       {1e20, "1E20"},     {1e-6, "1E-6"},       {0.00001, "0.00001"},
        {123456789012345.0, "123456789012345"}, {1234567890123456.0, "1.234567890123456E15"},
        {2.5e-7, "2.5E-7"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FloatToText(c.value), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(TextToFloat(FloatToText(c.value)), c.value) << c.text; // nothing lost
    }
    EXPECT_EQ(FloatToText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(FloatToText(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));

    // TextToFloat takes a comma or a point. Invalid text throws EBSConvertError, while the Def
    // variant returns its default, also for an empty text.
    EXPECT_DOUBLE_EQ(TextToFloat(QStringLiteral("1,5")), 1.5);
    EXPECT_THROW(TextToFloat(QStringLiteral("x")), EBSConvertError);
    EXPECT_DOUBLE_EQ(TextToFloatDef(QStringLiteral("x"), 7), 7);
    EXPECT_DOUBLE_EQ(TextToFloatDef(QString(), 7), 7);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToText(1.5), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(TextToFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(TextToFloat(QStringLiteral("1,5")), 1.5);
}

// The form is 17 digits, yyyyMMddhhmmsszzz, with the year padded to four digits, so year 812 gives
// "0812". Reading needs exactly 17 digits that form a real date and time: February 30, month 13,
// hour 24, a letter or a minus sign all throw.
TEST(TextForms, DateTimes)
{
    const QDateTime t(QDate(2005, 2, 3), QTime(14, 25, 1, 123));
    EXPECT_EQ(DateTimeToText(t), QStringLiteral("20050203142501123"));
    EXPECT_EQ(TextToDateTime(QStringLiteral("20050203142501123")), t);
    EXPECT_EQ(DateTimeToText(QDateTime(QDate(812, 1, 1), QTime(0, 0))), QStringLiteral("08120101000000000"));
    try {
        TextToDateTime(QStringLiteral("2005020314250112"));
        ADD_FAILURE() << "16 characters accepted";
    } catch (const EBSConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid BSDateTimeString"));
    }
    for (const char *bad : {"20050230142501123", "2005020314250112x", "20051303142501123", "20050203246001123",
                            "-0050203142501123"})
        EXPECT_THROW(TextToDateTime(QString::fromUtf8(bad)), EBSConvertError) << bad;
    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    EXPECT_EQ(TextToDateTimeDef(QStringLiteral("nonsense"), fallback), fallback);
    EXPECT_EQ(TextToDateTimeDef(QStringLiteral("20050203142501123"), fallback), t);
}

TEST(TextForms, BooleanWords)
{
    // Letters and words are matched without regard to case and after trimming, and any non-zero
    // integer such as -1 or 2 counts as true.
    for (const char *yes : {"T", "j", "Y", "1", "-1", "true", "JA", "2", " 1 "})
        EXPECT_TRUE(BSStrToBoolDef(QString::fromUtf8(yes), false)) << yes;
    for (const char *no : {"F", "n", "0", "FALSE", "nein"})
        EXPECT_FALSE(BSStrToBoolDef(QString::fromUtf8(no), true)) << no;
    // An unknown word clears ok, and the Def variant then returns its default.
    for (const char *other : {"yes", "", "wahr", "1.0"}) {
        bool ok = true;
        BSStrToBool(QString::fromUtf8(other), &ok);
        EXPECT_FALSE(ok) << other;
        EXPECT_TRUE(BSStrToBoolDef(QString::fromUtf8(other), true)) << other;
    }
    EXPECT_EQ(BSBoolToStr(true), QStringLiteral("True"));
    EXPECT_EQ(BSBoolToStr(false), QStringLiteral("False"));
}

} // namespace

// Bytes a code page leaves without a character: a control byte stands for itself, any other is unknown.
TEST(CodePages, BytesWithoutACharacter)
{
    struct Case {
        TBSCodePage page;
        QByteArray bytes;
        QString text;
    };
    // Windows-1252 leaves 0x81 without a character; it is a control byte and becomes U+0081, while
    // 0x80 is the euro sign. In Windows-1253 0xAA has no character and is not a control byte, so
    // it becomes U+FFFD.
    const Case cases[] = {
        {TBSCodePage::Windows1250, "\x81\xa5", QStringLiteral("\u0081\u0104")},
        {TBSCodePage::Windows1251, "\x98\xc0", QStringLiteral("\u0098\u0410")},
        {TBSCodePage::Windows1253, "\xaa\xc1", QStringLiteral("\uFFFD\u0391")},
        {TBSCodePage::Windows1254, "\x8e\xdd", QStringLiteral("\u008E\u0130")},
        {TBSCodePage::Windows1252, "\x81\x80", QStringLiteral("\u0081\u20AC")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BSDecodeCodePage(c.bytes, c.page), c.text) << int(c.page);
    // Valid UTF-8 stays UTF-8 whatever the legacy code page.
    EXPECT_EQ(BSDecodeText("\xc3\xa4", TBSCodePage::Windows1251), QStringLiteral("\u00E4"));
}

// A text for the terminal shows the control characters it brings instead of passing them on; line ends,
// tabs and letters of any script stay as they are.
TEST(VisibleText, ControlCharactersAreShownNotObeyed)
{
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("unknown event '100m Freistil'"), QStringLiteral("unknown event '100m Freistil'")},
        {QStringLiteral(u"Zürich\tΑθήνα\n"), QStringLiteral(u"Zürich\tΑθήνα\n")},
        {QStringLiteral("'\x1b[2J\x1b]0;title\x07'"), QStringLiteral(R"('\x1B[2J\x1B]0;title\x07')")},
        {QStringLiteral("done\rmirevo: fine"), QStringLiteral(R"(done\x0Dmirevo: fine)")},
        {QStringLiteral(u"\u007f\u009b31m"), QStringLiteral(R"(\x7F\x9B31m)")},
        {QStringLiteral(u"a\u202Etxt.exe\u2066"), QStringLiteral(R"(a\u202Etxt.exe\u2066)")},
        {QStringLiteral("nul\0byte"), QStringLiteral(R"(nul\x00byte)")},
    };
    // The failure message prints the expected shown form, so the test output stays free of raw
    // control characters.
    for (const auto &c : cases)
        EXPECT_EQ(BSVisibleText(c.text), c.shown) << c.shown.toStdString();
    // A text that must stay one line shows its line ends and tabs too.
    EXPECT_EQ(BSVisibleLine(QStringLiteral("club\n.txt\tx\x1b")), QStringLiteral(R"(club\x0A.txt\x09x\x1B)"));
}
