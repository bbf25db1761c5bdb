/*
 * The page setup dialog, which edits a TTrvDocument's margins, columns, fonts, foot lines, page
 * images and HTML settings against a TTrvPrinter. SetDocument must come before use.
 * LoadFromDocument copies the document into the controls, converting lengths from tenths of a
 * millimetre to whole millimetres, and StoreToDocument copies them back. StoreToDocument runs on
 * field exits, memo focus loss, printer changes and OK. The image list holds raw image lines.
 * m_currentImage marks the row whose fields are on screen, and CommitAndLoadImage writes those
 * fields back before loading the new current row. m_imageGuard stops that method from running
 * again while the list is being changed.
 */
#include "report/setup/printsetupdlg.h"

#include "controls/checkbox.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/fileedit.h"
#include "controls/fontcombobox.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/pagecontrol.h"
#include "controls/radiogroup.h"
#include "controls/translation.h"
#include "settings/textfile.h"
#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/printerproperties.h"
#include "report/setup/imagelinedelegate.h"
#include "report/setup/imagelines.h"
#include "report/setup/noteeditdlg.h"
#include "report/trvprinter.h"

#include "ui_printsetupdlg.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>

namespace {

// Pages of the page control, in design order.
enum TSetupPage { pgMargins = 0, pgFooter = 1, pgImages = 2, pgMisc = 3 };

QString numberedText(int number)
{
    return Language().GetText(QStringLiteral("G"), number);
}

void makeIntegerField(TTrvEdit *edit, int32_t minValue, int32_t maxValue)
{
    edit->SetEditType(etInteger);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetAlignment(TTrvEdit::taRightJustify);
}

// A length of the document (tenths of a millimetre) in whole millimetres, and back.
int32_t millimetres(int32_t tenths)
{
    // Integer division drops the remainder: 125 tenths (12.5 mm) shows as 12 and is stored back as
    // 120.
    return tenths / 10;
}

int32_t tenths(TTrvEdit *edit)
{
    return edit->AsInteger() * 10;
}

} // namespace

TtrvPrintSetupDlg::TtrvPrintSetupDlg(TTrvPrinter &printer, QWidget *parent)
    : TTrvForm(parent), m_ui(std::make_unique<Ui::TtrvPrintSetupDlg>()), m_printer(printer)
{
    // The menu of "Default" is made before the design is loaded, so that the translation finds it.
    m_defaultsMenu = new QMenu(this);
    m_defaultsMenu->setObjectName(QStringLiteral("mnuDefaults"));
    QAction *standard1 = m_defaultsMenu->addAction(QStringLiteral("1 Spalte, Hochformat"));
    standard1->setObjectName(QStringLiteral("mnuStandard1"));
    QAction *standard2 = m_defaultsMenu->addAction(QStringLiteral("2 Spalten, Querformat"));
    standard2->setObjectName(QStringLiteral("mnuStandard2"));
    // The two menu entries apply document defaults 0 and 1.
    connect(standard1, &QAction::triggered, this, [this] { ApplyDefaults(0); });
    connect(standard2, &QAction::triggered, this, [this] { ApplyDefaults(1); });

    // The design must be loaded before setupFields and connectControls, which use its controls.
    LoadDesign(*m_ui);
    setupFields();
    connectControls();

    m_ui->cbxPrinters->SetStyle(TTrvComboBox::csDropDownList);
    m_ui->cbxPrinters->SetItems(m_printer.Printers());
    m_ui->pgcSetup->setCurrentIndex(pgMargins);
    // The foot line count is shown only on the footer page; see pageChanged.
    m_ui->lblFootCount->hide();
}

TtrvPrintSetupDlg::~TtrvPrintSetupDlg() = default;

