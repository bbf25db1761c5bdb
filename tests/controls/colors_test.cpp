// The per-state colours of edit fields, memos and combo boxes under a changing palette: system colours
// follow the palette of the form, fixed colours stay.
#include "controls/colors.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/memo.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A dark palette as a desktop's dark theme gives it: light text on dark fields and buttons.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return dark;
}

// One kind of control with the colour set, and how to put it into each state.
struct ColouredControl {
    const char *kind;
    std::function<QWidget *(QWidget *parent)> make;
    std::function<void(QWidget *, bool)> setReadOnly;
    std::function<void(QWidget *, const TColors &)> setColors;
};

const ColouredControl controls[] = {
    {"edit", [](QWidget *parent) -> QWidget * { return new TTrvEdit(parent); },
     [](QWidget *w, bool on) { static_cast<TTrvEdit *>(w)->SetReadOnly(on); },
     [](QWidget *w, const TColors &c) { static_cast<TTrvEdit *>(w)->SetColors(c); }},
    {"memo", [](QWidget *parent) -> QWidget * { return new TTrvMemo(parent); },
     [](QWidget *w, bool on) { static_cast<TTrvMemo *>(w)->setReadOnly(on); },
     [](QWidget *w, const TColors &c) { static_cast<TTrvMemo *>(w)->SetColors(c); }},
    {"combo box", [](QWidget *parent) -> QWidget * { return new TTrvComboBox(parent); },
     [](QWidget *w, bool on) { static_cast<TTrvComboBox *>(w)->SetReadOnly(on); },
     [](QWidget *w, const TColors &c) { static_cast<TTrvComboBox *>(w)->SetColors(c); }},
};

QColor text(const QWidget *w) { return w->palette().color(QPalette::Text); }
QColor base(const QWidget *w) { return w->palette().color(QPalette::Base); }

TEST(Colors, SystemColoursFollowTheFormsPalette)
{
    const QPalette dark = darkPalette();
    for (const ColouredControl &control : controls) {
        SCOPED_TRACE(control.kind);
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        QWidget *widget = control.make(&form);
        layout->addWidget(widget);
        const QPalette light = form.palette();
        EXPECT_EQ(base(widget), light.color(QPalette::Base));

        // The form turns dark while the control exists: normal, read-only and disabled take the dark roles.
        form.setPalette(dark);
        EXPECT_EQ(text(widget), dark.color(QPalette::Text));
        EXPECT_EQ(base(widget), dark.color(QPalette::Base));
        control.setReadOnly(widget, true);
        EXPECT_EQ(text(widget), dark.color(QPalette::ButtonText));
        EXPECT_EQ(base(widget), dark.color(QPalette::Button));
        control.setReadOnly(widget, false);
        widget->setEnabled(false);
        EXPECT_EQ(widget->palette().color(QPalette::Disabled, QPalette::Text),
                  dark.color(QPalette::Disabled, QPalette::Text));
        EXPECT_EQ(widget->palette().color(QPalette::Disabled, QPalette::Base), dark.color(QPalette::Light));
        widget->setEnabled(true);

        // And back: nothing of the dark palette sticks to the control.
        form.setPalette(light);
        EXPECT_EQ(text(widget), light.color(QPalette::Text));
        EXPECT_EQ(base(widget), light.color(QPalette::Base));
    }
}

TEST(Colors, FixedColoursStayUnderAnotherPalette)
{
    for (const ColouredControl &control : controls) {
        SCOPED_TRACE(control.kind);
        QWidget form;
        QWidget *widget = control.make(&form);
        TColors colors;
        colors.NormalBG = QColor(255, 255, 225);
        colors.NormalText = Qt::darkBlue;
        control.setColors(widget, colors);
        form.setPalette(darkPalette());
        EXPECT_EQ(base(widget), QColor(255, 255, 225));
        EXPECT_EQ(text(widget), QColor(Qt::darkBlue));
        // The read-only colours were left as system colours and follow.
        control.setReadOnly(widget, true);
        EXPECT_EQ(base(widget), darkPalette().color(QPalette::Button));
    }
}

} // namespace
