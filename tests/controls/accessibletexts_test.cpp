// Accessible names and descriptions of a form's controls: from buddy labels, from the catalogue's names
// sections, from the hints; kept when the program set them, replaced when the form is translated again.
#include "controls/accessibletexts.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "qstringprint.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

// A form as the designer makes it: a label with its field, fields and a list without labels, buttons.
class TNamesBaseForm : public QWidget
{
    Q_OBJECT

public:
    TNamesBaseForm()
    {
        time = make<TTrvEdit>(QStringLiteral("ETime"));
        history = make<QListWidget>(QStringLiteral("LBPoints"));
    }

    template<class W>
    W *make(const QString &objectName)
    {
        auto *w = new W(this);
        w->setObjectName(objectName);
        return w;
    }

    TTrvEdit *time;
    QListWidget *history;
};

class TNamesForm : public TNamesBaseForm
{
    Q_OBJECT

public:
    TNamesForm()
    {
        ageLabel = make<QLabel>(QStringLiteral("Label1"));
        ageLabel->setText(QStringLiteral("&Alter:"));
        age = make<TTrvEdit>(QStringLiteral("EAge"));
        ageLabel->setBuddy(age);
        points = make<TTrvEdit>(QStringLiteral("EPoints"));
        points->setToolTip(QStringLiteral("Punkte bis 1100"));
        tables = make<TTrvComboBox>(QStringLiteral("CBPointTables"));
        tables->SetItems({QStringLiteral("FINA 2004"), QStringLiteral("DSV 2001")});
        tables->SetSelectedIndex(0);
        printers = make<TTrvComboBox>(QStringLiteral("CBPrinters"));
        printers->SetStyle(TTrvComboBox::csDropDown);
        zoom = make<QToolButton>(QStringLiteral("btnZoomIn"));
        zoom->setToolTip(QStringLiteral("Vergrößern"));
        print = make<QPushButton>(QStringLiteral("btnPrint"));
        print->setText(QStringLiteral("&Drucken"));
        print->setToolTip(QStringLiteral("Druck starten"));
        own = make<TTrvEdit>(QStringLiteral("EOwn"));
        own->setAccessibleName(QStringLiteral("Set by the program"));
        own->setToolTip(QStringLiteral("Hinweis"));
        own->setAccessibleDescription(QStringLiteral("Described by the program"));
    }

    QLabel *ageLabel;
    TTrvEdit *age;
    TTrvEdit *points;
    TTrvComboBox *tables;
    TTrvComboBox *printers;
    QToolButton *zoom;
    QPushButton *print;
    TTrvEdit *own;
};

namespace {

QStringList toLines(std::initializer_list<const char *> texts)
{
    QStringList lines;
    for (const char *text : texts)
        lines << QString::fromUtf8(text);
    return lines;
}

// English names: the base form's section names the time field and the history with its columns, the
// form's own section overrides the time field's name and names the points field, the table list, and a
// field that has a label (the label wins).
const QStringList english = toLines({
    "[G]", "1=General",
    "[Names.TNamesBaseForm]", ".", ".@ETime", "Time (base)", ".@LBPoints", "Calculation history", "Table", "Event",
    "Points", "", "",
    "[Names.tnamesform]", ".", ".@ETIME", "Time", ".@EPoints", "Points", ".@CBPointTables", "Point table", ".@EAge",
    "Age from the catalogue", ".@CBPrinters", "Printer", ".@Missing", "nothing",
    "[TNamesForm]", "Punkte",
});

const QStringList german = toLines({
    "[G]", "1=Allgemein",
    "[Names.TNamesBaseForm]", ".", ".@ETime", "Zeit (Basis)", ".@LBPoints", "Rechenverlauf", "Tabelle", "Strecke",
    "Punkte",
    "[Names.TNamesForm]", ".", ".@ETime", "Zeit", ".@EPoints", "Punkte", ".@CBPointTables", "Punktetabelle",
});

// Finds sections as the catalogue's index does: start is the index of the first line after the header,
// count the lines up to the next header; names compared without regard to case.
TFormSectionFinder finderFor(const QStringList &lines)
{
    return [lines](const QString &section, int &start, int &count) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).compare(QLatin1Char('[') + section + QLatin1Char(']'), Qt::CaseInsensitive) != 0)
                continue;
            start = i + 1;
            int end = start;
            while (end < lines.size() && !lines.at(end).startsWith(u'['))
                ++end;
            count = end - start;
            return true;
        }
        return false;
    };
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString descriptionOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

