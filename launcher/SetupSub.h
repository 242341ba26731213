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

// The setup window's controls of each slot of binding::slotTable, by their object names in
// SetupSub.ui: the key cell that shows the slot's key, and the label that shows its caption.
// slotControls[0] is slot 1's.
struct SlotControls
{
    const char *cell;
    const char *caption;
};
inline constexpr auto slotControls = std::to_array<SlotControls>({
        {"Weap1", "Label1"},
        {"Weap2", "Label2"},
        {"Weap3", "Label5"},
        {"Weap4", "Label7"},
        {"Weap5", "Label3"},
        {"Weap6", "Label10"},
        {"Weap7", "Label11"},
        {"Weap8", "Label4"},
        {"Weap9", "Label9"},
        {"Weap10", "Label6"},
        {"WeapG", "Label8"},
        {"Item1", "Label13"},
        {"Item2", "Label14"},
        {"Item3", "Label12"},
        {"Item4", "Label15"},
});
static_assert(slotControls.size() == binding::slotTable.size(),
              "every slot of binding::slotTable needs its controls in the setup window");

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
