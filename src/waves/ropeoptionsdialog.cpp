#include "waves/ondeprogressive2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>

#include "shell/simulationwindow.h"
#include "ui/label.h"
#include "ui/text.h"
#include "waves/declaration.h"
#include "waves/rope.h"

namespace waves {

Ondeprogressive2::Ondeprogressive2(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Ondeprogressive2"));
    setWindowTitle(QString::fromUtf8("Boîte de dialogue"));
    // A fixed dialog border, no minimise or maximise button; as a child window it has no task-bar
    // entry.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(280, 243);

    const struct {
        const char *caption;
        int top, bottom; // the scroll bar's Min (top) and Max (bottom)
        const char *accessible;
    } rows[] = {{"Nombre de repères sur la corde (20 à 100) :", maxMarkCount, minMarkCount, "Nombre de repères"},
                {"Epaisseur de la corde    (1 à 150) :", maxMarkSize, minMarkSize, "Epaisseur de la corde"}};
    for (int i = 0; i < 2; ++i) {
        const int left = 12 + 136 * i;
        label1[i] = new ui::Label(this, QStringLiteral("label1"), QString::fromUtf8(rows[i].caption));
        label1[i]->setWordWrap(true);
        label1[i]->Move(left, 14, 124, 44);
        // The range first, then a value inside it.
        VScroll1[i] = new ui::ScrollBar(Qt::Vertical, this, QStringLiteral("VScroll1"));
        VScroll1[i]->SetRange(rows[i].top, rows[i].bottom);
        VScroll1[i]->SetLargeChange(10);
        VScroll1[i]->SetValue(rows[i].top);
        VScroll1[i]->setGeometry(left + 18, 64, 17, 100);
        VScroll1[i]->setAccessibleName(QString::fromUtf8(rows[i].accessible));
        Text1[i] = new ui::TextBox(this, QStringLiteral("Text1"));
        Text1[i]->SetDisplayOnly();
        Text1[i]->SetCentered();
        Text1[i]->setAccessibleName(QString::fromUtf8(rows[i].accessible));
        Text1[i]->setGeometry(left + 46, 102, 52, 22);
        connect(VScroll1[i], &ui::ScrollBar::Change, this, &Ondeprogressive2::VScroll1_Change);
    }

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(10, 180, 260, 4);

    OKButton = new ui::CommandButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    OKButton->setGeometry(36, 196, 96, 30);
    OKButton->SetDefault(true);
    CancelButton = new ui::CommandButton(this, QStringLiteral("CancelButton"), QStringLiteral("Annuler"));
    CancelButton->setGeometry(148, 196, 96, 30);
    connect(OKButton, &ui::CommandButton::Click, this, &Ondeprogressive2::OKButton_Click);
    connect(CancelButton, &ui::CommandButton::Click, this, &Ondeprogressive2::CancelButton_Click);
}

void Ondeprogressive2::Open()
{
    if (QWidget *owner = parentWidget()) {
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    Paint();
}

void Ondeprogressive2::Paint()
{
    // The shared values each time the dialog is shown; a choice not accepted is forgotten.
    VScroll1[0]->SetValue(num::RoundToInteger(declaration::MarkCount));
    VScroll1[1]->SetValue(num::RoundToInteger(declaration::MarkSize));
    VScroll1_Change();
}

void Ondeprogressive2::VScroll1_Change()
{
    Text1[0]->SetText(ui::NumberToText(static_cast<double>(VScroll1[0]->Value())));
    Text1[1]->SetText(ui::NumberToText(static_cast<double>(VScroll1[1]->Value())));
}

void Ondeprogressive2::OKButton_Click()
{
    declaration::MarkCount = VScroll1[0]->Value();
    declaration::MarkSize = VScroll1[1]->Value();
    declaration::RedMarkIndex = num::RoundToInteger16(num::Floor(declaration::MarkCount / 3.0));
    declaration::BlueMarkIndex = num::RoundToInteger(num::Floor(declaration::MarkCount * 2.0 / 3));
    hide();
    refreshOwner();
}

void Ondeprogressive2::CancelButton_Click()
{
    hide();
    refreshOwner();
}

void Ondeprogressive2::refreshOwner()
{
    if (auto *owner = qobject_cast<shell::SimulationWindow *>(parentWidget()))
        owner->Repaint();
}

void Ondeprogressive2::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        emit Hidden();
}

void Ondeprogressive2::closeEvent(QCloseEvent *event)
{
    // The title-bar close button does what "Annuler" does.
    event->ignore();
    CancelButton_Click();
}

void Ondeprogressive2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        CancelButton_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace waves