TEST(AccessibleTexts, NamesFromLabelsCatalogueAndHints)
{
    TNamesForm form;
    AssignAccessibleTextsFrom(&form, english, finderFor(english));

    const struct {
        QWidget *widget;
        const char *name;
        const char *description;
    } cases[] = {
        {form.age, "Alter", ""},                     // the label wins over the catalogue
        {form.time, "Time", ""},                     // the form's own section overrides the base form's
        {form.history, "Calculation history", ""},   // the base form's section alone
        {form.points, "Points", "Punkte bis 1100"},  // catalogue name, hint as description
        {form.tables, "Point table", ""},            // a combo box is named, not called after its entry
        {form.printers, "Printer", ""},              // also when it is empty
        {form.printers->lineEdit(), "Printer", ""},  // and its edit part with it
        {form.zoom, "Vergrößern", "Vergrößern"},     // a button without caption is named by its hint
        {form.print, "Drucken", "Druck starten"},    // a captioned button keeps its caption as name
        {form.own, "Set by the program", "Described by the program"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(nameOf(c.widget), QString::fromUtf8(c.name));
        EXPECT_EQ(descriptionOf(c.widget), QString::fromUtf8(c.description));
    }
    // A combo box's entry is its value.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.tables)->text(QAccessible::Value), QStringLiteral("FINA 2004"));
    // Lines after the name are the control's item names; empty lines before the next section are not.
    EXPECT_EQ(form.history->property(AccessibleItemsProperty).toStringList(),
              QStringList({QStringLiteral("Table"), QStringLiteral("Event"), QStringLiteral("Points")}));
}

TEST(AccessibleTexts, TranslatedAgainTheNamesFollowExceptTheProgramsOwn)
{
    TNamesForm form;
    AssignAccessibleTextsFrom(&form, english, finderFor(english));
    form.ageLabel->setText(QStringLiteral("&Age:"));
    form.points->setToolTip(QStringLiteral("Points up to 1100"));
    AssignAccessibleTextsFrom(&form, german, finderFor(german));

    EXPECT_EQ(nameOf(form.time), QStringLiteral("Zeit"));
    EXPECT_EQ(nameOf(form.history), QStringLiteral("Rechenverlauf"));
    EXPECT_EQ(nameOf(form.tables), QStringLiteral("Punktetabelle"));
    EXPECT_EQ(nameOf(form.age), QStringLiteral("Age"));
    EXPECT_EQ(descriptionOf(form.points), QStringLiteral("Points up to 1100"));
    EXPECT_EQ(nameOf(form.own), QStringLiteral("Set by the program"));
    EXPECT_EQ(descriptionOf(form.own), QStringLiteral("Described by the program"));

    // A name the program gives later is not taken back by the next translation.
    form.time->setAccessibleName(QStringLiteral("Swim time"));
    AssignAccessibleTextsFrom(&form, english, finderFor(english));
    EXPECT_EQ(nameOf(form.time), QStringLiteral("Swim time"));
    EXPECT_EQ(nameOf(form.points), QStringLiteral("Points"));
}

TEST(AccessibleTexts, CaptionsAsNames)
{
    const struct {
        const char *caption;
        const char *name;
    } cases[] = {
        {"&Age:", "Age"},          {"Enter &time:", "Enter time"}, {"Copies: ", "Copies"},
        {"Fish && &Chips", "Fish & Chips"}, {"Print&", "Print"},  {"Time", "Time"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccessibleNameOfCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
}

} // namespace

#include "accessibletexts_test.moc"
