/*
 * Gives every window of the program its shared behaviour. After a derived form loads its design,
 * Loaded() restores the saved placement or marks the form for centring, then translates the form,
 * assigns accelerators, hooks label clicks and sets accessible texts. setVisible centres a form
 * that was never shown before Qt shows it, and showEvent finishes the first-show work. Move and
 * resize events pull the form back into the work area, and m_adjusting switches that off while the
 * form moves itself. The placement is stored as text under the form's object name and is written
 * again by the destructor only once the form has been shown.
 */
#include "frame/trvform.h"

#include "config/bsconfig.h"
#include "config/bssystem.h"
#include "config/placement.h"
#include "controls/accelerator.h"
#include "controls/accessibletexts.h"
#include "controls/translation.h"
#include "frame/bsuivisual.h"
#include "frame/formaccessible.h"
#include "frame/messagebox.h"
#include "frame/trvapplication.h"
#include "i18n/language.h"
#include "settings/inistored.h"
#include "settings/trvinifile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

namespace {

const QString WindowsSection = QStringLiteral("Windows");

// QPointer makes MainForm() answer null once the main form is destroyed, instead of a dangling
// pointer.
QPointer<TTrvForm> g_mainForm;
// Set only when the entries were actually inserted, so the first show of a later main form does
// not add them a second time.
bool g_serviceMenusInserted = false;

// A point on no current screen, such as a position saved outside every attached monitor, falls
// back to the primary screen.
QScreen *screenAt(const QPoint &point)
{
    if (QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

TTrvForm::TTrvForm(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    InstallFormAccessibility();
    // The platform's help key anywhere in this window calls helpRequested, which picks the topic
    // from the focused control.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TTrvForm::helpRequested);
}

TTrvForm::~TTrvForm()
{
    // A form that was never shown keeps the placement saved before (or none, so it opens centred).
    if (m_autoSave && m_wasShown)
        SavePlacement();
}

void TTrvForm::Loaded()
{
    // m_placementRestored is true only when AutoSave is on and a readable entry was found; in
    // every other case the form is centred on its first show.
    if (m_autoSave)
        m_placementRestored = RestorePlacement();
    m_centreOnShow = !m_placementRestored;
    TranslateForm(this);
    if (m_autoAccelerators)
        AssignAccelerators(this);
    // Only labels that already have a buddy at this point get the click filter; a buddy assigned
    // later is not hooked.
    connectLabelBuddies();
    AssignAccessibleTexts(this);
}

// Forms that share an object name share one saved placement.
QString TTrvForm::placementKey() const
{
    return objectName();
}

// A fixed-size window hint or a fixed-size layout makes the form not sizeable; otherwise equal
// minimum and maximum sizes do.
bool TTrvForm::IsSizeable() const
{
    if (windowFlags() & Qt::MSWindowsFixedSizeDialogHint)
        return false;
    if (layout() && layout()->sizeConstraint() == QLayout::SetFixedSize)
        return false;
    return minimumSize() != maximumSize();
}

QPoint TTrvForm::CentredPosition() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen, the fallback rectangle is used for centring.
    return ::CentredPosition(size(), s ? s->geometry() : QRect(0, 0, 1024, 768));
}

void TTrvForm::MoveToCentre()
{
    move(CentredPosition());
}

bool TTrvForm::RestorePlacement()
{
    // An absent or unparsable entry answers false, and Loaded then marks the form for centring.
    const QString text = SettingsFile().ReadString(WindowsSection, placementKey(), QString());
    if (text.isEmpty())
        return false;
    const std::optional<TWindowPlacement> saved = TWindowPlacement::Parse(text);
    if (!saved)
        return false;
    // The screen is chosen by the saved top-left corner, so a form saved on a second monitor
    // returns there when that monitor is present.
    const QScreen *s = screenAt(QPoint(saved->left, saved->top));
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const TRestoredPlacement placement = CorrectPlacement(*saved, size(), IsSizeable(), screenRect);

    // m_adjusting keeps keepInScreen out of the intermediate geometry, where the new size still
    // sits at the old position.
    m_adjusting = true;
    resize(placement.bounds.size());
    move(placement.bounds.topLeft());
    m_adjusting = false;
    // The state is applied after the geometry, so the bounds the window returns to from maximised
    // or minimised are the saved ones.
    switch (placement.state) {
    case TWindowPlacement::Maximised:
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case TWindowPlacement::Minimised:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    default:
        break;
    }
    return true;
}

void TTrvForm::SavePlacement()
{
    TWindowPlacement placement;
    // For a maximised or minimised window the normal bounds are those it returns to.
    const bool notNormal = isMaximized() || isMinimized() || isFullScreen();
    // For a normal window pos() is the frame's corner and size() the inner size, which is what
    // RestorePlacement resizes and moves with.
    QRect bounds(pos(), size());
    if (notNormal && !normalGeometry().isEmpty()) {
        // normalGeometry is the inner rectangle; the saved position is that of the frame, like pos().
        bounds = normalGeometry().translated(frameGeometry().topLeft() - geometry().topLeft());
    }
    placement.left = bounds.left();
    placement.top = bounds.top();
    placement.width = bounds.width();
    placement.height = bounds.height();
    // A full-screen window is saved as Normal, though with its normal bounds.
    placement.state = isMaximized() ? TWindowPlacement::Maximised
                      : isMinimized() ? TWindowPlacement::Minimised
                                      : TWindowPlacement::Normal;
    SettingsFile().WriteString(WindowsSection, placementKey(), placement.ToText());
}

bool TTrvForm::SaveControls(TTrvIniFile &ini, const QString &section, int tag)
{
    // The group also ends when a control throws, so later writes still reach the file.
    struct Group {
        TTrvIniFile &ini;
        // Set by end(), so the destructor does not end the group a second time after a successful
        // end.
        bool ended = false;
        explicit Group(TTrvIniFile &file) : ini(file) { ini.BeginUpdate(); }
        ~Group()
        {
            if (!ended)
                ini.EndUpdate();
        }
        bool end()
        {
            ended = true;
            return ini.EndUpdate();
        }
    } group(ini);
    // findChildren searches the whole tree, and a control without a Tag property reads 0, so tag 0
    // also selects every untagged control.
    for (QObject *object : findChildren<QObject *>()) {
        if (object->property("Tag").toInt() != tag)
            continue;
        if (auto *stored = qobject_cast<ITrvIniStored *>(object))
            stored->SaveToIni(ini, section);
    }
    return group.end();
}

void TTrvForm::LoadControls(TTrvIniFile &ini, const QString &section, int tag)
{
    // Unlike saving, loading opens no update group; each control reads the file directly.
    for (QObject *object : findChildren<QObject *>()) {
        if (object->property("Tag").toInt() != tag)
            continue;
        if (auto *stored = qobject_cast<ITrvIniStored *>(object))
            stored->LoadFromIni(ini, section);
    }
}

TTrvForm *TTrvForm::MainForm()
{
    return g_mainForm;
}

void TTrvForm::SetMainForm(TTrvForm *form)
{
    g_mainForm = form;
}

void TTrvForm::setVisible(bool visible)
{
    // Centring happens only before the first show, only for top-level windows and only without a
    // restored placement, so hiding and showing again keeps the position.
    if (visible && !m_wasShown && m_centreOnShow && isWindow()) {
        m_adjusting = true;
        // Centred at the size it shows with: a layout that sizes the form (the main window's) has not
        // resized it yet.
        if (QLayout *formLayout = layout())
            formLayout->activate();
        MoveToCentre();
        m_adjusting = false;
    }
    QDialog::setVisible(visible);
}

void TTrvForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_wasShown) {
        m_wasShown = true;
        // Controls the form made after loading its design get their names too.
        AssignAccessibleTexts(this);
        // The first-show flag is already set here, so if the menu bar or UI service is missing
        // now, the insertion is never tried again for this form.
        if (this == g_mainForm && !g_serviceMenusInserted)
            insertServiceMenus();
    }
}

