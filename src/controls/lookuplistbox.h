#pragma once

#include "controls/lookup.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QScreen;

// The borderless popup in which a lookup offers its entries: a title panel (hidden without a title) above
// a black-framed list, single choice (a double click accepts) or multiple choice (check boxes). It closes on
// Enter, on Escape, when the user clicks elsewhere and, in single mode, on a double click; Escape (and Enter
// with nothing selected in single mode) first restores the starting selection. The close callback runs from
// the event loop after the popup has closed and only while the popup still exists, so the owner may free
// the popup (or replace it by a new one) at any time.
class TTrvLookupListbox : public QWidget, public ITrvLookupPopup
{
    Q_OBJECT

public:
    // owner only names the screen whose height limits the list; the popup is a window of its own.
    explicit TTrvLookupListbox(bool multiSel, QWidget *owner = nullptr);
    ~TTrvLookupListbox() override;

    // The factory that lets every lookup use this popup.
    static std::unique_ptr<ITrvLookupPopup> Create(bool multiSel, QWidget *owner);

    bool MultiSel() const { return m_multiSel; }
    QListWidget *List() const { return m_list; }
    QLabel *TitlePanel() const { return m_title; }
    bool Shown() const { return m_shown; }
    // The key of each entry, parallel to the list's rows.
    const QStringList &Keys() const { return m_keys; }

    void Fill(const QStringList &entries, const QString &title) override;
    void Select(const QString &text) override;
    QString Result() const override;
    void ShowAt(const QPoint &screenPoint, std::function<void()> onClose) override;

    // Closes the popup when it is shown: restoreSelection puts the starting selection back first.
    void CloseLookup(bool restoreSelection);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Enter and Escape; returns whether the key was one of them.
    bool handleKey(int key);
    int screenHeight() const;

    bool m_multiSel;
    QScreen *m_screen = nullptr;
    QLabel *m_title = nullptr;
    QFrame *m_frame = nullptr;
    QListWidget *m_list = nullptr;
    QStringList m_keys;
    QString m_startText;
    bool m_shown = false;
    std::function<void()> m_onClose;
};
