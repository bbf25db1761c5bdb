#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QTabWidget>
#include <QWidget>

// Walks a window as a screen reader sees it: the tree of accessible interfaces under the window.
struct TAccessibleControl {
    QString path; // object names from the window down, for messages
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
};

inline void CollectAccessible(QAccessibleInterface *iface, const QString &path, QList<TAccessibleControl> &out)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    // What is not on the screen (a closed popup list, a hidden page) is not read.
    if (state.invisible)
        return;
    const QString objectName = iface->object() ? iface->object()->objectName() : QString();
    const QString here = path + QLatin1Char('/') + (objectName.isEmpty() ? QString::number(int(iface->role()), 16) : objectName);
    out.append({here, iface->role(), iface->text(QAccessible::Name), state});
    for (int i = 0; i < iface->childCount(); ++i)
        CollectAccessible(iface->child(i), here, out);
}

inline QList<TAccessibleControl> AccessibleControls(QWidget *window)
{
    QList<TAccessibleControl> controls;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), QString(), controls);
    return controls;
}

// The paths of the focusable controls (enabled or not) that have no name, on every page of the window's
// page controls (each page is shown in turn, then the first one again).
inline QStringList UnnamedFocusableControls(QWidget *window)
{
    QStringList unnamed;
    const auto collect = [&unnamed, window] {
        for (const TAccessibleControl &control : AccessibleControls(window)) {
            if (control.state.focusable && control.name.trimmed().isEmpty() && !unnamed.contains(control.path))
                unnamed << control.path;
        }
    };
    collect();
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            collect();
        }
        pages->setCurrentIndex(shown);
    }
    return unnamed;
}