void TTrvForm::insertServiceMenus()
{
    auto *bar = findChild<QMenuBar *>();
    // Without a menu bar, or without a registered UI class, the main window gets no service
    // entries.
    if (!bar || RegisteredUIClassName().isEmpty())
        return;
    QMenu *firstMenu = nullptr;
    // The first action that carries a submenu is the leftmost menu of the bar.
    for (QAction *action : bar->actions()) {
        if (action->menu()) {
            firstMenu = action->menu();
            break;
        }
    }
    // Only a visual UI service provides the two menus.
    auto *ui = dynamic_cast<TBSUIVisualAbstract *>(&BSUI());
    if (!firstMenu || !ui)
        return;
    g_serviceMenusInserted = true;
    // Each goes in as the first entry, so DEBUG ends up above ADMIN.
    if (BSUser()->IsProjectAdmin())
        firstMenu->insertAction(firstMenu->actions().value(0), ui->AdminMenu());
    if (TBSSystem::IsDebugMode())
        firstMenu->insertAction(firstMenu->actions().value(0), ui->DebugMenu());
}

void TTrvForm::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    keepInScreen();
}

void TTrvForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    keepInScreen();
}

void TTrvForm::keepInScreen()
{
    // Nothing is done during the form's own moves, for embedded forms, for hidden forms, or when
    // both options are off.
    if (m_adjusting || !isWindow() || !isVisible() || (!m_alwaysInScreen && !m_snapAtScreenBorder))
        return;
    const QScreen *s = screen();
    if (!s)
        return;
    TKeepInScreenOptions options;
    options.alwaysInScreen = m_alwaysInScreen;
    options.snapAtScreenBorder = m_snapAtScreenBorder;
    options.maximised = isMaximized() || isFullScreen();
    const QRect frame = frameGeometry();
    // The target is computed against the available geometry, the work area without task bars.
    const QPoint target = KeepInScreen(frame, s->availableGeometry(), options);
    // When the frame already fits, no move is made and no further move event follows.
    if (target == frame.topLeft())
        return;
    m_adjusting = true;
    move(target);
    m_adjusting = false;
}

