#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

// Walks a window as a keyboard user does: Tab from the control with the focus until the focus comes back.

// The controls Tab visits from the focus on, in order, until it comes back (at most limit presses).
inline QList<QWidget *> TabChain(int limit = 200)
{
    QList<QWidget *> chain;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return chain;
    chain << start;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        chain << now;
    }
    return chain;
}

// A control a keyboard user must reach with Tab: shown, enabled and a tab stop of its own (not standing in
// for another, as the edit part of a combo box or the pages of a tab widget do).
inline bool IsTabStop(QWidget *widget, QWidget *window)
{
    return widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
           && !widget->focusProxy() && widget->window() == window;
}

// The radio buttons of one exclusive set: Tab enters the set at its chosen button only.
inline bool ReachedThroughItsSet(QWidget *widget, const QSet<QWidget *> &reached)
{
    auto *radio = qobject_cast<QRadioButton *>(widget);
    if (!radio || !radio->autoExclusive() || radio->isChecked())
        return false;
    for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != radio && other->autoExclusive() && reached.contains(other))
            return true;
    }
    return false;
}

// Runs act once with each page of the window's tab widgets shown (and once as the window is).
inline void ForEveryPage(QWidget *window, const std::function<void()> &act)
{
    act();
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == shown)
                continue;
            pages->setCurrentIndex(i);
            act();
        }
        pages->setCurrentIndex(shown);
    }
}

// The object names of the tab stops of the window (on every page) that Tab does not reach.
inline QStringList UnreachedByTab(QWidget *window)
{
    QStringList unreached;
    ForEveryPage(window, [&] {
        QWidget *first = window->nextInFocusChain();
        while (first != window && !IsTabStop(first, window))
            first = first->nextInFocusChain();
        if (first == window)
            return;
        first->setFocus(Qt::TabFocusReason);
        QSet<QWidget *> reached;
        for (QWidget *w : TabChain())
            reached.insert(w);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (IsTabStop(w, window) && !reached.contains(w) && !ReachedThroughItsSet(w, reached)
                && !unreached.contains(w->objectName()))
                unreached << w->objectName();
        }
    });
    return unreached;
}

// The accelerator letter of a caption ("&Print" gives P), or a null character.
inline QChar AcceleratorOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// Accelerator letters used twice among what the window shows at once (each page of its tab widgets in
// turn, with the page tabs and the menu bar), as "X: first, second".
inline QStringList RepeatedAccelerators(QWidget *window)
{
    QStringList repeated;
    ForEveryPage(window, [&] {
        QHash<QChar, QString> owner;
        const auto use = [&](const QString &caption, const QString &who) {
            const QChar key = AcceleratorOf(caption);
            if (key.isNull())
                return;
            if (owner.contains(key)) {
                const QString problem = QString(key) + QStringLiteral(": ") + owner.value(key) + QStringLiteral(", ") + who;
                if (!repeated.contains(problem))
                    repeated << problem;
                return;
            }
            owner.insert(key, who);
        };
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                use(button->text(), w->objectName());
            else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
                use(label->text(), w->objectName());
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                use(group->title(), w->objectName());
            else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    use(tabs->tabText(i), w->objectName() + QStringLiteral(" tab ") + QString::number(i));
            } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                for (QAction *menu : bar->actions())
                    use(menu->text(), QStringLiteral("menu ") + menu->text());
            }
        }
    });
    return repeated;
}
