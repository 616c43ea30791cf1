/*
 * Tests the data menu of a simulation window through RecordingWindow, which fills a
 * table::Recorder with a falling body and offers it, plus a small rope table, to SimulationWindow.
 * ui::ScriptedDialogs answers file dialogs and logs what would be shown, so the tests can check
 * both the dialogs and their absence. The first test checks that the menu entries stay disabled
 * and inert before a run, then copies both tables as tab-separated text. The others check the CSV
 * save, its failure on a missing folder, and that python3 can read the saved file.
 */
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/simulationwindow.h"
#include "tabletext.h"
#include "ui/dialogs.h"

using namespace shell;

namespace {

// A window that records a falling body when told to, and offers the positions as a second table.
class RecordingWindow : public SimulationWindow {
public:
    RecordingWindow() : SimulationWindow(QStringLiteral("désintégration"))
    {
        AddQuitMenu();
        AddHelpMenu();
        // The lambda captures this, so the table is read when copying or saving, not when the menu
        // is built.
        OfferData([this] { return recorder.ToTable(); });
        OfferMoreData(QStringLiteral("Copier la corde"), QStringLiteral("copiercorde"), [this] {
            table::Table rope;
            // While nothing is recorded the rope table stays empty, so its entry is disabled like
            // the others.
            if (!recorder.Empty())
                rope.Add("x (m)").numbers = {0, 0.1, 0.2};
            return rope;
        });
    }
    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            const double t = i * 0.1;
            // For i=1: t=0.1, y=0.5·9.81·0.01≈0.04905, v=0.981. Rows with i a multiple of 3 get
            // kNoValue, which comes out as an empty cell.
            recorder.Add({t, 0.5 * 9.81 * t * t, i % 3 ? 9.81 * t : table::kNoValue});
        }
    }
    // The column order must match the order of the values passed to Add in Run.
    table::Recorder recorder{{"t (s)", "y (m)", "v (m/s)"}};
};

QStringList MenuBarCaptions(QMainWindow &window)
{
    QStringList captions;
    // Removes the '&' mnemonic markers so the captions compare as plain text.
    for (QAction *action : window.menuBar()->actions())
        captions << action->text().remove(QLatin1Char('&'));
    return captions;
}

} // namespace

TEST(DataMenu, DisabledUntilTheSimulationHasRunThenCopiesTabSeparatedText)
{
    ui::ScriptedDialogs dialogs;
    QWidget home;
    RecordingWindow window;
    window.Open(&home);
    EXPECT_EQ(MenuBarCaptions(window),
              (QStringList{"Quitter", "Image", "Données", "?"}));
    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("donnees"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << action->text().remove(QLatin1Char('&'));
    EXPECT_EQ(entries, (QStringList{"Copier les données", "Enregistrer les données…", "Copier la corde"}));

    for (QAction *action : menu->actions()) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        EXPECT_EQ(action->statusTip(), "Aucune donnée : lancez d'abord la simulation");
    }
    // A known clipboard text shows whether CopyData overwrote it.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    window.CopyData();
    window.SaveData();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant"); // nothing to copy: the clipboard is kept
    EXPECT_TRUE(dialogs.Log().empty());                      // nor a file dialog to no purpose

    window.Run(4);
    // Stands in for the user opening the menu; the enabled state checked below is expected only
    // after this signal.
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        EXPECT_TRUE(action->statusTip().isEmpty());
    }
    window.CopyDataAction()->trigger();
    // Decimals use a comma and full double precision, as in 0,30000000000000004. Missing speeds
    // are empty cells, and every row ends with a newline.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "t (s)\ty (m)\tv (m/s)\n"
                                                      "0\t0\t\n"
                                                      "0,1\t0,04905000000000001\t0,9810000000000001\n"
                                                      "0,2\t0,19620000000000004\t1,9620000000000002\n"
                                                      "0,30000000000000004\t0,4414500000000001\t\n");
    // Index 1 selects the second offered table, the rope.
    window.CopyDataAction(1)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x (m)\n0\n0,1\n0,2\n");
    window.hide();
}

