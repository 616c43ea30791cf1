#include "ui/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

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

TEST(QtDialogs, EveryBoxSharesOnePaletteWithReadableDisabledText)
{
    // Qt's style keeps the buttons and frames it draws in a cache keyed by their palette: boxes
    // with palettes of their own would add entries at every prompt, the program growing by some
    // 30 kB each time. The real boxes, shown one after the other, share one palette, and a
    // disabled caption is still the dark grey that reads on a projector.
    QtDialogs dialogs;
    std::vector<qint64> keys;
    for (int i = 0; i < 3; ++i) {
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            keys.push_back(box->palette().cacheKey());
            for (QAbstractButton *b : box->buttons())
                keys.push_back(b->palette().cacheKey());
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        });
        dialogs.MsgBox(QStringLiteral("Quitter ?"), OKCancel, QStringLiteral("Quitter"));
    }
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), keys.front()), 9);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(QApplication::palette().color(QPalette::Disabled, role), QColor(80, 80, 80));
}
