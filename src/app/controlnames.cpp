/*
 * Names the form's focusable controls for screen readers in two passes: each label's buddy takes
 * the label's caption, then each focusable button still unnamed takes its own caption, both
 * cleaned by spoken().
 */
#include "app/controlnames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString spoken(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    // Only the first matching ending is chopped: "Save as..." becomes "Save as", "Name:" becomes
    // "Name", and the last trim drops a space left before the mark.
    for (const QString &end : {QStringLiteral(":"), QStringLiteral("…"), QStringLiteral("...")})
        if (text.endsWith(end))
            text.chop(end.size());
    return text.trimmed();
}

} // namespace

void NameControlsForScreenReaders(QWidget *form)
{
    if (!form)
        return;
    for (QLabel *label : form->findChildren<QLabel *>())
        if (QWidget *buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(spoken(label->text()));
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->accessibleName().isEmpty())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            widget->setAccessibleName(spoken(button->text()));
    }
}
