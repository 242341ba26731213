// SPDX-License-Identifier: MIT
#include "launcher/About.h"

#include "forms/virtualkeys.h"
#include "launcher/pointer.h"
#include "ui_About.h"

#include <QFile>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

TAboutForm::TAboutForm(QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);
    designLoaded();
    // The box's bottom row lies under the OK label's top row. Kept above the label, the
    // box can move the pixels already on screen on each tick and paint only the strip
    // uncovered at its bottom; under it, every tick would repaint the whole box.
    ui->ScrollingCreditsBox->raise();

    QTextOption layout = ui->CreditMemo->document()->defaultTextOption();
    layout.setAlignment(Qt::AlignHCenter);
    ui->CreditMemo->document()->setDefaultTextOption(layout);

    // The credits are built into the program. A line is one block; the file's closing
    // line break starts no block of its own.
    QFile credits(QStringLiteral(":/credits.txt"));
    if (credits.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QString text = QString::fromUtf8(credits.readAll());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        ui->CreditMemo->setPlainText(text);
    } else {
        qWarning("The credits are missing from the program: %s", qPrintable(credits.errorString()));
    }
    // The credits repaint a strip on every tick of the scroll: each line keeps its shaped
    // glyphs instead of shaping them again.
    for (QTextBlock block = ui->CreditMemo->document()->begin(); block.isValid();
         block = block.next())
        block.layout()->setCacheEnabled(true);

    connect(ui->OKLabel, &forms::ClickLabel::clicked, this, &TAboutForm::OKLabelClick);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormShow()
{
    ui->OKLabel->setCursor(launcher::pointerCursor());
    ui->ScrollingCreditsBox->StartCredits();
}

void TAboutForm::FormKeyDown(int key)
{
    // Escape closes the window, which ends its modal state as a cancel; no other key
    // does anything here.
    if (key == forms::vk::Escape)
        close();
}

void TAboutForm::OKLabelClick()
{
    done(forms::mrOk);
}