TEST(DataMenu, SavesACsvFileWholeOrNotAtAll)
{
    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
    QWidget home;
    RecordingWindow window;
    window.Open(&home);
    window.Run(5);
    emit window.findChild<QMenu *>(QStringLiteral("donnees"))->aboutToShow(); // the user opens the menu

    // No extension: ".csv" is added.
    dialogs.AnswerFile(folder.filePath(QStringLiteral("chute")));
    window.SaveDataAction()->trigger();
    // Only the save dialog is logged; its title and filter are part of the contract.
    ASSERT_EQ(dialogs.Log().size(), 1U);
    EXPECT_EQ(dialogs.Log()[0].title, "Enregistrer les données");
    EXPECT_EQ(dialogs.Log()[0].filter, "Tableau CSV (*.csv)");
    QFile saved(folder.filePath(QStringLiteral("chute.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the same table as ToText with ';' as separator.
    EXPECT_EQ(saved.readAll().toStdString(), table::ToText(window.recorder.ToTable(), ';'));
    saved.close();

    // A folder that does not exist: the French reason, nothing written.
    dialogs.ClearLog();
    dialogs.AnswerFile(folder.filePath(QStringLiteral("absent/chute.csv")));
    window.SaveData();
    // The log now holds the file dialog at index 0 and the message box at index 1.
    ASSERT_EQ(dialogs.Log().size(), 2U);
    EXPECT_EQ(dialogs.Log()[1].kind, "MsgBox");
    EXPECT_TRUE(dialogs.Log()[1].text.startsWith("Les données n'ont pas pu être enregistrées"))
        << dialogs.Log()[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("absent/chute.csv"))));
    window.hide();
}

TEST(DataMenu, PythonReadsTheSavedFile)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 on this machine";
    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
    QWidget home;
    RecordingWindow window;
    window.Open(&home);
    // With a limit of 40 rows, Run(50) keeps only rows 10 to 49.
    window.recorder = table::Recorder({"t (s)", "y (m)", "v (m/s)"}, 40);
    window.Run(50); // ten rows dropped: the comment line comes first
    const QString path = folder.filePath(QStringLiteral("chute.csv"));
    dialogs.AnswerFile(path);
    window.SaveData();
    ASSERT_TRUE(QFile::exists(path));

    // pandas where it is installed, else the csv module with the comma read by hand.
    const char *script = R"py(import sys
path = sys.argv[1]
try:
    import pandas
    frame = pandas.read_csv(path, sep=";", decimal=",", comment="#", encoding="utf-8")
    print(len(frame), len(frame.columns), "|".join(frame.columns), frame["y (m)"].iloc[-1], frame["v (m/s)"].isna().sum(), sep=";")
except ImportError:
    import csv, math
    with open(path, encoding="utf-8", newline="") as f:
        rows = [r for r in csv.reader(f, delimiter=";") if r and not r[0].startswith("#")]
    header, body = rows[0], rows[1:]
    values = [[float(c.replace(",", ".")) if c else math.nan for c in r] for r in body]
    print(len(values), len(header), "|".join(header), values[-1][1], sum(1 for r in values if math.isnan(r[2])), sep=";")
)py";
    QProcess process;
    // The script is passed with -c, and the path reaches it as sys.argv[1].
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Both branches of the script print five fields joined by ';'.
    const QStringList answer = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char(';'));
    ASSERT_EQ(answer.size(), 5) << answer.join(QLatin1Char(' ')).toStdString();
    // 40 rows, the 50 recorded minus the ten dropped.
    EXPECT_EQ(answer[0], "40");
    EXPECT_EQ(answer[1], "3");
    EXPECT_EQ(answer[2], "t (s)|y (m)|v (m/s)");
    // The last kept row is i=49; t is computed the same way as in Run, so the comparison can be
    // exact.
    const double last = 49 * 0.1;
    EXPECT_EQ(answer[3].toDouble(), 0.5 * 9.81 * last * last) << answer[3].toStdString();
    // Those multiples are 12, 15, …, 48, which makes 13.
    EXPECT_EQ(answer[4], "13"); // rows 10..49 whose index is a multiple of 3 have no speed
    window.hide();
}
