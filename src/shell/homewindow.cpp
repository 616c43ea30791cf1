/*
 * Builds the home screen and opens the simulations and séance files it lists. The constructor
 * fills the menu bar, places titles, rules and a notice on a white client form, then adds one
 * entry label and one level label for each item of HomeEntries() and lays everything out for the
 * current size. Pointer moves and clicks on entries go to highlight and OpenWindow, and the window
 * filters each entry's focus and key events so the keyboard shows and moves the same highlight.
 * OpenWindow creates each simulation window through the catalog on its first opening and keeps it
 * in windows_ by name. OpenWindowOfKey and OpenSeanceFile build on OpenWindow to restore a saved
 * séance, which is then added to the recent list.
 */
#include "shell/homewindow.h"

#include <QKeyEvent>

#include <QCloseEvent>
#include <QCursor>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "shell/aboutwindow.h"
#include "shell/recentseances.h"
#include "shell/seance.h"
#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace shell {

namespace {

// The title colour is also the flask's fill in EntryCursor.
constexpr ui::Color kTitleColour = ui::RGB(0, 192, 192);
// The same red marks an entry under the pointer and the entry that has keyboard focus.
constexpr ui::Color kHighlight = ui::RGB(255, 0, 0);

// The pointer over the entries: a white arrow with a small flask, drawn here rather than stored.
QCursor EntryCursor()
{
    // The pixmap starts transparent, so only the two painted shapes show in the cursor.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 19);
    arrow.lineTo(6, 14);
    arrow.lineTo(10, 22);
    arrow.lineTo(13, 20);
    arrow.lineTo(9, 13);
    arrow.lineTo(15, 13);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    QPainterPath flask;
    flask.moveTo(21, 14);
    flask.lineTo(25, 14);
    flask.lineTo(25, 19);
    flask.lineTo(30, 29);
    flask.lineTo(16, 29);
    flask.lineTo(21, 19);
    flask.closeSubpath();
    p.setBrush(QColor(0, 192, 192));
    p.drawPath(flask);
    // The hotspot (1,1) is the arrow's tip, where the path starts, so a click lands where the
    // arrow points.
    return QCursor(pixmap, 1, 1);
}

} // namespace

// The catalog decides which entries are enabled and how each window is created, so it is stored
// before buildEntries reads it.
HomeWindow::HomeWindow(WindowCatalog catalog, QWidget *parent) : QMainWindow(parent), catalog_(std::move(catalog))
{
    setObjectName(QStringLiteral("Acceuil"));
    setWindowTitle(QStringLiteral("Orvelane."));

    controls.quitCommand = ui::AddMenuCommand(menuBar(), QStringLiteral("&Quitter"), QStringLiteral("quit"));
    controls.infoCommand = ui::AddMenuCommand(menuBar(), QStringLiteral("Info"), QStringLiteral("prop"));
    connect(controls.quitCommand, &QAction::triggered, this, &HomeWindow::QuitCommand);
    connect(controls.infoCommand, &QAction::triggered, this, &HomeWindow::InfoCommand);
    controls.seanceMenu = ui::AddMenu(menuBar(), QStringLiteral("&Séance"), QStringLiteral("seance"));
    // Inserting before the Info action puts the Séance menu to the left of Info in the bar.
    menuBar()->insertMenu(controls.infoCommand, controls.seanceMenu);
    controls.openSeance =
        ui::AddMenuItem(controls.seanceMenu, QStringLiteral("Ouvrir une séance…"), QStringLiteral("ouvrirseance"));
    controls.openSeance->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    controls.recentSeances = controls.seanceMenu->addMenu(QStringLiteral("Séances récentes"));
    controls.recentSeances->setObjectName(QStringLiteral("seancesrecentes"));
    connect(controls.openSeance, &QAction::triggered, this, &HomeWindow::OpenSeanceCommand);
    // The recent list is rebuilt each time the Séance menu opens, so a séance remembered since the
    // last opening shows up; the call below fills it once at start.
    connect(controls.seanceMenu, &QMenu::aboutToShow, this, &HomeWindow::fillRecentSeances);
    fillRecentSeances();

    client_ = new ui::Form(this);
    client_->setObjectName(QStringLiteral("Acceuil_client"));
    client_->SetBackColor(ui::colors::White);
    setCentralWidget(client_);
    // Only the form's own coordinates are passed on; the two integer arguments are ignored.
    connect(client_, &ui::Canvas::MouseMove, this,
            [this](int, int, double x, double y) { backgroundMoved(x, y); });

    controls.titleLabel = new ui::Label(client_, QStringLiteral("Label9"), QStringLiteral("Orvelane"));
    controls.titleLabel->SetFontSpec(24, true, true);
    controls.titleLabel->SetForeColor(kTitleColour);
    controls.titleLabel->SetAutoSize(true);
    controls.chemistryTitle = new ui::Label(client_, QStringLiteral("Label4"), QStringLiteral("CHIMIE"));
    controls.chemistryTitle->SetFontSpec(18, true, true);
    controls.chemistryTitle->SetAutoSize(true);
    controls.physicsTitle = new ui::Label(client_, QStringLiteral("Label5"), QStringLiteral("PHYSIQUE"));
    controls.physicsTitle->SetFontSpec(18, true, true);
    controls.physicsTitle->SetAutoSize(true);

    controls.usageNotice = new ui::Label(client_, QStringLiteral("Label12"), UsageNotice());
    controls.usageNotice->SetFontSpec(9.75, true);
    controls.usageNotice->SetForeColor(ui::RGB(255, 0, 0));
    controls.usageNotice->SetBackColor(ui::colors::White);
    controls.usageNotice->SetBorder(true);
    controls.usageNotice->setMargin(4);
    controls.usageNotice->SetAutoSize(true);

    controls.titleRule = client_->AddLine(QStringLiteral("Line1"));
    controls.titleRule->SetBorderWidth(2);
    controls.columnRule[0] = client_->AddLine(QStringLiteral("Line2"));
    controls.columnRule[0]->SetBorderWidth(2);

    // buildEntries must run before layoutHome, which looks up every entry with entries_.at and
    // would throw for a label not yet created.
    buildEntries();
    resize(1024, 740);
    layoutHome();
}

