// Keeping a document's page setup in the settings file, section "Printer":
//   "DF" + Name + "Margin"  ten integers separated by ";": the four margins (left, right, top, bottom),
//                           ColCount, ColDist, Landscape (0/1), HeadOnColumn (0/1), AddressLeft, AddressTop
//   "DF" + Name + "Fonts"   FixFont, VarFont, HtmlTemplate, HTMLWidth, FootFontPercent separated by ","
//   "DF" + Name + x + "Foot" + k  line k of a list: x = "l" FootLeft, "z" FootCenter, "r" FootRight,
//                           "i" Images
#include "report/document.h"

#include "base/converterror.h"
#include "settings/trvinifile.h"

#include <array>
#include <utility>

namespace {

const QString PrinterSection = QStringLiteral("Printer");

QString listKey(const QString &name, QChar list, int line)
{
    return DocumentKey(name, QString(list) + QStringLiteral("Foot") + QString::number(line));
}

std::array<std::pair<QChar, QStringList *>, 4> storedLists(TTrvDocument &doc)
{
    return {{{QLatin1Char('l'), &doc.FootLeft},
             {QLatin1Char('z'), &doc.FootCenter},
             {QLatin1Char('r'), &doc.FootRight},
             {QLatin1Char('i'), &doc.Images}}};
}

} // namespace

void TTrvDocument::LoadSettings()
{
    LoadSettings(SettingsFile());
}

void TTrvDocument::LoadSettings(const TTrvIniFile &ini)
{
    const QString marginKey = DocumentKey(Name, QStringLiteral("Margin"));
    if (Name.isEmpty() || !ini.ValueExists(PrinterSection, marginKey)) {
        SetDefaults(0);
        return;
    }
    const QStringList margins = ini.ReadString(PrinterSection, marginKey, QString()).split(QLatin1Char(';'));
    auto item = [&margins](int i) { return i < margins.size() ? BSStrToIntDef(margins.at(i), 0) : 0; };
    MarginLeft = item(0);
    MarginRight = item(1);
    MarginTop = item(2);
    MarginBottom = item(3);
    ColCount = item(4);
    ColDist = item(5);
    Landscape = item(6) != 0;
    HeadOnColumn = item(7) != 0;
    AddressLeft = item(8);
    AddressTop = item(9);

    const QString fontsKey = DocumentKey(Name, QStringLiteral("Fonts"));
    FixFont = QStringLiteral("Courier New");
    VarFont = QStringLiteral("Arial");
    HtmlTemplate.clear();
    HTMLWidth = -1;
    FootFontPercent = 100;
    if (ini.ValueExists(PrinterSection, fontsKey)) {
        QStringList fonts = ini.ReadString(PrinterSection, fontsKey, QString()).split(QLatin1Char(','));
        // A template path may hold ",": the items between the two fonts and the last two numbers are the
        // path.
        if (fonts.size() > 5) {
            const QString path = fonts.mid(2, fonts.size() - 4).join(QLatin1Char(','));
            fonts = QStringList{fonts.at(0), fonts.at(1), path, fonts.at(fonts.size() - 2), fonts.last()};
        }
        auto text = [&fonts](int i) { return i < fonts.size() ? fonts.at(i) : QString(); };
        if (!text(0).isEmpty())
            FixFont = text(0);
        if (!text(1).isEmpty())
            VarFont = text(1);
        HtmlTemplate = text(2);
        HTMLWidth = BSStrToIntDef(text(3), -1);
        FootFontPercent = BSStrToIntDef(text(4), 100);
    }

    for (const auto &[letter, lines] : storedLists(*this)) {
        lines->clear();
        for (int k = 0;; ++k) {
            const QString key = listKey(Name, letter, k);
            if (!ini.ValueExists(PrinterSection, key))
                break;
            lines->append(ini.ReadString(PrinterSection, key, QString()));
        }
    }
}

bool TTrvDocument::SaveSettings()
{
    return SaveSettings(SettingsFile());
}

bool TTrvDocument::SaveSettings(TTrvIniFile &ini)
{
    ini.BeginUpdate();
    const QList<qint32> margins{MarginLeft, MarginRight, MarginTop, MarginBottom, ColCount, ColDist,
                                Landscape ? 1 : 0, HeadOnColumn ? 1 : 0, AddressLeft, AddressTop};
    QStringList marginTexts;
    for (qint32 value : margins)
        marginTexts << QString::number(value);
    ini.WriteString(PrinterSection, DocumentKey(Name, QStringLiteral("Margin")), marginTexts.join(QLatin1Char(';')));
    const QStringList fonts{FixFont, VarFont, HtmlTemplate, QString::number(HTMLWidth),
                            QString::number(FootFontPercent)};
    ini.WriteString(PrinterSection, DocumentKey(Name, QStringLiteral("Fonts")), fonts.join(QLatin1Char(',')));

    for (const auto &[letter, lines] : storedLists(*this)) {
        *lines = WithoutEmptyTail(*lines);
        for (int k = 0; k < lines->size(); ++k)
            ini.WriteString(PrinterSection, listKey(Name, letter, k), lines->at(k));
        // Lines left over from a longer list read back as empty lines, which count for nothing.
        for (int k = int(lines->size());; ++k) {
            const QString key = listKey(Name, letter, k);
            if (!ini.ValueExists(PrinterSection, key))
                break;
            ini.WriteString(PrinterSection, key, QString());
        }
    }
    return ini.EndUpdate();
}
