// SPDX-License-Identifier: MIT
#pragma once

#include "core/bindingfile.h"
#include "forms/form.h"

#include <QByteArray>

#include <array>
#include <memory>

namespace Ui {
class TSetupSubForm;
}
namespace forms {
class ClickLabel;
}
class TGetKeyForm;

// The key setup window: shows the key bound to each action of binding::slotTable in the game's
// binding file, lets the player re-bind any of them through the key capture dialog, and
// writes the file back on OK. Cancel or Escape leave the file as it was.
class TSetupSubForm : public forms::Form
{
    Q_OBJECT

public:
    explicit TSetupSubForm(QWidget *parent = nullptr);
    ~TSetupSubForm() override;

    // The bind line for a key and a command (with its quotes).
    QByteArray ConfigStr(char key, const QByteArray &command) const;

    // The key capture dialog, built when first needed.
    TGetKeyForm *keyForm();

protected:
    void FormShow() override;
    void FormKeyDown(int key) override;

private:
    // The one handler of the key cells: asks for a new key for the slot (1..slotCount) and
    // puts its bind line in the buffer.
    void KeyCellClick(int slot);
    void OkClick();
    void CancelClick();

    forms::ClickLabel *keyCell(int slot) const;
    // Shows each slot's key word from the buffer, flags the keys that another line of the
    // file binds too, and names in the tooltip the other keys of the slot's command.
    void showKeys();
    void showKey(int slot, const QByteArray &word,
                 const binding::BindingFile::AlsoBound &alsoBound);

    std::unique_ptr<Ui::TSetupSubForm> ui;
    TGetKeyForm *m_keyForm = nullptr;
    // The binding file as read when the window opened, with the player's edits.
    binding::BindingFile ConfigFile;
    // The player's re-bindings since the window opened, by slot (0: none); OK applies them
    // to the file as it is then.
    std::array<char, binding::slotCount> m_edits {};
    // The key cells in slot order: m_cells[0] is slot 1.
    std::array<forms::ClickLabel *, binding::slotCount> m_cells {};
    // False while the file could not be read: the key cells take no clicks, and OK closes
    // the window without saving.
    bool m_loaded = false;
};
