#include "launcher/SetupSub.h"

#include "forms/clickcontrols.h"
#include "forms/formshaper.h"
#include "forms/virtualkeys.h"
#include "launcher/GetKey.h"
#include "launcher/pointer.h"
#include "ui_SetupSub.h"

#include <QStyle>

#include <stdexcept>

namespace {

constexpr char sharedProperty[] = "shared";

QString keyCaption(char key)
{
    return QString(QChar::fromLatin1(key));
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
    // saves: if reading fails, the error reaches the player and only Cancel is left.
    m_loaded = false;
    for (forms::ClickLabel *cell : m_cells) {
        cell->clear();
        setShared(cell, false);
    }

    // Edits from an earlier opening that was cancelled are dropped here.
    try {
        ConfigFile.load(QString::fromLatin1(binding::fileName));
    } catch (const std::runtime_error &error) {
        forms::showError(this, QString::fromLocal8Bit(error.what()));
        return;
    }

    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::optional<char> key = ConfigFile.key(slot);
        keyCell(slot)->setText(key ? keyCaption(*key) : QString());
    }
    updateSharedFlags();
    m_loaded = true;
}

void TSetupSubForm::FormKeyDown(int key)
{
    if (key == forms::vk::Escape)
        done(forms::mrCancel);
}

void TSetupSubForm::KeyCellClick(int slot)
{
    if (!m_loaded || !ConfigFile.canStore(slot))
        return;
    TGetKeyForm *dialog = keyForm();
    if (dialog->exec() != forms::mrOk)
        return;

    forms::ClickLabel *cell = keyCell(slot);
    cell->setText(keyCaption(dialog->NewKey));
    const char key = cell->text().at(0).toLatin1();
    ConfigFile.storeLine(slot, ConfigStr(key, binding::slotTable[size_t(slot - 1)].command));
    updateSharedFlags();
}

void TSetupSubForm::updateSharedFlags()
{
    const QList<int> shared = ConfigFile.sharedSlots();
    for (int slot = 1; slot <= slotCount; ++slot)
        setShared(keyCell(slot), shared.contains(slot));
}

void TSetupSubForm::setShared(forms::ClickLabel *cell, bool shared)
{
    if (cell->property(sharedProperty).toBool() == shared)
        return;
    cell->setProperty(sharedProperty, shared);
    cell->setToolTip(shared ? tr("Also bound to another action") : QString());
    // The colour comes from the window's style sheet ([shared="true"]), which only looks at
    // the property again when the cell is polished anew.
    cell->style()->unpolish(cell);
    cell->style()->polish(cell);
    cell->update();
}

void TSetupSubForm::OkClick()
{
    if (!m_loaded)
        return;
    // A failed save leaves the window open with the edits.
    try {
        ConfigFile.save(QString::fromLatin1(binding::fileName));
    } catch (const std::runtime_error &error) {
        forms::showError(this, QString::fromLocal8Bit(error.what()));
        return;
    }
    done(forms::mrOk);
}

void TSetupSubForm::CancelClick()
{
    done(forms::mrCancel);
}