HomeWindow::~HomeWindow() = default;

void HomeWindow::buildEntries()
{
    // One cursor is drawn and shared by all the entries.
    const QCursor cursor = EntryCursor();
    for (const HomeEntry &e : HomeEntries()) {
        const QString name = QString::fromUtf8(e.label);
        auto *entry = new ui::Label(client_, name, QString::fromUtf8(e.caption));
        entry->SetFontSpec(9.75, true);
        entry->SetAutoSize(true);
        // Greyed while the entry's window does not exist yet.
        QPalette palette = entry->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
        entry->setPalette(palette);
        const QString window = QString::fromUtf8(e.window);
        // An entry is enabled only when the catalog has a factory for its window name.
        entry->setEnabled(catalog_.count(window) != 0);
        if (name != QStringLiteral("Label13")) // the decay entry keeps the ordinary pointer
            entry->setCursor(cursor);
        connect(entry, &ui::Label::MouseMove, this, [this, entry] { highlight(entry); });
        // The window name is captured by value, so the click handler does not depend on the loop
        // variable.
        connect(entry, &ui::Label::Click, this, [this, window] { OpenWindow(window); });
        // From the keyboard: Tab and the arrow keys go from entry to entry, Enter or Space opens.
        entry->setFocusPolicy(Qt::StrongFocus);
        ui::SetMarksOwnFocus(entry); // red and underlined, the whole caption (eventFilter)
        entry->setAccessibleName(entry->Caption());
        entry->setAccessibleDescription(QString::fromUtf8(e.level));
        // Routes this entry's focus and key events through HomeWindow::eventFilter.
        entry->installEventFilter(this);
        entries_[name] = entry;
        // eventFilter treats the first N positions as the chemistry column, N being the number of
        // chemistry items, and indexes HomeEntries() by position, so this order must stay that of
        // HomeEntries().
        keyboardOrder_.push_back(entry);

        auto *level = new ui::Label(client_, QStringLiteral("Label11"), QString::fromUtf8(e.level));
        level->setProperty("index", e.levelIndex);
        level->SetFontSpec(8.25, true);
        level->SetAutoSize(true);
        // All level labels share one object name; they are told apart by the "index" property and
        // their slot in levelLabels.
        controls.levelLabels[e.levelIndex] = level;
    }
}