void TtrvPrintSetupDlg::setupFields()
{
    // Margins at most 100 mm, no lower bound; the gap without bounds; at least one column.
    for (TTrvEdit *margin : {m_ui->edtTop, m_ui->edtBottom, m_ui->edtLeft, m_ui->edtRight})
        makeIntegerField(margin, 0, 100);
    makeIntegerField(m_ui->edtColDist, 0, 0);
    makeIntegerField(m_ui->edtColCount, 1, 0);
    makeIntegerField(m_ui->edtAddrTop, 0, 200);
    makeIntegerField(m_ui->edtAddrLeft, 0, 200);
    makeIntegerField(m_ui->edtFootPercent, 10, 300);
    makeIntegerField(m_ui->edtHtmlWidth, -1, 1000);
    for (TTrvEdit *imageField : {m_ui->edtScale, m_ui->edtImageTop, m_ui->edtImageLeft})
        makeIntegerField(imageField, 0, 0);

    m_ui->cbxVarFont->SetStyle(TTrvComboBox::csDropDownList);
    m_ui->cbxFixFont->SetStyle(TTrvComboBox::csDropDownList);
    m_ui->cbxFixFont->SetOptions(TTrvFontComboBox::tfcFixedPitch | TTrvFontComboBox::tfcOnlyTrueType);

    m_ui->memFootLeft->SetCaretPosControl(m_ui->lblPosLeft);
    m_ui->memFootCenter->SetCaretPosControl(m_ui->lblPosCenter);
    m_ui->memFootRight->SetCaretPosControl(m_ui->lblPosRight);
    m_ui->memFootCenter->setCenterOnScroll(false);
    for (QLabel *caret : {m_ui->lblPosLeft, m_ui->lblPosCenter, m_ui->lblPosRight})
        caret->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Left, centred and right aligned foot lines.
    const auto alignMemo = [](TTrvMemo *memo, Qt::Alignment alignment) {
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(alignment);
        memo->document()->setDefaultTextOption(option);
    };
    alignMemo(m_ui->memFootLeft, Qt::AlignLeft);
    alignMemo(m_ui->memFootCenter, Qt::AlignHCenter);
    alignMemo(m_ui->memFootRight, Qt::AlignRight);

    // The delegate's parent is the list, so the list deletes it.
    m_ui->lbxImages->setItemDelegate(new TImageLineDelegate(m_ui->lbxImages));
    // Uniform item sizes fit the delegate's fixed row height.
    m_ui->lbxImages->setUniformItemSizes(true);

    m_ui->edtHtmlTemplate->SetFileEditType(TTrvFileEdit::fetFile);
    m_ui->edtHtmlTemplate->SetFilter(numberedText(108));
    m_ui->edtImageFile->SetFileEditType(TTrvFileEdit::fetImgFile);
    m_ui->edtImageFile->SetFilter(numberedText(109));
    m_ui->BEditHtt->setAutoRaise(true);
    m_ui->BEditHtt->setIcon(style()->standardIcon(QStyle::SP_FileIcon));

}

