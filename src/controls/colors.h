#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// One colour of a colour set: a fixed colour, or a system colour, that is a role of the palette the control
// inherits from its parent, looked up whenever the colours are applied. A system colour thus follows a
// dark palette or a palette change while the window is open.
class TColor
{
public:
    TColor() = default;
    TColor(const QColor &color) : m_color(color) {}
    TColor(Qt::GlobalColor color) : m_color(color) {}

    static TColor System(QPalette::ColorGroup group, QPalette::ColorRole role);

    bool IsSystem() const { return m_isSystem; }
    // The colour under the palette: the fixed colour, or the palette's colour for the role.
    QColor resolve(const QPalette &palette) const;

    bool operator==(const TColor &other) const = default;

private:
    QColor m_color;
    bool m_isSystem = false;
    QPalette::ColorGroup m_group = QPalette::Active;
    QPalette::ColorRole m_role = QPalette::NoRole;
};

// The eight colours of the library's edit fields, memos and combo boxes: text and background for the
// normal, read-only, disabled and focused state. The defaults are system colours: window text on window for
// normal and focused, button text on button face for read-only, grey text on button highlight for
// disabled.
class TColors
{
public:
    TColors();

    TColor NormalText;
    TColor NormalBG;
    TColor ReadOnlyText;
    TColor ReadOnlyBG;
    TColor DisabledText;
    TColor DisabledBG;
    TColor FocusedText;
    TColor FocusedBG;

    bool operator==(const TColors &other) const = default;

    // Text and background of the first matching state (disabled, read-only, focused, normal) under the
    // palette.
    QColor textFor(const QPalette &palette, bool enabled, bool readOnly, bool focused) const;
    QColor backgroundFor(const QPalette &palette, bool enabled, bool readOnly, bool focused) const;

    // Puts the colours of that state into the widget's palette (text and base roles, all colour groups);
    // system colours come from the palette the widget inherits.
    void applyTo(QWidget *widget, bool enabled, bool readOnly, bool focused) const;

    // The palette a widget has from its parent (or the application), without colours set on the widget.
    static QPalette InheritedPalette(const QWidget *widget);
};
