/*
 * A list widget whose current row is saved and restored under its object name. An index out of
 * range, such as one saved for a longer list, selects nothing.
 */
#include "controls/listbox.h"

#include "settings/trvinifile.h"

TTrvListBox::TTrvListBox(QWidget *parent)
    : QListWidget(parent)
{
}

void TTrvListBox::SetItemIndex(int index)
{
    setCurrentRow(index >= 0 && index < count() ? index : -1);
}

void TTrvListBox::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    SetItemIndex(ini.ReadInteger(section, objectName(), ItemIndex()));
}

void TTrvListBox::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    ini.WriteInteger(section, objectName(), ItemIndex());
}
