/*
 * Resolves colour-set entries against a palette and writes them into a widget. TColors picks the
 * state in the order disabled, read-only, focused, normal. applyTo resolves system colours from
 * the palette the widget inherits rather than its own, so colours written earlier do not feed back
 * into the next lookup.
 */
#include "controls/colors.h"

#include <QApplication>
#include <QWidget>

TColor TColor::System(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    TColor color;
    color.m_isSystem = true;
    color.m_group = group;
    color.m_role = role;
    return color;
}

QColor TColor::resolve(const QPalette &palette) const
{
    return m_isSystem ? palette.color(m_group, m_role) : m_color;
}

TColors::TColors()
    : NormalText(TColor::System(QPalette::Active, QPalette::Text)),
      NormalBG(TColor::System(QPalette::Active, QPalette::Base)),
      ReadOnlyText(TColor::System(QPalette::Active, QPalette::ButtonText)),
      ReadOnlyBG(TColor::System(QPalette::Active, QPalette::Button)),
      DisabledText(TColor::System(QPalette::Disabled, QPalette::Text)),
      DisabledBG(TColor::System(QPalette::Active, QPalette::Light)),
      FocusedText(NormalText),
      FocusedBG(NormalBG)
{
}

QColor TColors::textFor(const QPalette &palette, bool enabled, bool readOnly, bool focused) const
{
    if (!enabled)
        return DisabledText.resolve(palette);
    if (readOnly)
        return ReadOnlyText.resolve(palette);
    return (focused ? FocusedText : NormalText).resolve(palette);
}

QColor TColors::backgroundFor(const QPalette &palette, bool enabled, bool readOnly, bool focused) const
{
    if (!enabled)
        return DisabledBG.resolve(palette);
    if (readOnly)
        return ReadOnlyBG.resolve(palette);
    return (focused ? FocusedBG : NormalBG).resolve(palette);
}

QPalette TColors::InheritedPalette(const QWidget *widget)
{
    // A window, or a widget without a parent, takes the application's palette for its class.
    if (!widget->isWindow() && widget->parentWidget())
        return widget->parentWidget()->palette();
    return QApplication::palette(widget);
}

void TColors::applyTo(QWidget *widget, bool enabled, bool readOnly, bool focused) const
{
    const QPalette inherited = InheritedPalette(widget);
    QPalette pal = widget->palette();
    const QColor text = textFor(inherited, enabled, readOnly, focused);
    const QColor background = backgroundFor(inherited, enabled, readOnly, focused);
    // setColor without a group writes every colour group, so the Disabled group is compared as
    // well. Skipping an unchanged palette avoids a PaletteChange event, which a control that
    // reapplies its colours on that event would otherwise answer again and again.
    if (pal.color(QPalette::Text) == text && pal.color(QPalette::Base) == background
        && pal.color(QPalette::Disabled, QPalette::Text) == text && pal.color(QPalette::Disabled, QPalette::Base) == background)
        return;
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, background);
    widget->setPalette(pal);
}