void TtrvPrintSetupDlg::connectControls()
{
    // Leaving any margin or column field stores the whole document at once, which also refreshes
    // the info text.
    for (TTrvEdit *field : {m_ui->edtTop, m_ui->edtBottom, m_ui->edtLeft, m_ui->edtRight, m_ui->edtColDist,
                            m_ui->edtColCount})
        connect(field, &TTrvEdit::OnExit, this, &TtrvPrintSetupDlg::StoreToDocument);
    // Column-dependent states follow every keystroke, not only leaving the field.
    connect(m_ui->edtColCount, &TTrvEdit::OnChange, this, &TtrvPrintSetupDlg::updateColumnStates);
    // Focus loss of the foot memos and of the alignment buttons is handled in eventFilter.
    for (TTrvMemo *memo : {m_ui->memFootLeft, m_ui->memFootCenter, m_ui->memFootRight})
        memo->installEventFilter(this);
    for (int item = 0; item < m_ui->rgrAlignment->Items().size(); ++item)
        m_ui->rgrAlignment->Button(item)->installEventFilter(this);

    // Changing the current row commits the fields of the row being left and loads those of the new
    // row.
    connect(m_ui->lbxImages, &QListWidget::currentRowChanged, this, [this] { CommitAndLoadImage(); });
    connect(m_ui->rgrAlignment, &TTrvRadioGroup::OnClick, this, &TtrvPrintSetupDlg::CommitAndLoadImage);
    for (TTrvEdit *field : {static_cast<TTrvEdit *>(m_ui->edtImageFile), m_ui->edtScale, m_ui->edtImageTop,
                            m_ui->edtImageLeft})
        connect(field, &TTrvEdit::OnExit, this, &TtrvPrintSetupDlg::CommitAndLoadImage);
    connect(m_ui->btnNew, &QPushButton::clicked, this, &TtrvPrintSetupDlg::NewImage);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &TtrvPrintSetupDlg::DeleteImage);

    connect(m_ui->pgcSetup, &QTabWidget::currentChanged, this, &TtrvPrintSetupDlg::pageChanged);
    connect(m_ui->cbxPrinters, &QComboBox::activated, this, &TtrvPrintSetupDlg::printerChosen);
    connect(m_ui->BtnSetup, &QPushButton::clicked, this, &TtrvPrintSetupDlg::showPrinterProperties);
    connect(m_ui->BtnDefaults, &QPushButton::clicked, this, [this] {
        // The menu opens 25 pixels below the button's top-left corner.
        m_defaultsMenu->popup(m_ui->BtnDefaults->mapToGlobal(QPoint(0, 25)));
    });
    connect(m_ui->BEditHtt, &QToolButton::clicked, this, &TtrvPrintSetupDlg::EditTemplate);
    connect(m_ui->BtnOK, &QPushButton::clicked, this, &TtrvPrintSetupDlg::okClicked);
    // Cancel does not undo what StoreToDocument has already written into the document on focus
    // changes. EditPageSetup reloads the stored settings for that.
    connect(m_ui->BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TtrvPrintSetupDlg::event(QEvent *event)
{
    // A translation replaces the items of a list that has a catalogue entry (the printers' entry holds
    // only a hint and empties it): the lists this dialog fills are filled again.
    if (event->type() == FormTranslatedEvent() && m_document)
        showLists();
    return TTrvForm::event(event);
}

void TtrvPrintSetupDlg::showLists()
{
    m_ui->cbxPrinters->SetItems(m_printer.Printers());
    m_ui->cbxPrinters->SetSelectedIndex(m_printer.PrinterIndex());
    m_ui->cbxVarFont->RebuildFontList();
    m_ui->cbxFixFont->RebuildFontList();
    // A font that is missing from the rebuilt list leaves nothing selected, so the document's font
    // is selected again.
    if (m_ui->cbxVarFont->SelectedIndex() < 0)
        m_ui->cbxVarFont->SelectFont(m_document->VarFont);
    if (m_ui->cbxFixFont->SelectedIndex() < 0)
        m_ui->cbxFixFont->SelectFont(m_document->FixFont);
}

bool TtrvPrintSetupDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return TTrvForm::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Focus lost to another window or to a popup, such as a combo box drop-down, is ignored. Only
    // a move to another control commits.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return TTrvForm::eventFilter(watched, event);
    // Leaving a foot memo for another control stores the foot lines and counts them again.
    if (watched == m_ui->memFootLeft || watched == m_ui->memFootCenter || watched == m_ui->memFootRight) {
        StoreToDocument();
        updateFootCount();
    } else if (watched->parent() == m_ui->rgrAlignment) {
        // Leaving the alignment keeps the entry being edited.
        CommitAndLoadImage();
    }
    // The event always goes on to the base filter, so focus handling proceeds as usual.
    return TTrvForm::eventFilter(watched, event);
}

void TtrvPrintSetupDlg::SetDocument(TTrvDocument *document, bool htmlAllowed)
{
    m_document = document;
    // This must come before LoadFromDocument, because updateEnabledStates reads whether the HTML
    // template field is enabled.
    for (QWidget *html : std::initializer_list<QWidget *>{m_ui->edtHtmlTemplate, m_ui->Label9, m_ui->edtHtmlWidth,
                                                          m_ui->lblHtmlWidth})
        html->setEnabled(htmlAllowed);
    LoadFromDocument();
}

