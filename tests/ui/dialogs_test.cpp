#include "ui/dialogs.h"
#include "ui/keyboard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QFileIconProvider>
#include <QMimeDatabase>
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

TEST(QtDialogs, TheFocusMarkFramesTheFocusedButtonOfABox)
{
    // The row of buttons hands the focus to its default button: the mark frames that button, not
    // the whole row.
    QtDialogs dialogs;
    QRect mark, button;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::qWait(20);
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        button = QRect(focused->mapTo(box, QPoint(0, 0)), focused->size());
        for (QWidget *w : box->findChildren<QWidget *>())
            if (IsFocusMark(w) && w->isVisible())
                mark = QRect(w->mapTo(box, QPoint(0, 0)), w->size());
        box->reject();
    });
    dialogs.MsgBox(QStringLiteral("Quitter ?"), YesNoCancel, QStringLiteral("Quitter"));
    const int reach = focusMarkWidth + focusMarkGap;
    EXPECT_EQ(mark, button.adjusted(-reach, -reach, reach, reach));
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

TEST(QtDialogs, FileDialogColumnsAreAsWideAsTheirTexts)
{
    // The real "Enregistrer" dialog, looked at from inside its own event loop once the folder is
    // listed (a folder of our own: a subfolder and a file, each with its type and date): no column
    // of the detailed list cuts its French header ("Dernière modification") or, but for the names,
    // its contents (dates, sizes, types).
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("séances")));
    QFile file(folder.filePath(QStringLiteral("courbe.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("V (mL);pH\n0;2,9\n");
    file.close();

    QStringList cut;
    int columns = 0;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *view = dialog->findChild<QTreeView *>();
        ASSERT_NE(view, nullptr);
        // Listed: the two entries are there, and the columns have been fitted to them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }, 5000));
        QTest::qWait(50);
        QHeaderView *header = view->header();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            ++columns;
            const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
            if (header->sectionSize(i) < header->sectionSizeHint(i))
                cut << title + QStringLiteral(" (titre)");
            if (i > 0 && header->sectionSize(i) < static_cast<QAbstractItemView *>(view)->sizeHintForColumn(i))
                cut << title + QStringLiteral(" (contenu)");
        }
        dialog->reject();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.SaveFileName(QStringLiteral("Enregistrer les données"), QStringLiteral("Tableau CSV (*.csv)"),
                                   folder.filePath(QStringLiteral("donnees.csv"))),
              QString());
    EXPECT_EQ(columns, 4);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

TEST(QtDialogs, FileTypesInTheSystemsFoldersAreToldWithoutReadingThem)
{
    // Telling a file's kind by its content reads it, and some files of the system's folders never
    // answer (/proc/kmsg, for the administrator, who then had the dialog and the program stuck):
    // those are told by their name alone. /proc/self/status reads as text, but its name says nothing.
    const QString nameOnly = QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
    QString systemFile;
    QString ownFile;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile text(folder.filePath(QStringLiteral("status")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Name:\tcat\nState:\tR (running)\n");
    text.close();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QAbstractFileIconProvider *types = dialog->iconProvider();
        ASSERT_NE(types, nullptr);
        systemFile = types->type(QFileInfo(QStringLiteral("/proc/self/status")));
        ownFile = types->type(QFileInfo(text.fileName()));
        dialog->reject();
    });
    QtDialogs dialogs;
    dialogs.OpenFileName(QStringLiteral("Ouvrir une séance"), QStringLiteral("Tous les fichiers (*)"));
    EXPECT_EQ(systemFile, nameOnly);
    EXPECT_NE(ownFile, nameOnly); // a file of one's own is still told by its content
}