void TTrvForm::connectLabelBuddies()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->buddy())
            label->installEventFilter(this);
    }
}

bool TTrvForm::eventFilter(QObject *watched, QEvent *event)
{
    // Press and release are both swallowed so the label reacts to neither; the focus moves on
    // release only.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *label = qobject_cast<QLabel *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (label && label->buddy() && mouse->button() == Qt::LeftButton) {
            // The click belongs to the label's control: it takes the focus (an edit field shows its
            // cursor), and the label itself does nothing else with it.
            if (event->type() == QEvent::MouseButtonRelease && label->buddy()->isEnabled())
                label->buddy()->setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TTrvForm::helpContextOfFocus() const
{
    // The search walks from the focused control up to the form, and the first nonzero HelpContext
    // wins; an edit with 0 inside a group box with 120 gives 120, and only when none is set does
    // the form's own topic apply.
    for (const QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
        const int context = w->property("HelpContext").toInt();
        if (context != 0)
            return context;
    }
    return m_helpContext;
}

void TTrvForm::helpRequested()
{
    ShowHelp(helpContextOfFocus());
}

bool TTrvForm::ShowHelp(int context)
{
    // The help viewer may hand a request back (a key press in a window of ours); it is not answered twice.
    if (m_inHelp)
        return false;
    const QString file = ApplicationHelpFile();
    // When the file is missing, nothing is opened and the guard flag is left untouched.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    m_inHelp = true;
    const bool shown = OpenHelp(file, context);
    m_inHelp = false;
    return shown;
}

bool TTrvForm::OpenHelp(const QString &file, int context)
{
    QUrl url = QUrl::fromLocalFile(file);
    // The topic goes in as the URL fragment, so context 42 opens the file's URL followed by "#42",
    // and 0 opens it without a fragment.
    if (context != 0)
        url.setFragment(QString::number(context));
    return QDesktopServices::openUrl(url);
}

bool AskYesNo(const QString &text)
{
    // Any result other than Yes, including closing the box, counts as No.
    return ExecMessageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QStringLiteral("AskYesNo"))
           == QMessageBox::Yes;
}

bool ShowMessageBox(const QString &text, bool warning, bool withCancel)
{
    return ExecMessageBox(warning ? QMessageBox::Warning : QMessageBox::NoIcon, text,
                          withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                          QStringLiteral("ShowMessageBox"))
           != QMessageBox::Cancel;
}