void TtrvPrintSetupDlg::LoadFromDocument()
{
    if (!m_document)
        return;
    TTrvDocument &doc = *m_document;
    m_ui->cbxPrinters->SetItems(m_printer.Printers());
    m_ui->cbxPrinters->SetSelectedIndex(m_printer.PrinterIndex());
    // The font boxes get the document's printer before their fonts are selected.
    m_ui->cbxVarFont->SetDevice(doc.PrinterName);
    m_ui->cbxFixFont->SetDevice(doc.PrinterName);
    m_ui->cbxVarFont->SelectFont(doc.VarFont);
    m_ui->cbxFixFont->SelectFont(doc.FixFont);

    m_ui->edtTop->SetAsInteger(millimetres(doc.MarginTop));
    m_ui->edtBottom->SetAsInteger(millimetres(doc.MarginBottom));
    m_ui->edtLeft->SetAsInteger(millimetres(doc.MarginLeft));
    m_ui->edtRight->SetAsInteger(millimetres(doc.MarginRight));
    m_ui->edtColDist->SetAsInteger(millimetres(doc.ColDist));
    m_ui->edtColCount->SetAsInteger(doc.ColCount);
    m_ui->edtAddrTop->SetAsInteger(millimetres(doc.AddressTop));
    m_ui->edtAddrLeft->SetAsInteger(millimetres(doc.AddressLeft));
    m_ui->edtHtmlTemplate->SetText(doc.HtmlTemplate);
    m_ui->edtHtmlWidth->SetAsInteger(doc.HTMLWidth);
    m_ui->rgrOrientation->SetItemIndex(doc.Landscape ? 1 : 0);
    m_ui->chkHeadPerCol->setChecked(doc.HeadOnColumn);
    m_ui->edtFootPercent->SetAsInteger(doc.FootFontPercent);
    m_ui->memFootLeft->SetLines(doc.FootLeft);
    m_ui->memFootCenter->SetLines(doc.FootCenter);
    m_ui->memFootRight->SetLines(doc.FootRight);
    // The dialog edits the foot lines without the empty lines a shortened stored list leaves at their ends.
    doc.TrimFootLines();

    // The guard keeps currentRowChanged during the clear and refill from calling
    // CommitAndLoadImage, which would write the old fields into a wrong row.
    m_imageGuard = true;
    m_ui->lbxImages->clear();
    // Lines without a file are not listed, so the next StoreToDocument drops them from the
    // document.
    m_ui->lbxImages->addItems(ImageLinesWithFiles(doc.Images));
    m_ui->lbxImages->setCurrentRow(-1);
    // No row is current, so the next commit writes nothing back.
    m_currentImage = -1;
    m_imageGuard = false;

    // Enabled states come first, because updateColumnStates reads whether the left margin is
    // enabled.
    updateEnabledStates();
    updateColumnStates();
    updateFootCount();
    updateInfo();
}

void TtrvPrintSetupDlg::updateEnabledStates()
{
    const TDocumentOptions options = m_document->Options();
    const bool margins = options & doCanSetMargins;
    // doCanSetMargins enables all four margins, while doCanSetTopOfs alone enables only the top
    // one.
    m_ui->edtTop->setEnabled(margins || (options & doCanSetTopOfs));
    for (TTrvEdit *field : {m_ui->edtBottom, m_ui->edtLeft, m_ui->edtRight})
        field->setEnabled(margins);
    m_ui->lblTop->setEnabled(m_ui->edtTop->isEnabled());
    m_ui->lblBottom->setEnabled(margins);
    m_ui->lblLeft->setEnabled(margins);
    m_ui->lblRight->setEnabled(margins);

    const bool fonts = !(options & doNoFontChange);
    for (QWidget *font : std::initializer_list<QWidget *>{m_ui->cbxVarFont, m_ui->cbxFixFont, m_ui->Label27, m_ui->Label28})
        font->setEnabled(fonts);

    const bool address = options & doCanSetAddressPos;
    // The address position group replaces the columns group and the orientation choice.
    m_ui->GrAddrPos->setVisible(address);
    m_ui->GrSpalten->setVisible(!address);
    m_ui->rgrOrientation->setVisible(!address);

    const bool multiCol = options & doMultiCol;
    m_ui->GrSpalten->setEnabled(multiCol);
    // Without multiple columns, the count is forced to 1 and made read-only, so StoreToDocument
    // writes 1.
    if (!multiCol)
        m_ui->edtColCount->SetAsInteger(1);
    m_ui->edtColCount->SetReadOnly(!multiCol);
    m_ui->LblColCount->setEnabled(multiCol);

    const bool orientation = options & doChgOrientation;
    m_ui->rgrOrientation->SetEnabled(orientation);
    // The HTML width is used only where the orientation may be chosen.
    const bool htmlWidth = orientation && m_ui->edtHtmlTemplate->isEnabled();
    // The HTML width also needs HTML to be allowed, as set in SetDocument.
    m_ui->edtHtmlWidth->setEnabled(htmlWidth);
    m_ui->lblHtmlWidth->setEnabled(htmlWidth);

    // The footer page is shown only where margins can be set.
    m_ui->pgcSetup->setTabVisible(pgFooter, margins);
}