void HomeWindow::layoutHome()
{
    // The layout never works with less than 1024×700: a smaller client area crops the layout
    // instead of squeezing it.
    const int w = std::max(client_->width(), 1024);
    const int h = std::max(client_->height(), 700);
    const int middle = w / 2;
    // The title is centred: with w = 1024 and a title 200 px wide, x = 412.
    controls.titleLabel->Move((w - controls.titleLabel->width()) / 2.0, 8);
    // The horizontal rule sits 10 px below the title, and the column titles and entries are placed
    // relative to it.
    const int rule = controls.titleLabel->y() + controls.titleLabel->height() + 10;
    controls.titleRule->Move(10, rule, w - 10, rule);
    controls.columnRule[0]->Move(middle, rule, middle, h - 70);
    controls.chemistryTitle->Move((middle - controls.chemistryTitle->width()) / 2.0, rule + 14);
    controls.physicsTitle->Move(middle + (middle - controls.physicsTitle->width()) / 2.0, rule + 14);

    const int top = rule + 80;
    // The rows share the height between top and h − 90 in eight steps, never less than 52 px
    // apart: with h = 700 and rule = 60, top = 140 and step = (700 − 90 − 140) / 8 = 58.
    const int step = std::max((h - 90 - top) / 8, 52);
    int rowChemistry = 0;
    int rowPhysics = 0;
    for (const HomeEntry &e : HomeEntries()) {
        ui::Label *entry = entries_.at(QString::fromUtf8(e.label));
        const int left = e.chemistry ? 24 : middle + 24;
        // Each column counts its own rows, so the chemistry and physics entries both start at row
        // 0 at the same height.
        const int row = e.chemistry ? rowChemistry++ : rowPhysics++;
        const int y = top + row * step;
        entry->Move(left, y);
        // The level label is indented 24 px under its entry and 2 px below it.
        controls.levelLabels[e.levelIndex]->Move(left + 24, y + entry->height() + 2);
    }
    // The notice keeps to the bottom-right corner, 16 px from the right edge and 14 px from the
    // bottom.
    controls.usageNotice->Move(w - controls.usageNotice->width() - 16, h - controls.usageNotice->height() - 14);
}

void HomeWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Relayout after every resize, so the columns follow the window's width and height.
    layoutHome();
}

ui::Label *HomeWindow::Entry(const QString &labelName) const
{
    const auto it = entries_.find(labelName);
    return it == entries_.end() ? nullptr : it->second;
}

SimulationWindow *HomeWindow::Window(const QString &windowName) const
{
    const auto it = windows_.find(windowName);
    // The QPointer gives null once the window has been destroyed, in which case OpenWindow creates
    // a new one.
    return it == windows_.end() ? nullptr : it->second.data();
}

// Only turns the entry red; entries return to black in backgroundMoved or when another entry takes
// focus.
void HomeWindow::highlight(ui::Label *entry) { entry->SetForeColor(kHighlight); }

void HomeWindow::backgroundMoved(double x, double y)
{
    // Over the rules nothing changes, as over any control; over the bare background every entry
    // returns to black.
    if (client_->LineAt(client_->ToPixel(x, y)))
        return;
    // A greyed entry passes its mouse moves on to the background: it is still a control, not the
    // background.
    const QPoint at = client_->PixelOf(x, y);
    // Disabled entries count too, so moving over a greyed entry leaves the highlight as it was.
    for (auto &[name, entry] : entries_)
        if (entry->geometry().contains(at))
            return;
    // Every entry goes back to black, including one that still has keyboard focus.
    for (auto &[name, entry] : entries_)
        entry->SetForeColor(ui::colors::Black);
}

