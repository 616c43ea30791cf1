#include "ui/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

TEST(ScriptedDialogs, AnswersFromTheScriptAndRecords)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerMsgBox(ResultNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Voulez-vous quitter ?"), YesNoCancel, QStringLiteral("Quitter")), ResultNo);
    // Without a scripted answer, Enter's: the first button.
    EXPECT_EQ(MsgBox(QStringLiteral("Encore ?"), YesNoCancel, QStringLiteral("Quitter")), ResultYes);
    EXPECT_EQ(MsgBox(QStringLiteral("Attention")), ResultOK);
    dialogs.AnswerInput(QStringLiteral("7"));
    EXPECT_EQ(InputBox(QStringLiteral("Vitesse ?")), "7");
    EXPECT_EQ(InputBox(QStringLiteral("Vitesse ?")), ""); // cancelled
    ASSERT_EQ(dialogs.Log().size(), 5u);
    EXPECT_EQ(dialogs.Log()[0].title, "Quitter");
    EXPECT_EQ(dialogs.Log()[2].title, "Orvelane"); // a box without title bears the program's
    EXPECT_EQ(dialogs.Log()[3].title, "Orvelane");
}

// Drives the real Qt message box from inside its own event loop: what the user sees and what each
// key gives.
TEST(QtDialogs, FrenchButtonsNoIconAndCancelOnEscape)
{
    QtDialogs dialogs;
    QStringList captions;
    bool iconless = false;
    QString defaultCaption;
    auto inspectThen = [&](int key) {
        QTimer::singleShot(0, [&, key] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            captions.clear();
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            iconless = box->icon() == QMessageBox::NoIcon;
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
    };
    inspectThen(Qt::Key_Escape);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Quitter ?"), YesNoCancel, QStringLiteral("Quitter")), ResultCancel);
    captions.sort();
    EXPECT_EQ(captions, QStringList({"Annuler", "Non", "Oui"}));
    EXPECT_TRUE(iconless);
    EXPECT_EQ(defaultCaption, "Oui");

    inspectThen(Qt::Key_Return);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Quitter ?"), OKCancel, QStringLiteral("Quitter")), ResultOK);
    inspectThen(Qt::Key_Escape);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Quitter ?"), OKCancel, QStringLiteral("Quitter")), ResultCancel);
    inspectThen(Qt::Key_Escape);
    EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Attention"), OKOnly, QStringLiteral("Avertissement")), ResultOK);
    EXPECT_EQ(captions, QStringList({"OK"}));
}

TEST(QtDialogs, QtsOwnTextsAreFrench)
{
    // The program loads Qt's French translation before its first widget, so that the texts Qt
    // writes itself (file dialogs, standard buttons) are French too.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), "Annuler");
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text().remove(u'&'), "Ouvrir");
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove(u'&'), "Enregistrer");
}
