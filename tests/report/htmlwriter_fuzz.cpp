// Drives the HTML writer with arbitrary sequences of layouts, cells, line breaks, rules and font steps,
// finishes the page and checks that its markup is balanced: every table, row, cell and style mark that
// is opened is closed, whatever the texts hold. Aborts on a broken rule.
#include "report/htmlfile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Up to maxLength bytes drawn from the alphabet.
    QString text(const char *alphabet, size_t alphabetSize, int maxLength)
    {
        QString result;
        for (int n = byte() % (maxLength + 1); n > 0 && !atEnd(); --n)
            result += QChar::fromLatin1(alphabet[byte() % alphabetSize]);
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

const char LayoutLetters[] = "CRDLcx0123456789;;;-";
const char TextLetters[] = "ab <>&;\"'\xe4\xfc\xe9 \t@";

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const int tableWidth = int(in.byte()) * 4 - 2;
    THtmlFile html(tableWidth, QStringLiteral("/nonexistent/mirevo-fuzz.htt"), 10);
    html.SetAuthor(QStringLiteral("fuzz"));
    while (!in.atEnd()) {
        switch (in.byte() % 8) {
        case 0:
            html.SetLayout(in.text(LayoutLetters, sizeof LayoutLetters - 1, 40));
            break;
        case 1: {
            const int index = int(in.byte()) - 1;
            const QString text = in.text(TextLetters, sizeof TextLetters - 1, 12);
            html.AddCell(index, text, TTextStyle(in.byte()));
            break;
        }
        case 2:
            html.LineBreak();
            break;
        case 3:
            html.Rule();
            break;
        case 4:
            html.FlushRow();
            break;
        case 5:
            html.CloseTable();
            break;
        case 6:
            html.SetFontStep(in.byte() % 20);
            break;
        case 7:
            html.SetTitle(in.text(TextLetters, sizeof TextLetters - 1, 12));
            break;
        }
    }
    html.Finish();

    const QString page = html.Text();
    const auto count = [&page](const char *what) { return page.count(QLatin1String(what)); };
    require(count("<table ") == count("</table>"));
    require(count("<tr") == count("</tr>"));
    require(count("<td") == count("</td>"));
    require(count("<em ") == count("</em>"));
    require(count("<a name=_top></a>") == 1);
    require(!html.TableOpen());
    return 0;
}
