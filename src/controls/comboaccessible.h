#pragma once

#include <QAccessibleWidget>

class QComboBox;

// How a screen reader sees the library's combo boxes: its name is the accessible name the form gave it
// ("Point table", "Printer") and its value the entry shown, so that the reader says what is chosen where.
// (Qt's own interface on Linux names a combo box after its shown entry and leaves the name to a label next
// to it, which these forms do not have.) The popup list and, when editable, the edit part are its children,
// as with Qt's interface; "Press" and "ShowMenu" open and close the popup.
class TComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit TComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes queryAccessibleInterface answer with this interface for the library's combo boxes (once).
    static void Install();

private:
    QComboBox *box() const;
    QString value() const;
};
