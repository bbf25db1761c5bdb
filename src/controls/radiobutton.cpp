/*
 * A caption button that keeps its checked state as a boolean under its object name; when the key
 * is missing, loading keeps the current state.
 */
#include "controls/radiobutton.h"

#include "settings/trvinifile.h"

TTrvRadioButton::TTrvRadioButton(QWidget *parent)
    : TTrvRadioButton(QString(), parent)
{
}

TTrvRadioButton::TTrvRadioButton(const QString &caption, QWidget *parent)
    : TTrvCaptionButton(caption, parent)
{
}

void TTrvRadioButton::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    setChecked(ini.ReadBool(section, objectName(), isChecked()));
}

void TTrvRadioButton::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    ini.WriteBool(section, objectName(), isChecked());
}
