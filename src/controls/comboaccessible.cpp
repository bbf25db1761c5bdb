/*
 * A screen-reader interface for the library's combo boxes. Install registers a factory once; the
 * factory answers for TTrvComboBox objects and returns null for any other, so Qt keeps its own
 * interface for those. Everything is read live from the box: the value comes from the edit part
 * when editable, else from the current text. The popup view is child 0 and, when the box is
 * editable, the edit part is child 1.
 */
#include "controls/comboaccessible.h"

#include "controls/combobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

TComboBoxAccessible::TComboBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QComboBox *TComboBoxAccessible::box() const
{
    return static_cast<QComboBox *>(widget());
}

QString TComboBoxAccessible::value() const
{
    return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
}

QString TComboBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        // With no accessible name set, the shown entry stands in as the name.
        return name.isEmpty() ? value() : name;
    }
    case QAccessible::Value:
        return value();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // The box counts as expanded exactly while its popup view is visible.
    s.expanded = box()->view() && box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
}

int TComboBoxAccessible::childCount() const
{
    return box()->isEditable() && box()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *TComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *TComboBoxAccessible::focusChild() const
{
    // An editable combo box is the focus proxy of its edit part, which itself never has the focus.
    return box()->isEditable() ? child(1) : nullptr;
}

QStringList TComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void TComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    // Both actions toggle the popup: an open popup is closed, a closed one is opened.
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

QStringList TComboBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

namespace {

QAccessibleInterface *comboInterface(const QString &, QObject *object)
{
    auto *box = qobject_cast<TTrvComboBox *>(object);
    return box ? new TComboBoxAccessible(box) : nullptr;
}

} // namespace

void TComboBoxAccessible::Install()
{
    // The static initialiser installs the factory only once per process, so every combo box
    // constructor may call Install.
    static const bool installed = [] {
        QAccessible::installFactory(comboInterface);
        return true;
    }();
    (void)installed;
}
