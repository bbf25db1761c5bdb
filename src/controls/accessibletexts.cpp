/*
 * Gives a form's controls accessible names, descriptions and item lists for screen readers.
 * AssignAccessibleTextsFrom first collects the catalogue entries of the form's names sections and
 * a map from each label's buddy to the label's caption. It then walks the form's child widgets
 * three times: names and descriptions, then item lists into a dynamic property, then the edit
 * parts of combo boxes. assign leaves a marker property beside each text it sets, so that a later
 * call can tell its own earlier text from one the program set. AssignAccessibleTexts runs the same
 * routine on the process-wide catalogue.
 */
#include "controls/accessibletexts.h"

#include "controls/formsection.h"
#include "i18n/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

// What this unit set last, so that a later assignment knows the text is its own.
constexpr const char *AssignedNameProperty = "AssignedAccessibleName";
constexpr const char *AssignedDescriptionProperty = "AssignedAccessibleDescription";

const QString NamesSectionPrefix = QStringLiteral("Names.");

// One control's catalogue entry: the entry's first line, trimmed, as the name, and its remaining
// lines, untrimmed and with any empty lines between them, as item names.
struct TCatalogueEntry {
    QString name;
    QStringList items;
};

// The names sections' entries for the form, by object name in lower case; derived classes win.
QHash<QString, TCatalogueEntry> catalogueEntries(QWidget *form, const QStringList &lines,
                                                  const TFormSectionFinder &findSection)
{
    QHash<QString, TCatalogueEntry> entries;
    for (const QString &className : FormSectionNames(form)) {
        int start = 0;
        int count = 0;
        // A class adds entries only when the finder reports its section with a start above 0 and
        // at least one line; otherwise it is skipped.
        if (!findSection(NamesSectionPrefix + className, start, count) || start <= 0 || count <= 0)
            continue;
        const TFormSection section = ParseFormSection(lines, start, count);
        for (const TFormSectionEntry &entry : section.entries) {
            QStringList texts = EntryLines(lines, entry.first, entry.count);
            // Empty lines at the end of an entry stand between sections.
            while (!texts.isEmpty() && texts.last().trimmed().isEmpty())
                texts.removeLast();
            if (texts.isEmpty())
                continue;
            // For example, the entry lines "Points", "Nr", "X", "" lose the trailing empty line,
            // then give the name "Points" and the items "Nr" and "X".
            const QString name = texts.takeFirst().trimmed();
            // Keys are lower-cased, so object names match regardless of case. A second entry with
            // the same key, in this section or a later one, replaces the first.
            entries.insert(entry.name.toLower(), {name, texts});
        }
    }
    return entries;
}

// Sets a text unless the program has set another one itself. Nothing is taken away: a control that moved
// into another form keeps what its own form gave it.
void assign(QWidget *widget, const char *marker, const QString &current, const QString &value,
            void (QWidget::*set)(const QString &))
{
    if (value.isEmpty())
        return;
    const QVariant given = widget->property(marker);
    // The current text counts as this unit's own only when it equals the marker left by an earlier
    // call. A text the program set, or one it changed after that call, fails the test and stays.
    const bool ours = given.isValid() && given.toString() == current;
    if (!current.isEmpty() && !ours)
        return;
    // The setter runs only on a real change, but the marker is refreshed either way so that it
    // names the text now in place.
    if (current != value)
        (widget->*set)(value);
    widget->setProperty(marker, value);
}

QString hintOf(const QWidget *widget)
{
    return widget->toolTip().isEmpty() ? widget->statusTip() : widget->toolTip();
}

QString nameOf(QWidget *widget, const QHash<QWidget *, QString> &labelNames,
               const QHash<QString, TCatalogueEntry> &entries)
{
    // A buddy label with an empty caption does not count, so the lookup falls through to the
    // catalogue.
    if (const auto label = labelNames.constFind(widget); label != labelNames.constEnd() && !label->isEmpty())
        return *label;
    if (const auto entry = entries.constFind(widget->objectName().toLower()); entry != entries.constEnd())
        return entry->name;
    // Only a button with no caption of its own takes its hint. The hint goes through
    // AccessibleNameOfCaption, so its "&" marks and a closing ":" are dropped.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && button->text().isEmpty())
        return AccessibleNameOfCaption(hintOf(widget));
    return {};
}

} // namespace

QString AccessibleNameOfCaption(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    // Worked example: "&&Save &as:" becomes "&Save as:" in the loop, and then "&Save as" after the
    // chop.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" followed by any character is dropped and that character is kept as it is, so "&&"
        // gives one "&". A lone "&" at the very end is dropped.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == u'&')
            continue;
        name += caption.at(i);
    }
    // The text is trimmed before and after the chop, so "Name :" ends up as "Name".
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void AssignAccessibleTextsFrom(QWidget *form, const QStringList &lines, const TFormSectionFinder &findSection)
{
    if (!form)
        return;
    // Without a finder there are no catalogue entries, but labels and button hints still name the
    // controls.
    const QHash<QString, TCatalogueEntry> entries =
        findSection ? catalogueEntries(form, lines, findSection) : QHash<QString, TCatalogueEntry>();
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    QHash<QWidget *, QString> labelNames;
    // Label names are gathered in a separate first pass, so a label names its buddy wherever the
    // two stand in the order of findChildren.
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            labelNames.insert(label->buddy(), AccessibleNameOfCaption(label->text()));
    }
    for (QWidget *widget : widgets) {
        const QString name = nameOf(widget, labelNames, entries);
        assign(widget, AssignedNameProperty, widget->accessibleName(), name, &QWidget::setAccessibleName);
        const QString hint = hintOf(widget);
        // The name is read back after assign, so the hint is compared with the name actually in
        // place, including one the program set. A hint equal to that name gives an empty value,
        // which assign ignores, so an existing description stays.
        const QString effectiveName = widget->accessibleName();
        assign(widget, AssignedDescriptionProperty, widget->accessibleDescription(),
               hint == effectiveName ? QString() : hint, &QWidget::setAccessibleDescription);
        // Items are written whenever the entry has some, without a marker. A control with no
        // entry, or with an entry without items, keeps whatever property it had.
        if (const auto entry = entries.constFind(widget->objectName().toLower());
            entry != entries.constEnd() && !entry->items.isEmpty())
            widget->setProperty(AccessibleItemsProperty, entry->items);
    }
    // The edit part of an editable combo box is read as the box itself.
    for (QWidget *widget : widgets) {
        // This pass runs only after every name is assigned, so the edit part gets the box's final
        // name. The edit part's own marker lets a later call replace that name too.
        if (auto *box = qobject_cast<QComboBox *>(widget); box && box->lineEdit())
            assign(box->lineEdit(), AssignedNameProperty, box->lineEdit()->accessibleName(), box->accessibleName(),
                   &QWidget::setAccessibleName);
    }
}

void AssignAccessibleTexts(QWidget *form)
{
    const TLanguage &language = Language();
    AssignAccessibleTextsFrom(form, language.Lines(), [&language](const QString &section, int &start, int &count) {
        return language.FindSection(section, &start, &count);
    });
}