void TtrvPrintSetupDlg::updateColumnStates()
{
    // Read without clamping, so that typing is not disturbed.
    const int columns = m_ui->edtColCount->Text().trimmed().toInt();
    m_ui->LblColDist->setEnabled(columns > 1);
    // The gap also needs the left margin to be enabled, which means doCanSetMargins.
    m_ui->edtColDist->setEnabled(m_ui->LblColDist->isEnabled() && m_ui->edtLeft->isEnabled());
    m_ui->chkHeadPerCol->SetEnabled(m_ui->LblColDist->isEnabled());
}

void TtrvPrintSetupDlg::updateFootCount()
{
    if (!m_document)
        return;
    const int lines = m_document->FootLineCount();
    // Zero lines has its own text; any other count is formatted into a second text.
    m_ui->lblFootCount->setText(lines == 0 ? numberedText(62) : BSFormatText(numberedText(63), {lines}));
}

void TtrvPrintSetupDlg::updateInfo()
{
    m_ui->lblInfo->setText(m_document ? m_document->Describe() : QString());
}

// Copies every control into the document. It may run many times while the dialog is open, on field
// exits, memo focus loss, printer changes and OK.
void TtrvPrintSetupDlg::StoreToDocument()
{
    if (!m_document)
        return;
    TTrvDocument &doc = *m_document;
    doc.ReadPrinter(&m_printer);
    doc.MarginTop = tenths(m_ui->edtTop);
    doc.MarginBottom = tenths(m_ui->edtBottom);
    doc.MarginLeft = tenths(m_ui->edtLeft);
    doc.MarginRight = tenths(m_ui->edtRight);
    doc.ColDist = tenths(m_ui->edtColDist);
    doc.AddressTop = tenths(m_ui->edtAddrTop);
    doc.AddressLeft = tenths(m_ui->edtAddrLeft);
    // The column count is a plain number, not a length, so it is not multiplied by 10.
    doc.ColCount = m_ui->edtColCount->AsInteger();
    doc.HtmlTemplate = m_ui->edtHtmlTemplate->Text().trimmed();
    doc.HTMLWidth = m_ui->edtHtmlWidth->AsInteger();
    doc.HeadOnColumn = m_ui->chkHeadPerCol->isChecked();
    // Any item other than 0 means landscape, the reverse of the mapping in LoadFromDocument.
    doc.Landscape = m_ui->rgrOrientation->ItemIndex() != 0;
    doc.FootFontPercent = m_ui->edtFootPercent->AsInteger();
    doc.FootLeft = m_ui->memFootLeft->Lines();
    doc.FootCenter = m_ui->memFootCenter->Lines();
    doc.FootRight = m_ui->memFootRight->Lines();
    doc.TrimFootLines();

    // The entry being edited counts; entries without a file are dropped.
    CommitAndLoadImage();
    m_imageGuard = true;
    const int previous = m_ui->lbxImages->currentRow();
    // Rows are checked from the end, so removing one does not shift rows still to be checked.
    for (int row = m_ui->lbxImages->count() - 1; row >= 0; --row) {
        if (!ImageLineHasFile(m_ui->lbxImages->item(row)->text()))
            delete m_ui->lbxImages->takeItem(row);
    }
    // With -1, the next commit writes nothing into a row that may have moved.
    m_currentImage = -1;
    // The previous row stays current, or the last row left. With rows a, empty and b and row 2
    // current, the empty row goes and row 1 (b) becomes current. With no rows left, this is -1.
    m_ui->lbxImages->setCurrentRow(qMin(previous, m_ui->lbxImages->count() - 1));
    m_imageGuard = false;
    // Loads the fields of the row that is now current.
    CommitAndLoadImage();
    doc.Images.clear();
    for (int row = 0; row < m_ui->lbxImages->count(); ++row)
        doc.Images.append(m_ui->lbxImages->item(row)->text());

    // A font that is not installed here selects nothing; the document then keeps its font.
    if (const QString fixFont = m_ui->cbxFixFont->Text(); !fixFont.isEmpty())
        doc.FixFont = fixFont;
    if (const QString varFont = m_ui->cbxVarFont->Text(); !varFont.isEmpty())
        doc.VarFont = varFont;
    updateInfo();
}

