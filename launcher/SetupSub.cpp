// SPDX-License-Identifier: MIT
#include "launcher/SetupSub.h"

#include "core/filesite.h"
#include "forms/clicklabel.h"
#include "forms/formshaper.h"
#include "forms/virtualkeys.h"
#include "launcher/GetKey.h"
#include "launcher/pointer.h"
#include "ui_SetupSub.h"

#include <QDir>
#include <QFileInfo>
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

// The faces a key is set in, bold: a key letter in the cells' own, a key word (MOUSE1,
// UPARROW) in the most legible of the others that fits its cell, which ends before the next
// column: Arial, then its narrow cut, never smaller than reads easily.
struct KeyFace
{
    const char *family;
    int pixelSize;
};
constexpr KeyFace keyLetterFace {"Arial", 13};
constexpr KeyFace keyWordFaces[] = {
        {"Arial", 11},
        {"Arial", 10},
        {"Arial Narrow", 11},
        {"Arial Narrow", 10},
};

QFont keyFont(const KeyFace &face)
{
    QFont font {QLatin1String(face.family)};
    font.setPixelSize(face.pixelSize);
    font.setBold(true);
    return font;
}

// Pixels a cell's text keeps clear of its right edge, which lies close to the next column or
// on the window's edge.
constexpr int cellMargin = 3;

// The width a cell's text may take.
int textWidth(const QWidget *cell)
{
    return cell->width() - cellMargin;
}

// The font a key is shown in: for a key word the first face in which it fits the cell, or
// the last.
QFont fittingFont(const QWidget *cell, const QString &key)
{
    if (key.size() <= 1)
        return keyFont(keyLetterFace);
    for (const KeyFace &face : keyWordFaces) {
        const QFont font = keyFont(face);
        if (QFontMetrics(font).horizontalAdvance(key) <= textWidth(cell))
            return font;
    }
    return keyFont(std::end(keyWordFaces)[-1]);
}

// Reads the game's binding file in the game folder (the current directory), found there as
// Windows finds it: VANTORIX.CFG or Vantorix.cfg does as well as vantorix.cfg. In a folder that
// Windows keeps the game from writing (Program Files) it is the game's own copy, which
// Windows keeps elsewhere: the file read and the file written are the ones the game uses.
// `site`, when given, is set to where it was read and is to be written.
core::Result loadConfig(binding::BindingFile &file, core::FileSite *site = nullptr)
{
    QString found;
    core::Result loaded = binding::findFile(QDir::current(), &found);
    if (!loaded)
        return loaded;
    const core::FileSite where = core::siteOf(found);
    loaded = file.load(where.read);
    if (loaded && site)
        *site = where;
    return loaded;
}

// The commands of the file as the setup window names them: a slot's command by its row's
// caption, any other as the file has it.
QStringList actionNames(const QList<QByteArray> &commands)
{
    QStringList names;
    for (const QByteArray &command : commands) {
        const int slot = binding::slotOfCommand(command);
        names << (slot > 0 ? QString::fromLatin1(binding::slotTable[size_t(slot - 1)].caption)
                           : QString::fromLatin1(command));
    }
    return names;
}

} // namespace

TSetupSubForm::TSetupSubForm(QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TSetupSubForm>())
{
    ui->setupUi(this);
    designLoaded();
    new forms::FormShaper(this, ui->SetupBackground, ui->SetupBackground->pixmap().toImage());

    // The design has a caption label and a key cell for each slot, named in slotControls; the
    // slot table gives the caption. One handler serves all the cells.
    for (const binding::Slot &slot : binding::slotTable) {
        const SlotControls &controls = slotControls[size_t(slot.number - 1)];
        auto *caption = findChild<QLabel *>(QLatin1String(controls.caption));
        auto *cell = findChild<forms::ClickLabel *>(QLatin1String(controls.cell));
        if (!caption || !cell)
            qFatal("SetupSub.ui lacks the caption label %s or the key cell %s of slot %d",
                   controls.caption, controls.cell, slot.number);
        caption->setText(QString::fromLatin1(slot.caption));
        m_cells[size_t(slot.number - 1)] = cell;
        connect(cell, &forms::ClickLabel::clicked, this,
                [this, number = slot.number] { KeyCellClick(number); });
    }
    connect(ui->Ok, &forms::ClickLabel::clicked, this, &TSetupSubForm::OkClick);
    connect(ui->Cancel, &forms::ClickLabel::clicked, this, &TSetupSubForm::CancelClick);
}

