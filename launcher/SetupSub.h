#pragma once

#include "launcher/bindingfile.h"
#include "forms/form.h"
#include "forms/formshaper.h"
#include "ui_SetupSub.h"

#include <QByteArray>

#include <array>

namespace forms {
class ClickLabel;
}

// The key setup window: shows the key bound to each of the fifteen actions in the game's
// binding file, lets the player re-bind any of them through the key capture dialog, and
// writes the file back on OK. Cancel or Escape leave the file as it was.
class TSetupSubForm : public forms::Form, private Ui::TSetupSubForm
{
    Q_OBJECT

public:
    explicit TSetupSubForm(QWidget *parent = nullptr);

    // The bind line for a key and a command (with its quotes).
    QByteArray ConfigStr(char key, const QByteArray &command) const;

    static constexpr int slotCount = 15;

protected:
    void FormShow() override;
    void FormKeyDown(int key) override;

private:
    void Weap1Click();
    void Weap2Click();
    void Weap3Click();
    void Weap4Click();
    void Weap5Click();
    void Weap6Click();
    void Weap7Click();
    void Weap8Click();
    void Weap9Click();
    void Weap10Click();
    void WeapGClick();
    void Item1Click();
    void Item2Click();
    void Item3Click();
    void Item4Click();
    void OkClick();
    void CancelClick();

    // Asks for a new key for a slot (1..15) and puts its bind line in the buffer.
    void rebind(int slot);
    // The key cell of a slot (1..15).
    forms::ClickLabel *keyCell(int slot) const;
    // Marks the cells whose key is also bound to another slot.
    void updateSharedFlags();
    void setShared(forms::ClickLabel *cell, bool shared);

    forms::FormShaper *SetupSubShaper = nullptr;
    // The binding file as read when the window opened, with the player's edits.
    binding::BindingFile ConfigFile;
    // The game command of each slot, as written after "bind <key> ".
    QByteArray Commands[slotCount];
    // The key cells in slot order: m_cells[0] is slot 1.
    std::array<forms::ClickLabel *, slotCount> m_cells {};
    // False while the file could not be read: re-binding and OK then do nothing.
    bool m_loaded = false;
};

extern TSetupSubForm *SetupSubForm;