// Writes the picture fields on screen into row m_currentImage when that row exists, then makes the
// list's current row the edited one and loads its fields.
void TtrvPrintSetupDlg::CommitAndLoadImage()
{
    // A call while this method or another one is changing the list is ignored.
    if (m_imageGuard)
        return;
    m_imageGuard = true;
    QListWidget *list = m_ui->lbxImages;
    if (m_currentImage >= 0 && m_currentImage < list->count()) {
        TImageLineFields fields;
        fields.X = m_ui->edtImageLeft->Text().trimmed();
        fields.Y = m_ui->edtImageTop->Text().trimmed();
        fields.Scale = m_ui->edtScale->Text().trimmed();
        // No chosen alignment (-1) is stored as 0.
        fields.Alignment = qMax(0, m_ui->rgrAlignment->ItemIndex());
        fields.FileName = m_ui->edtImageFile->Text().trimmed();
        list->item(m_currentImage)->setText(fields.ToLine());
    }
    m_currentImage = list->currentRow();
    loadImageFields(m_currentImage);
    m_imageGuard = false;
}

void TtrvPrintSetupDlg::loadImageFields(int index)
{
    const QString line = index >= 0 && index < m_ui->lbxImages->count() ? m_ui->lbxImages->item(index)->text() : QString();
    const TImageLineFields fields = TImageLineFields::FromLine(line);
    // For no row, the fields are blanked instead of showing the FromLine defaults 5, 5 and 100.
    m_ui->edtImageLeft->SetText(index >= 0 ? fields.X : QString());
    m_ui->edtImageTop->SetText(index >= 0 ? fields.Y : QString());
    m_ui->edtScale->SetText(index >= 0 ? fields.Scale : QString());
    m_ui->rgrAlignment->SetItemIndex(index >= 0 ? fields.Alignment : -1);
    m_ui->edtImageFile->SetText(fields.FileName);
}

bool TtrvPrintSetupDlg::imagesPageShowing() const
{
    // Focus is moved only while the images page can be seen, since NewImage and DeleteImage also
    // run from other pages.
    return isVisible() && m_ui->pgcSetup->currentIndex() == pgImages;
}

void TtrvPrintSetupDlg::NewImage()
{
    QListWidget *list = m_ui->lbxImages;
    // The empty line becomes current, and the commit that follows loads the editing defaults. The
    // explicit commit below then writes them into the row as "5;5;100;0;".
    list->addItem(QString());
    list->setCurrentRow(list->count() - 1);
    CommitAndLoadImage();
    if (imagesPageShowing())
        m_ui->edtImageFile->setFocus();
}