bool HomeWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *entry = qobject_cast<ui::Label *>(watched);
    const auto at = std::find(keyboardOrder_.begin(), keyboardOrder_.end(), entry);
    // Objects that are not entries, including anything qobject_cast cannot turn into a Label, go
    // to the default handling.
    if (at == keyboardOrder_.end())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The focused entry shows as the pointer shows it, red, and underlined besides.
        for (ui::Label *other : keyboardOrder_)
            other->SetForeColor(ui::colors::Black);
        highlight(entry);
        QFont font = entry->font();
        font.setUnderline(true);
        entry->setFont(font);
        break;
    }
    case QEvent::FocusOut: {
        QFont font = entry->font();
        font.setUnderline(false);
        entry->setFont(font);
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int index = static_cast<int>(at - keyboardOrder_.begin());
        // The number of chemistry entries is recounted from HomeEntries() on each key press and
        // marks where the physics column begins in keyboardOrder_.
        const int chemistry = static_cast<int>(std::count_if(HomeEntries().begin(), HomeEntries().end(),
                                                             [](const HomeEntry &e) { return e.chemistry; }));
        const bool left = index < chemistry;
        const int row = left ? index : index - chemistry;
        const int count = static_cast<int>(keyboardOrder_.size());
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Opens the window of the same position in HomeEntries(); the key is consumed even
            // when the catalog has no such window.
            OpenWindow(QString::fromUtf8(HomeEntries()[static_cast<std::size_t>(index)].window));
            return true;
        case Qt::Key_Up:
            target = index - 1;
            break;
        case Qt::Key_Down:
            target = index + 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Left and Right both move to the same row in the other column, or to that column's
            // last row if it is shorter: with 5 chemistry and 3 physics entries, index 4 (row 4)
            // goes to 5 + min(4, 2) = 7, and index 6 (row 1) goes to min(1, 4) = 1.
            target = left ? chemistry + std::min(row, count - chemistry - 1) : std::min(row, chemistry - 1);
            break;
        default:
            return QMainWindow::eventFilter(watched, event);
        }
        // Wrapping round the list, past the entries whose window is not there.
        for (int step = 0; step < count; ++step) {
            // The double modulo wraps in both directions: with 8 entries, target −1 becomes 7 and
            // target 8 becomes 0.
            ui::Label *next = keyboardOrder_[static_cast<std::size_t>((target % count + count) % count)];
            if (next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
            // Disabled entries are skipped downward, except for Up; after one full round with no
            // enabled entry, focus stays where it was.
            target += key->key() == Qt::Key_Up ? -1 : 1;
        }
        // Arrow keys are always consumed, so Qt's own focus movement does not also run.
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HomeWindow::OpenWindow(const QString &windowName)
{
    SimulationWindow *window = Window(windowName);
    if (!window) {
        const auto factory = catalog_.find(windowName);
        // A name with no factory is ignored, which is why greyed entries open nothing.
        if (factory == catalog_.end())
            return;
        window = factory->second(this);
        // Stored so that later openings reuse this same window instead of creating another.
        windows_[windowName] = window;
    }
    window->Open(this);
}

SimulationWindow *HomeWindow::OpenWindowOfKey(const QString &key)
{
    const FrameRow *row = FrameRowOfKey(key);
    // A key with no frame row gives null.
    if (!row)
        return nullptr;
    if (!row->openedFrom) {
        OpenWindow(QString::fromUtf8(row->window));
        // Null if the catalog has no factory for this window, since OpenWindow then created
        // nothing.
        return Window(QString::fromUtf8(row->window));
    }
    OpenWindow(QString::fromUtf8(row->openedFrom));
    SimulationWindow *opener = Window(QString::fromUtf8(row->openedFrom));
    // A window reached through another needs its opener to exist first; the opener is then asked
    // to open the sub-window.
    return opener ? opener->OpenSubWindow(QString::fromUtf8(row->window)) : nullptr;
}

bool HomeWindow::OpenSeanceFile(const QString &path)
{
    seance::File file;
    QString message;
    // A simulation key is accepted when FrameRowOfKey knows it; any reading or parsing problem is
    // shown as a warning box with Read's message.
    if (!seance::Read(path, [](const QString &key) { return FrameRowOfKey(key) != nullptr; }, file, message)) {
        ui::MsgBox(message, ui::OKOnly, QStringLiteral("Avertissement"));
        return false;
    }
    SimulationWindow *window = OpenWindowOfKey(file.simulation);
    // When no window is found or the window refuses the settings, false is returned with no
    // message from here, and the file is not remembered.
    if (!window || !window->ApplySeance(file.settings, path))
        return false;
    // Only séances that actually opened enter the recent list.
    RememberSeance(path);
    return true;
}

void HomeWindow::OpenSeanceCommand()
{
    const QString path = ui::CurrentDialogs().OpenFileName(QStringLiteral("Ouvrir une séance"), seance::kFilter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        OpenSeanceFile(path);
}

void HomeWindow::fillRecentSeances()
{
    // Cleared first because this runs on every aboutToShow and would otherwise pile up copies.
    controls.recentSeances->clear();
    const QStringList paths = RecentSeances();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // "&1" to "&5" give each item a mnemonic, and any '&' in the file name is doubled so it
        // shows as itself: "a&b.orvelane" becomes "&1 a&&b.orvelane", displayed as "1
        // a&b.orvelane".
        QAction *action = controls.recentSeances->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'),
                                                                                        QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("seancerecente%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        // The path is captured by value, so each action opens the file it was built for, even
        // after the list changes.
        connect(action, &QAction::triggered, this, [this, path] { OpenSeanceFile(path); });
    }
    if (paths.isEmpty()) {
        // A disabled placeholder, so an empty submenu still says why it is empty.
        QAction *none = controls.recentSeances->addAction(QStringLiteral("Aucune séance récente"));
        none->setEnabled(false);
    }
}

void HomeWindow::QuitCommand()
{
    // Only Yes ends the program; No and Cancel both leave it running.
    if (ui::MsgBox(QStringLiteral("Voulez-vous quitter le logiciel ?"), ui::YesNoCancel,
                   QStringLiteral("Quitter le logiciel")) == ui::ResultYes)
        ui::EndProgram();
}

void HomeWindow::InfoCommand()
{
    // The About window is created on first use, then kept and reopened.
    if (!aboutWindow_) {
        aboutWindow_ = new AboutWindow(this);
        // Repaints the home window each time the About window hides.
        connect(aboutWindow_, &AboutWindow::Hidden, this, [this] { update(); });
    }
    aboutWindow_->Open();
}

void HomeWindow::closeEvent(QCloseEvent *event)
{
    // Closing the home window is its quit command: the program never runs on without a window.
    event->ignore();
    QuitCommand();
}

} // namespace shell
