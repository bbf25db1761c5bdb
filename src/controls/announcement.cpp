/*
 * Makes a screen reader speak a text while the focus stays put, by two routes at once.
 * AnnounceToScreenReader writes the text into the focused control's accessible description, then
 * hands it to its window's notification interface and raises ObjectShow on it. announcementOf
 * makes one TAnnouncementAccessible per window on first use, registers it with QAccessible and
 * keeps its id in a static map. The window's destroyed signal removes the map entry and deletes
 * the interface.
 */
#include "controls/announcement.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A window's notification: no widget, no place on the screen, only its text. Registered with QAccessible,
// which hands it to the readers by its id; freed with its window.
class TAnnouncementAccessible : public QAccessibleInterface
{
public:
    explicit TAnnouncementAccessible(QWidget *window) : m_window(window) {}

    void setText(const QString &text) { m_text = text; }

    // The interface is valid only while its window lives, because the QPointer turns null when the
    // window is destroyed.
    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    // The parent is the window's own interface, which places the notification under that window.
    QAccessibleInterface *parent() const override { return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

TAnnouncementAccessible *announcementOf(QWidget *window)
{
    // The map is keyed by window pointer, and an entry lives until that window emits destroyed.
    static QHash<QWidget *, QAccessible::Id> notifications;
    if (const auto found = notifications.constFind(window); found != notifications.constEnd())
        return static_cast<TAnnouncementAccessible *>(QAccessible::accessibleInterface(*found));
    auto *made = new TAnnouncementAccessible(window);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    notifications.insert(window, id);
    QObject::connect(window, &QObject::destroyed, [window, id] {
        notifications.remove(window);
        QAccessible::deleteAccessibleInterface(id);
    });
    return made;
}

} // namespace

void AnnounceToScreenReader(QWidget *focused, const QString &text)
{
    if (!focused)
        return;
    // A reader passes over a description that did not change; the empty one in between is not read.
    if (focused->accessibleDescription() == text)
        focused->setAccessibleDescription(QString());
    focused->setAccessibleDescription(text);

    TAnnouncementAccessible *notification = announcementOf(focused->window());
    // The text is set before the event is raised, so a reader that queries the interface on
    // ObjectShow finds the new text.
    notification->setText(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