void TtrvPrintSetupDlg::DeleteImage()
{
    QListWidget *list = m_ui->lbxImages;
    m_imageGuard = true;
    if (imagesPageShowing())
        list->setFocus();
    // With -1, the deleted row's fields are not written into the row that takes its place.
    m_currentImage = -1;
    const int previous = list->currentRow();
    if (previous >= 0)
        delete list->takeItem(previous);
    // The same index stays current, or the last row does. With rows a, b and c and b deleted, c
    // becomes current.
    list->setCurrentRow(qMin(list->count() - 1, previous));
    m_imageGuard = false;
    // An empty list gets a new entry, so the page always has a row to edit.
    if (list->count() == 0)
        NewImage();
    CommitAndLoadImage();
}

void TtrvPrintSetupDlg::pageChanged(int index)
{
    // Leaving the "Graphics" page keeps the entry being edited.
    if (m_shownPage == pgImages && index != pgImages)
        CommitAndLoadImage();
    m_shownPage = index;
    switch (index) {
    case pgMargins:
        m_ui->lblFootCount->hide();
        m_ui->BtnDefaults->setEnabled(true);
        if (m_ui->edtTop->isEnabled())
            m_ui->edtTop->setFocus();
        else if (m_ui->cbxVarFont->isEnabled())
            m_ui->cbxVarFont->setFocus();
        break;
    case pgFooter:
        m_ui->lblFootCount->show();
        m_ui->BtnDefaults->setEnabled(false);
        for (TTrvMemo *memo : {m_ui->memFootLeft, m_ui->memFootCenter, m_ui->memFootRight})
            memo->moveCursor(QTextCursor::Start);
        m_ui->memFootLeft->setFocus();
        break;
    case pgImages:
        m_ui->lbxImages->setFocus();
        // An empty list gets an entry, so the fields always belong to a row.
        if (m_ui->lbxImages->count() == 0)
            NewImage();
        // The first row is selected on each visit to the page.
        m_ui->lbxImages->setCurrentRow(0);
        CommitAndLoadImage();
        break;
    default:
        break;
    }
}

void TtrvPrintSetupDlg::printerChosen(int index)
{
    // Index -1 (no selection) keeps the current printer.
    if (index >= 0)
        m_printer.SetPrinterIndex(index);
    // Storing reads the printer into the document, so PrinterName is already the new printer when
    // the font boxes get it below.
    StoreToDocument();
    if (!m_document)
        return;
    m_ui->cbxVarFont->SetDevice(m_document->PrinterName);
    m_ui->cbxFixFont->SetDevice(m_document->PrinterName);
}

void TtrvPrintSetupDlg::showPrinterProperties()
{
    // The fields are stored first. Afterwards the document reads the printer again, so the info
    // text shows the changed properties.
    StoreToDocument();
    ShowPrinterProperties(m_printer, this);
    if (m_document)
        m_document->ReadPrinter(&m_printer);
    updateInfo();
    m_ui->cbxPrinters->setFocus();
}

void TtrvPrintSetupDlg::ApplyDefaults(int index)
{
    if (!m_document)
        return;
    // The defaults replace the document's values, and the whole dialog is reloaded from them.
    m_document->SetDefaults(index);
    LoadFromDocument();
    m_ui->cbxPrinters->setFocus();
}

void TtrvPrintSetupDlg::EditTemplate()
{
    const QString path = m_ui->edtHtmlTemplate->Text().trimmed();
    // Without a path, there is nothing to edit.
    if (path.isEmpty())
        return;
    QString text;
    if (QFileInfo::exists(path)) {
        try {
            text = ReadTextFile(path);
        } catch (const ETextFileError &error) {
            ShowMessageBox(error.message(), true, false);
            return;
        }
    } else if (!AskYesNo(numberedText(90))) {
        return;
    }
    // The editor is 80 characters by 15 lines. Its font choice is program-wide and stays for the
    // next edit.
    TtrvNoteEditDlg::EditText(80, 15, NoteEditorFixedFont(), text, path, this);
    // The text is lost when it cannot be written; the dialog stays open.
    if (!WriteTextFileSafely(path, text))
        ShowMessageBox(numberedText(41), true, false);
}

void TtrvPrintSetupDlg::okClicked()
{
    // The fields are stored before accepting, so the document also holds a field still being typed
    // in.
    StoreToDocument();
    accept();
}
