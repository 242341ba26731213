// SPDX-License-Identifier: MIT
#include "launcher/SetupSub.h"

#include "forms/clickcontrols.h"
#include "forms/formshaper.h"
#include "forms/virtualkeys.h"
#include "launcher/GetKey.h"
#include "launcher/pointer.h"
#include "ui_SetupSub.h"

#include <QFontMetrics>
#include <QStyle>

#include <iterator>

namespace {

// Sets a property the window's style sheet selects on; the cell takes the new look only
// when polished anew.
void setStyleProperty(QWidget *cell, const char *name, const QVariant &value)
{
    if (cell->property(name) == value)
        return;
    cell->setProperty(name, value);
    cell->style()->unpolish(cell);
    cell->style()->polish(cell);
    cell->update();
}

// The pixel sizes of the cells' face, largest first, that the style sheet has for key
// words (its "fit" selectors); 0 is the face of a key letter.
constexpr int keyWordSizes[] = {11, 9, 8, 7};

// The size at which a key word fits the cell: the largest that does, or the smallest.
int fittingSize(const QWidget *cell, const QString &word)
{
    QFont font = cell->font();
    for (const int size : keyWordSizes) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(word) <= cell->width())
            return size;
    }
    return std::end(keyWordSizes)[-1];
}

} // namespace

TSetupSubForm::TSetupSubForm(QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TSetupSubForm>())
{
    ui->setupUi(this);
    designLoaded();
    new forms::FormShaper(this, ui->SetupBackground, ui->SetupBackground->pixmap().toImage());

    // The cells are named after their slots in the design; one handler serves them all.
    for (const binding::Slot &slot : binding::slotTable) {
        auto *cell = findChild<forms::ClickLabel *>(QLatin1String(slot.cell));
        Q_ASSERT(cell);
        m_cells[size_t(slot.number - 1)] = cell;
        connect(cell, &forms::ClickLabel::clicked, this,
                [this, number = slot.number] { KeyCellClick(number); });
    }
    connect(ui->Ok, &forms::ClickRegion::clicked, this, &TSetupSubForm::OkClick);
    connect(ui->Cancel, &forms::ClickRegion::clicked, this, &TSetupSubForm::CancelClick);
}

TSetupSubForm::~TSetupSubForm() = default;

QByteArray TSetupSubForm::ConfigStr(char key, const QByteArray &command) const
{
    return binding::ConfigStr(key, command);
}

QByteArray TSetupSubForm::bindLine(int slot, char key) const
{
    return ConfigStr(key, binding::slotTable[size_t(slot - 1)].command);
}

TGetKeyForm *TSetupSubForm::keyForm()
{
    if (!m_keyForm)
        m_keyForm = new TGetKeyForm(this);
    return m_keyForm;
}

forms::ClickLabel *TSetupSubForm::keyCell(int slot) const
{
    return m_cells[size_t(slot - 1)];
}

void TSetupSubForm::FormShow()
{
    const QCursor &pointer = launcher::pointerCursor();
    ui->Ok->setCursor(pointer);
    ui->Cancel->setCursor(pointer);
    for (forms::ClickLabel *cell : m_cells)
        cell->setCursor(pointer);

    // Until the file has been read the window shows no keys and neither re-binds nor
    // saves: if reading fails, the error reaches the player, a click on a key cell or on OK
    // shows it again, and only Cancel closes the window. Edits from an earlier opening that
    // was cancelled are dropped here.
    m_loaded = false;
    m_edits = {};
    for (int slot = 1; slot <= slotCount; ++slot)
        showKey(slot, {}, {});
    const forms::Result loaded = ConfigFile.load(QString::fromLatin1(binding::fileName));
    m_loadError = loaded.error;
    if (!loaded) {
        forms::showError(this, m_loadError);
        return;
    }
    showKeys();
    m_loaded = true;
}

void TSetupSubForm::FormKeyDown(int key)
{
    if (key == forms::vk::Escape)
        done(forms::mrCancel);
}

void TSetupSubForm::KeyCellClick(int slot)
{
    if (!m_loaded) {
        forms::showError(this, m_loadError);
        return;
    }
    TGetKeyForm *dialog = keyForm();
    if (dialog->exec() != forms::mrOk)
        return;
    // The slot's own line takes the new binding; a slot that nothing binds yet gets a new
    // last line.
    const char key = dialog->NewKey;
    ConfigFile.storeLine(slot, bindLine(slot, key));
    m_edits[size_t(slot - 1)] = key;
    showKeys();
}

void TSetupSubForm::showKeys()
{
    const std::array<QList<QByteArray>, slotCount> alsoBound = ConfigFile.alsoBoundToEach();
    for (int slot = 1; slot <= slotCount; ++slot)
        showKey(slot, ConfigFile.keyWord(slot), alsoBound[size_t(slot - 1)]);
}

void TSetupSubForm::showKey(int slot, const QByteArray &word, const QList<QByteArray> &alsoBoundTo)
{
    forms::ClickLabel *cell = keyCell(slot);
    const QString key = QString::fromLatin1(word);
    // A key word (MOUSE1, UPARROW) is set as large as fits its cell, which ends before the
    // next column, and is shown whole in the tooltip.
    const bool wordKey = key.size() > 1;
    setStyleProperty(cell, "fit", 0);
    if (wordKey)
        setStyleProperty(cell, "fit", fittingSize(cell, key));
    setStyleProperty(cell, "shared", !alsoBoundTo.isEmpty());
    cell->setText(cell->fontMetrics().elidedText(key, Qt::ElideRight, cell->width()));

    QStringList tip;
    if (wordKey)
        tip << key;
    if (!alsoBoundTo.isEmpty()) {
        QStringList others;
        for (const QByteArray &command : alsoBoundTo)
            others << QString::fromLatin1(command);
        tip << tr("Also bound to %1").arg(others.join(QLatin1String(", ")));
    }
    cell->setToolTip(tip.join(QLatin1Char('\n')));
}

void TSetupSubForm::OkClick()
{
    if (!m_loaded) {
        forms::showError(this, m_loadError);
        return;
    }
    // The game or an editor may have changed the file since the window opened: the
    // player's re-bindings go into the file as it is now, each on its slot's line there.
    const QString fileName = QString::fromLatin1(binding::fileName);
    binding::BindingFile current;
    forms::Result saved = current.load(fileName);
    if (saved) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (const char key = m_edits[size_t(slot - 1)])
                current.storeLine(slot, bindLine(slot, key));
        }
        saved = current.save(fileName);
    }
    // A failure leaves the window open with the edits.
    if (!saved) {
        forms::showError(this, saved.error);
        return;
    }
    done(forms::mrOk);
}

void TSetupSubForm::CancelClick()
{
    done(forms::mrCancel);
}