TSetupSubForm::~TSetupSubForm() = default;

QByteArray TSetupSubForm::ConfigStr(char key, const QByteArray &command) const
{
    return binding::ConfigStr(key, command);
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

    // Until the file has been read the window shows no keys and offers no edits: if reading
    // fails, the error reaches the player once, the key cells take no clicks (nor the
    // pointer that invites them), and OK, with nothing to save, closes the window as Cancel
    // does. Edits from an earlier opening that was cancelled are dropped here.
    m_loaded = false;
    m_edits = {};
    for (int slot = 1; slot <= binding::slotCount; ++slot)
        showKey(slot, {}, {});
    const core::Result loaded = loadConfig(ConfigFile);
    m_loaded = loaded.ok();
    for (forms::ClickLabel *cell : m_cells) {
        if (m_loaded)
            cell->setCursor(pointer);
        else
            cell->unsetCursor();
    }
    if (!loaded) {
        forms::showError(this, loaded.error);
        return;
    }
    showKeys();
}

void TSetupSubForm::FormKeyDown(int key)
{
    if (key == forms::vk::Escape)
        done(forms::mrCancel);
}

void TSetupSubForm::KeyCellClick(int slot)
{
    if (!m_loaded)
        return;
    TGetKeyForm *dialog = keyForm();
    if (dialog->exec() != forms::mrOk)
        return;
    // The slot's own line takes the new binding; a slot that nothing binds yet gets a new
    // last line.
    const char key = dialog->NewKey;
    ConfigFile.store(slot, key);
    m_edits[size_t(slot - 1)] = key;
    showKeys();
}

void TSetupSubForm::showKeys()
{
    const std::array<binding::BindingFile::AlsoBound, binding::slotCount> alsoBound
            = ConfigFile.alsoBoundEach();
    for (int slot = 1; slot <= binding::slotCount; ++slot)
        showKey(slot, ConfigFile.keyWord(slot), alsoBound[size_t(slot - 1)]);
}

void TSetupSubForm::showKey(int slot, const QByteArray &word,
                            const binding::BindingFile::AlsoBound &alsoBound)
{
    forms::ClickLabel *cell = keyCell(slot);
    const QString key = QString::fromLatin1(word);
    // A key word is shown whole in the tooltip. One too long for the cell even in the
    // narrowest face loses letters from its middle: its start and end tell MOUSE2 from MOUSE3
    // and MWHEELUP from MWHEELDOWN.
    const bool wordKey = key.size() > 1;
    setStyleProperty(cell, "shared", !alsoBound.commands.isEmpty());
    cell->setFont(fittingFont(cell, key));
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
        tip << tr("Also bound to %1")
                        .arg(actionNames(alsoBound.commands).join(QLatin1String(", ")));
    // Other keys fire the slot's command too, and go on doing so after a re-binding.
    if (!alsoBound.keys.isEmpty())
        tip << tr("Also on %1").arg(listed(alsoBound.keys));
    cell->setToolTip(tip.join(QLatin1Char('\n')));
}

void TSetupSubForm::OkClick()
{
    // Nothing was read, so there is nothing to save.
    if (!m_loaded) {
        done(forms::mrCancel);
        return;
    }
    // The game or an editor may have changed the file since the window opened: the
    // player's re-bindings go into the file as it is now, each on its slot's line there.
    binding::BindingFile current;
    core::FileSite site;
    core::Result saved = loadConfig(current, &site);
    if (saved) {
        for (int slot = 1; slot <= binding::slotCount; ++slot) {
            if (const char key = m_edits[size_t(slot - 1)])
                current.store(slot, key);
        }
        // The game's own copy, kept by Windows out of a protected game folder, may not have
        // its folders yet; the game folder itself is never made.
        if (site.write != site.read && !QFileInfo::exists(site.write))
            QDir().mkpath(QFileInfo(site.write).absolutePath());
        // Under the name it has in the folder: VANTORIX.CFG stays VANTORIX.CFG.
        saved = current.save(site.write);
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
