#include "launcher/SetupSub.h"

#include "launcher/GetKey.h"
#include "forms/application.h"
#include "forms/clickcontrols.h"
#include "launcher/pointer.h"
#include "forms/virtualkeys.h"

#include <QStyle>

TSetupSubForm *SetupSubForm = nullptr;

namespace {

constexpr char sharedProperty[] = "shared";

QString keyCaption(char key)
{
    return QString(QChar::fromLatin1(key));
}

} // namespace

TSetupSubForm::TSetupSubForm(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();
    SetupSubShaper
            = new forms::FormShaper(this, SetupBackground, SetupBackground->pixmap().toImage());

    m_cells = {Weap1, Weap2,  Weap3, Weap4, Weap5, Weap6, Weap7, Weap8,
               Weap9, Weap10, WeapG, Item1, Item2, Item3, Item4};

    bind(Weap1, &forms::ClickLabel::clicked, &TSetupSubForm::Weap1Click);
    bind(Weap2, &forms::ClickLabel::clicked, &TSetupSubForm::Weap2Click);
    bind(Weap3, &forms::ClickLabel::clicked, &TSetupSubForm::Weap3Click);
    bind(Weap4, &forms::ClickLabel::clicked, &TSetupSubForm::Weap4Click);
    bind(Weap5, &forms::ClickLabel::clicked, &TSetupSubForm::Weap5Click);
    bind(Weap6, &forms::ClickLabel::clicked, &TSetupSubForm::Weap6Click);
    bind(Weap7, &forms::ClickLabel::clicked, &TSetupSubForm::Weap7Click);
    bind(Weap8, &forms::ClickLabel::clicked, &TSetupSubForm::Weap8Click);
    bind(Weap9, &forms::ClickLabel::clicked, &TSetupSubForm::Weap9Click);
    bind(Weap10, &forms::ClickLabel::clicked, &TSetupSubForm::Weap10Click);
    bind(WeapG, &forms::ClickLabel::clicked, &TSetupSubForm::WeapGClick);
    bind(Item1, &forms::ClickLabel::clicked, &TSetupSubForm::Item1Click);
    bind(Item2, &forms::ClickLabel::clicked, &TSetupSubForm::Item2Click);
    bind(Item3, &forms::ClickLabel::clicked, &TSetupSubForm::Item3Click);
    bind(Item4, &forms::ClickLabel::clicked, &TSetupSubForm::Item4Click);
    bind(Ok, &forms::ClickRegion::clicked, &TSetupSubForm::OkClick);
    bind(Cancel, &forms::ClickRegion::clicked, &TSetupSubForm::CancelClick);
}

QByteArray TSetupSubForm::ConfigStr(char key, const QByteArray &command) const
{
    return binding::ConfigStr(key, command);
}

forms::ClickLabel *TSetupSubForm::keyCell(int slot) const
{
    return m_cells[size_t(slot - 1)];
}

void TSetupSubForm::FormShow()
{
    launcher::registerPointerCursor();
    const QCursor pointer = forms::Application::instance()->cursor(launcher::pointerCursor);
    Ok->setCursor(pointer);
    Cancel->setCursor(pointer);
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
    ConfigFile.load(QString::fromLatin1(binding::fileName));

    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::optional<char> key = ConfigFile.key(slot);
        keyCell(slot)->setText(key ? keyCaption(*key) : QString());
    }
    for (int slot = 1; slot <= slotCount; ++slot)
        Commands[slot - 1] = QByteArray(binding::slotTable[size_t(slot - 1)].command);

    updateSharedFlags();
    m_loaded = true;
}

void TSetupSubForm::FormKeyDown(int key)
{
    if (key == forms::vk::Escape)
        setModalResult(forms::mrCancel);
}

void TSetupSubForm::rebind(int slot)
{
    if (!m_loaded || !ConfigFile.canStore(slot))
        return;
    if (GetKeyForm->showModal() != forms::mrOk)
        return;

    forms::ClickLabel *cell = keyCell(slot);
    cell->setText(keyCaption(GetKeyForm->NewKey));
    const char key = cell->text().at(0).toLatin1();
    ConfigFile.storeLine(slot, ConfigStr(key, Commands[slot - 1]));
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
    // The colour comes from the cell's style sheet ([shared="true"]), which only looks at
    // the property again when the cell is polished anew.
    cell->style()->unpolish(cell);
    cell->style()->polish(cell);
    cell->update();
}

void TSetupSubForm::OkClick()
{
    if (!m_loaded)
        return;
    // A failed save throws before the result is set: the window stays open with the edits.
    ConfigFile.save(QString::fromLatin1(binding::fileName));
    setModalResult(forms::mrOk);
}

void TSetupSubForm::CancelClick()
{
    setModalResult(forms::mrCancel);
}

void TSetupSubForm::Weap1Click()
{
    rebind(1);
}
void TSetupSubForm::Weap2Click()
{
    rebind(2);
}
void TSetupSubForm::Weap3Click()
{
    rebind(3);
}
void TSetupSubForm::Weap4Click()
{
    rebind(4);
}
void TSetupSubForm::Weap5Click()
{
    rebind(5);
}
void TSetupSubForm::Weap6Click()
{
    rebind(6);
}
void TSetupSubForm::Weap7Click()
{
    rebind(7);
}
void TSetupSubForm::Weap8Click()
{
    rebind(8);
}
void TSetupSubForm::Weap9Click()
{
    rebind(9);
}
void TSetupSubForm::Weap10Click()
{
    rebind(10);
}
void TSetupSubForm::WeapGClick()
{
    rebind(11);
}
void TSetupSubForm::Item1Click()
{
    rebind(12);
}
void TSetupSubForm::Item2Click()
{
    rebind(13);
}
void TSetupSubForm::Item3Click()
{
    rebind(14);
}
void TSetupSubForm::Item4Click()
{
    rebind(15);
}
