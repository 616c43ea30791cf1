/*
 * Tests the séance file and the settings inside it. A settings structure lists its values through
 * Visit with declarations (Real, Whole, Flag, Choice, Words, List). ToJson writes these values
 * under readable keys, Write wraps them in the file's text, Parse checks the envelope, and
 * FromJson reads them back, either all of them or none. The menu tests drive a window that offers
 * its settings through a getter and a setter: saving, opening, restarting a séance and refusing
 * bad files. The last test checks the list of recent séances.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/homewindow.h"
#include "shell/recentseances.h"
#include "shell/simulationwindow.h"
#include "ui/dialogs.h"

using namespace shell;

namespace {

// Stored in the file as the text of its option, with carry-over by index: Triangle is written
// "triangle".
enum class Shape { Square, Triangle, Sine };

// Element type of the measured-points list; a nested Visit means that its values are checked and
// named as paths below the list's key.
struct Point {
    double V = 0;
    double pH = 7;
    // Name, unit, default, minimum, maximum; the key gets the unit in brackets, "V (mL)", while
    // kPH with an empty unit stays "pH".
    static constexpr settings::Real kV{"V", "mL", 0, 0, 1000};
    static constexpr settings::Real kPH{"pH", "", 7, 0, 14};
    // Self is deduced as const or not, so one visit order serves both writing and reading.
    template <class Self, class Visitor> static void Visit(Self &self, Visitor &&visit)
    {
        visit(kV, self.V);
        visit(kPH, self.pH);
    }
    bool operator==(const Point &) const = default;
};

// One value of every kind a window declares.
constexpr settings::Real kDuration{"durée", "s", 10, 0.1, 100};
// A whole number from 2 to 101; 7.5 and 1e300 are refused rather than rounded or cut.
constexpr settings::Whole kMarks{"repères", "", 51, 2, 101};
// Only a JSON boolean is accepted; 1 and "non" are refused.
constexpr settings::Flag kTrail{"trace", true};
// The option texts are matched to the enum values by position, so "cercle" is refused.
constexpr settings::Choice<Shape, 3> kShape{"forme", Shape::Sine, {"carré", "triangle", "sinus"}};
// The long text in the refusal cases is refused, not cut to size.
constexpr settings::Words kSpecies{"espèce", "HCl", 40};
constexpr settings::List kPoints{"points mesurés", 100};

// Each field starts from its declaration's default, so Settings() equals Defaults<Settings>().
struct Settings {
    double duration = kDuration.defaultValue;
    int marks = kMarks.defaultValue;
    bool trail = kTrail.defaultValue;
    Shape shape = kShape.defaultValue;
    std::string species{kSpecies.defaultValue};
    std::vector<Point> points;
    template <class Self, class Visitor> static void Visit(Self &self, Visitor &&visit)
    {
        visit(kDuration, self.duration);
        visit(kMarks, self.marks);
        visit(kTrail, self.trail);
        visit(kShape, self.shape);
        visit(kSpecies, self.species);
        visit(kPoints, self.points);
    }
    bool operator==(const Settings &) const = default;
};

// Every field differs from its default; the duration is 0.1 + 0.2 as a double, so an exact round
// trip shows that the text keeps every digit.
const Settings kChanged{0.30000000000000004, 7, false, Shape::Triangle, "acide éthanoïque", {{0, 2.9}, {10.5, 8.7}}};

// A window whose settings are the structure above; `applied` counts the times they were set.
class SettingsWindow : public SimulationWindow {
public:
    SettingsWindow() : SimulationWindow(QStringLiteral("désintégration"))
    {
        AddQuitMenu();
        AddHelpMenu();
        // The getter is used to save the settings and the setter to apply what was read; the
        // setter is never called on a refused file.
        OfferSeance<Settings>([this] { return settings; },
                              [this](const Settings &s) {
                                  settings = s;
                                  // Counts calls to the setter; a bad file must leave it at zero.
                                  ++applied;
                              });
    }
    Settings settings;
    int applied = 0;
};

// Text that is not a JSON object gives an empty object.
QJsonObject Root(const QByteArray &text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

TEST(SeanceSettings, EveryKindOfValueGoesThroughTheFileAndComesBackExactly)
{
    EXPECT_EQ(settings::Defaults<Settings>(), Settings());
    const QJsonObject json = seance::ToJson(kChanged);
    // Readable keys, with their units.
    EXPECT_EQ(json.value(QStringLiteral("durée (s)")).toDouble(), 0.30000000000000004);
    EXPECT_EQ(json.value(QStringLiteral("forme")).toString(), QStringLiteral("triangle"));
    EXPECT_EQ(json.value(QStringLiteral("points mesurés")).toArray().size(), 2);
    // Through the file's text, as a teacher's file goes.
    const QByteArray text = seance::Write(QStringLiteral("desintegration"), QStringLiteral("titre"), json);
    seance::File file;
    QString message;
    // Accepts any window key, so only the round trip itself is tested.
    ASSERT_TRUE(seance::Parse(text, QStringLiteral("x.orvelane"), [](const QString &) { return true; }, file,
                              message))
        << message.toStdString();
    Settings read;
    seance::Problem problem;
    ASSERT_TRUE(seance::FromJson(file.settings, read, problem));
    EXPECT_EQ(read, kChanged);
    EXPECT_TRUE(problem.unknownKeys.isEmpty());
}

TEST(SeanceSettings, AValueOfTheWrongTypeOrOutOfRangeIsNamedAndChangesNothing)
{
    struct Case {
        const char *json;
        const char *badKey;
    };
    // Paths count list elements from 1: "points mesurés[2]" is the bare 5, the second element.
    const Case cases[] = {
        {R"j({"durée (s)": 1000})j", "durée (s)"},            // above its range: refused, never clamped
        {R"j({"durée (s)": 0.05})j", "durée (s)"},            // below
        {R"j({"durée (s)": "10"})j", "durée (s)"},            // a text
        {R"j({"repères": 7.5})j", "repères"},                 // not whole
        {R"j({"repères": 1e300})j", "repères"},
        {R"j({"trace": 1})j", "trace"},
        {R"j({"forme": "cercle"})j", "forme"},
        {R"j({"espèce": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})j", "espèce"},
        {R"j({"points mesurés": {}})j", "points mesurés"},
        {R"j({"points mesurés": [{"V (mL)": 1, "pH": 3}, 5]})j", "points mesurés[2]"},
        {R"j({"points mesurés": [{"V (mL)": 1, "pH": 15}]})j", "points mesurés[1].pH"},
        {R"j({"durée (s)": 5, "trace": "non"})j", "trace"},
    };
    for (const Case &c : cases) {
        // Starts from kChanged, not the defaults, so a partial write would show.
        Settings settings = kChanged;
        seance::Problem problem;
        EXPECT_FALSE(seance::FromJson(Root(c.json), settings, problem)) << c.json;
        EXPECT_EQ(problem.key, QString::fromUtf8(c.badKey)) << c.json;
        EXPECT_EQ(settings, kChanged) << c.json;
    }
}

// Keys this structure lacks are listed with their paths but do not refuse the read; keys that are
// absent leave their field as it was, as marks shows.
TEST(SeanceSettings, KeysOfALaterVersionAreIgnoredAndListedAndMissingKeysKeepTheirValue)
{
    Settings settings = kChanged;
    seance::Problem problem;
    ASSERT_TRUE(seance::FromJson(Root(R"j({"durée (s)": 5, "couleur": "rouge",
                                          "points mesurés": [{"V (mL)": 1, "pH": 3, "incertitude": 0.1}]})j"),
                                 settings, problem));
    EXPECT_EQ(settings.duration, 5);
    EXPECT_EQ(settings.marks, kChanged.marks);
    ASSERT_EQ(settings.points.size(), 1u);
    EXPECT_EQ(settings.points[0], (Point{1, 3}));
    EXPECT_EQ(problem.unknownKeys,
              QStringList({QStringLiteral("points mesurés[1].incertitude"), QStringLiteral("couleur")}));
    EXPECT_TRUE(seance::UnknownKeysStatus(problem.unknownKeys).contains(QStringLiteral("« couleur »")));
}

TEST(SeanceFile, WhatIsNotASeanceForThisProgramIsRefusedWithTheFileNamed)
{
    struct Case {
        QByteArray text;
        const char *why;
    };
    // Refusals come at each level of the envelope: text or bytes that are not JSON, cut-off JSON,
    // another format, a version that is not a number or is too new, an unknown window, and no
    // settings object.
    const Case cases[] = {
        {"V;pH\n0;2,9\n", "ce n'est pas une séance Orvelane."},
        {"\x89PNG\r\n\x1a\n", "ce n'est pas une séance Orvelane."},
        {R"j({"format": "séance Orvelane", "version": 1, "simulation": "dosage", "réglages": {)j", "endommagé"},
        {R"j({"format": "autre chose", "version": 1})j", "ce n'est pas une séance Orvelane."},
        {R"j({"format": "séance Orvelane", "version": "un"})j", "« version »"},
        {R"j({"format": "séance Orvelane", "version": 2, "simulation": "dosage", "réglages": {}})j",
         "version plus récente"},
        {R"j({"format": "séance Orvelane", "version": 1, "simulation": "pendule", "réglages": {}})j",
         "« pendule »"},
        {R"j({"format": "séance Orvelane", "version": 1, "simulation": "dosage"})j", "« réglages »"},
        {R"j([1, 2])j", "ce n'est pas une séance Orvelane."},
    };
    for (const Case &c : cases) {
        seance::File file;
        QString message;
        // Only "dosage" is a known window, so "pendule" is refused by name.
        EXPECT_FALSE(seance::Parse(c.text, QStringLiteral("cours.orvelane"),
                                   [](const QString &key) { return key == QLatin1String("dosage"); }, file, message))
            << c.text.toStdString();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le fichier « cours.orvelane » n'a pas pu être ouvert : ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
    }
}

TEST(SeanceFile, FoldersMissingFilesAndHugeFilesGiveTheirReason)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.orvelane"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file one byte over the limit, made by resizing without writing data.
    file.resize(seance::kMaxFileBytes + 1);
    file.close();
    // Read refuses a folder, a path that does not exist, a device and an oversized file, each with
    // its own reason.
    const std::pair<QString, const char *> cases[] = {
        {dir.path(), "c'est un dossier."},
        {dir.filePath(QStringLiteral("absent.orvelane")), "il n'existe pas."},
        {QStringLiteral("/dev/null"), "ce n'est pas un fichier ordinaire."},
        {huge, "bien trop grand"},
    };
    for (const auto &[path, why] : cases) {
        seance::File read;
        QString message;
        EXPECT_FALSE(seance::Read(path, [](const QString &) { return true; }, read, message));
        EXPECT_TRUE(message.contains(QString::fromUtf8(why))) << message.toStdString();
    }
}

TEST(SeanceMenu, SavesOpensAndGoesBackToTheStartOfTheSeance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cours"));
    ui::ScriptedDialogs dialogs;
    QWidget home;
    SettingsWindow window;
    window.Open(&home);
    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text().remove(QLatin1Char('&'));
    // The séance menu comes just before the "?" menu.
    EXPECT_EQ(menus.indexOf(QStringLiteral("Séance")), menus.indexOf(QStringLiteral("?")) - 1);
    EXPECT_EQ(window.SaveSeanceAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window.OpenSeanceAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    window.settings = kChanged;
    dialogs.AnswerFile(path);
    window.SaveSeanceAction()->trigger();
    // The dialog returned the path without a suffix, so the file must exist with it.
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".orvelane"))); // the suffix is added
    EXPECT_EQ(RecentSeances().value(0), path + QStringLiteral(".orvelane"));

    // A fresh window opens it exactly; its start is the séance, whatever happens after.
    SettingsWindow fresh;
    fresh.Open(&home);
    dialogs.AnswerFile(path + QStringLiteral(".orvelane"));
    fresh.OpenSeanceAction()->trigger();
    EXPECT_EQ(fresh.settings, kChanged);
    fresh.settings.duration = 42;
    // Restart goes back to the settings the séance was opened with, not to the defaults.
    fresh.RestartSeanceAction()->trigger();
    EXPECT_EQ(fresh.settings, kChanged);
}

TEST(SeanceMenu, ABadFileSaysWhyAndChangesNothing)
{
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    QWidget home;
    SettingsWindow window;
    window.Open(&home);
    window.settings = kChanged;
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    // A value out of range is named; a séance for another window gives that window's description;
    // a cut-off file is said to be damaged.
    const std::pair<QString, const char *> cases[] = {
        {write(QStringLiteral("range.orvelane"),
               seance::Write(QStringLiteral("desintegration"), {}, Root(R"j({"durée (s)": 1000})j"))),
         "« durée (s) »"},
        {write(QStringLiteral("other.orvelane"), seance::Write(QStringLiteral("dosage"), {}, {})),
         "Simulation de dosage pH-métrique acide base."},
        {write(QStringLiteral("damaged.orvelane"), "{\"format\": \"séance Orvelane\""), "endommagé"},
    };
    for (const auto &[path, why] : cases) {
        dialogs.AnswerFile(path);
        window.OpenSeanceAction()->trigger();
        ASSERT_FALSE(dialogs.Log().empty());
        EXPECT_TRUE(dialogs.Log().back().text.contains(QString::fromUtf8(why)))
            << dialogs.Log().back().text.toStdString();
        EXPECT_EQ(window.settings, kChanged);
    }
    // None of the three files reached the setter.
    EXPECT_EQ(window.applied, 0);
}

TEST(SeanceMenu, UnknownKeysAreSaidOnceInTheStatus)
{
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    QWidget home;
    SettingsWindow window;
    window.Open(&home);
    // ApplySeance is called directly, without the file dialog; the unknown key does not stop the
    // duration from being applied.
    EXPECT_TRUE(window.ApplySeance(Root(R"j({"durée (s)": 5, "vitesse du vent (m/s)": 3})j"),
                                   dir.filePath(QStringLiteral("x.orvelane"))));
    EXPECT_EQ(window.settings.duration, 5);
    EXPECT_TRUE(window.Status().contains(QStringLiteral("« vitesse du vent (m/s) »")));
}

// After seven files, opening cours5 again moves it to the front without a duplicate, and the list
// keeps five: 5, 7, 6, 4, 3.
TEST(RecentSeances, KeepsTheLastFiveNewestFirstOnce)
{
    // Removes the list file so earlier runs or tests do not affect the order.
    QFile::remove(RecentSeancesFile());
    for (int i = 1; i <= 7; ++i)
        RememberSeance(QStringLiteral("/tmp/cours%1.orvelane").arg(i));
    RememberSeance(QStringLiteral("/tmp/cours5.orvelane"));
    EXPECT_EQ(RecentSeances(), QStringList({"/tmp/cours5.orvelane", "/tmp/cours7.orvelane", "/tmp/cours6.orvelane",
                                            "/tmp/cours4.orvelane", "/tmp/cours3.orvelane"}));
    // Kept in the user's configuration folder, which the tests point elsewhere.
    EXPECT_TRUE(RecentSeancesFile().endsWith(QStringLiteral("/orvelane/seances-recentes")));
}
