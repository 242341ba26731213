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

// The faces the window's style sheet has for key words (its "fit" selectors), the most
// legible first: Arial, then its narrow cut, never smaller than reads easily. A key letter
// has the cells' own face (no "fit").
struct KeyWordFace
{
    const char *fit;
    const char *family;
    int pixelSize;
};
constexpr KeyWordFace keyWordFaces[] = {
        {"11", "Arial", 11},
        {"10", "Arial", 10},
        {"narrow11", "Arial Narrow", 11},
        {"narrow10", "Arial Narrow", 10},
};

// Pixels a cell's text keeps clear of its right edge, which lies close to the next column or
// on the window's edge.
constexpr int cellMargin = 3;

// The width a cell's text may take.
int textWidth(const QWidget *cell)
{
    return cell->width() - cellMargin;
}

// The face in which a key word fits the cell: the first that does, or the last.
const char *fittingFace(const QWidget *cell, const QString &word)
{
    QFont font = cell->font();
    for (const KeyWordFace &face : keyWordFaces) {
        font.setFamily(QLatin1String(face.family));
        font.setPixelSize(face.pixelSize);
        if (QFontMetrics(font).horizontalAdvance(word) <= textWidth(cell))
            return face.fit;
    }
    return std::end(keyWordFaces)[-1].fit;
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
    const std::array<binding::BindingFile::AlsoBound, slotCount> alsoBound
            = ConfigFile.alsoBoundEach();
    for (int slot = 1; slot <= slotCount; ++slot)
        showKey(slot, ConfigFile.keyWord(slot), alsoBound[size_t(slot - 1)]);
}

void TSetupSubForm::showKey(int slot, const QByteArray &word,
                            const binding::BindingFile::AlsoBound &alsoBound)
{
    forms::ClickLabel *cell = keyCell(slot);
    const QString key = QString::fromLatin1(word);
    // A key word (MOUSE1, UPARROW) is set in the most legible face that fits its cell, which
    // ends before the next column, and is shown whole in the tooltip. One too long even in
    // the narrowest face loses letters from its middle: its start and end tell MOUSE2 from
    // MOUSE3 and MWHEELUP from MWHEELDOWN.
    const bool wordKey = key.size() > 1;
    setStyleProperty(cell, "fit", QString());
    if (wordKey)
        setStyleProperty(cell, "fit", QString::fromLatin1(fittingFace(cell, key)));
    setStyleProperty(cell, "shared", !alsoBound.commands.isEmpty());
    cell->setText(cell->fontMetrics().elidedText(key, Qt::ElideMiddle, textWidth(cell)));

    const auto listed = [](const QList<QByteArray> &texts) {
        QStringList list;
        for (const QByteArray &text : texts)
            list << QString::fromLatin1(text);
        return list.join(QLatin1String(", "));
    };
    QStringList tip;
    if (wordKey)
        tip << key;
    // The key also fires something else: the cell is flagged, and the tip says what.
    if (!alsoBound.commands.isEmpty())
        tip << tr("Also bound to %1").arg(listed(alsoBound.commands));
    // Other keys fire the slot's command too, and go on doing so after a re-binding.
    if (!alsoBound.keys.isEmpty())
        tip << tr("Also on %1").arg(listed(alsoBound.keys));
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
