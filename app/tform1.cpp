/*
 * Builds the main window and keeps it in step with the game. A click, key or menu item passes
 * through a handler to game_ by way of Forward; Mirror copies the game's window model onto the
 * widgets, and Tell speaks an outcome that has words. Unless other dialogs are passed in, game_
 * also gets this window as its dialog port, so a call into the game can come back here to ask a
 * question before it returns. Pictures and controls must exist before the first Mirror.
 */
#include "app/tform1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "app/announcer.h"
#include "app/application.h"
#include "app/artwork.h"
#include "app/data_folder.h"
#include "app/file_dialog.h"
#include "app/picture_control.h"
#include "app/text_render.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "app/tform5.h"
#include "game/random.h"

namespace quarvelo::ui {

namespace {

constexpr int kClientWidth = 670;
constexpr int kClientHeight = 366;

// Message texts break lines with a line feed followed by a carriage return;
// the carriage return would show as a stray sign.
QString DisplayText(const Text& text)
{
    QString result = Render(text);
    result.remove(QLatin1Char('\r'));
    return result;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    // No focus by mouse: a click on a button leaves the keyboard focus on the current cell.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Labels and pictures lie beneath the windowed controls (buttons, panels),
// whatever order they were made in: after a lost game the clock label
// reaches under the undo button, which must stay whole.
void RaiseWindowedControls(QWidget* client)
{
    const QObjectList children = client->children();  // raise() reorders them
    for (QObject* child : children) {
        // A QLabel is a QFrame as well, so plain labels pass this cast too; the Panel shape is
        // what tells a panel from them.
        const auto* frame = qobject_cast<QFrame*>(child);
        if (qobject_cast<QAbstractButton*>(child) != nullptr ||
            (frame != nullptr && frame->frameShape() == QFrame::Panel))
            static_cast<QWidget*>(child)->raise();
    }
}

// Writes text, font and colour only where they differ from the model, because Mirror comes through
// here again and again, clock ticks included. Words, when set, win over Caption. Without autoSize
// the label keeps the size it was given, as panel2_ does with 169 by 25.
void ApplyLabel(QLabel* label, const Label& model, bool autoSize)
{
    bool resized = false;
    const QString caption = model.Words ? Render(*model.Words) : QString::fromStdString(model.Caption);
    if (label->text() != caption) {
        label->setText(caption);
        resized = true;
    }
    const QFont font = PixelFont(PointsToPixels(model.PointSize), model.Bold, model.Italic);
    if (label->font() != font) {
        label->setFont(font);
        resized = true;
    }
    const QColor color(model.Color.Red, model.Color.Green, model.Color.Blue);
    if (label->palette().color(QPalette::WindowText) != color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    if (resized && autoSize) label->adjustSize();
    label->move(model.Left, model.Top);
    label->setVisible(model.Visible);
}

// The closing question: Escape and the close box dismiss it, and then the
// window stays open with its game; only "Nein" closes without saving.
class ClosingQuestion : public QMessageBox {
public:
    // Must differ from the codes of Yes and No, so that AskYesNo can turn it into Answer::Cancel.
    static constexpr int kDismissed = -1;
    using QMessageBox::QMessageBox;

protected:
    // Left to itself, QMessageBox would take Escape as a press of its one button with the No role,
    // and here No closes the window without saving.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            done(kDismissed);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // The close box would go the same way as Escape, so the base class is not called; done() ends
    // exec() with the dismissal code.
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        done(kDismissed);
    }
};

}  // namespace

// Members are built in the order the class declares them, and game_ is built from *ownRandom_, so
// ownRandom_ has to be declared first. It stays null when a random source is passed in.
TForm1::TForm1(const TForm1Ports& ports)
    : ownRandom_(ports.random ? nullptr : std::make_unique<SeededRandom>(SeededRandom::SeedFromTime())),
      game_(ports.random ? *ports.random : *ownRandom_, ports.dialogs ? *ports.dialogs : *this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("Quarvelo", "Quarvelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PixelFont(11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    // Pictures come first because CreateKeys sets tooltips on the palette pictures;
    // RaiseWindowedControls comes last so that the buttons it raises already exist.
    CreatePictures(client);
    CreateControls(client);
    announcer_ = new Announcer(client);
    CreateMenu();
    CreateKeys();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    RaiseWindowedControls(client);

    // timer1_ is a member that also has a parent. This works because members are destroyed before
    // the QObject base deletes its children, and by then the timer has left the child list.
    timer1_.setParent(this);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The folder has to be settled before the secondary windows are made, since the list reads its
    // file at that point. A directory passed in replaces the one worked out from the program's own
    // folder.
    if (ports.programDirectory.empty()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        game_.ProgramDirectory = DataFolder(executableFolder, KeepsFilesBesideProgram(executableFolder));
    } else {
        game_.ProgramDirectory = ports.programDirectory;
    }
    Mirror();

    // The secondary windows, in this order; the list reads "Score.dat" now.
    form2_ = new TForm2(this);
    form3_ = new TForm3(game_, this);
    form4_ = new TForm4(game_, this);
    form5_ = new TForm5(this);
    Mirror();
    CentreOnScreen();
}

TForm1::~TForm1() = default;

void TForm1::CreatePictures(QWidget* client)
{
    // Creation order is drawing order.
    const Artwork& artwork = Artwork::Instance();
    for (const int number : DrawingOrder()) {
        // PictureControl keeps a reference to the pixmap, not a copy, so the pixmap has to live in
        // the shared Artwork as long as the window does.
        auto* picture = new PictureControl(artwork.Pixmap(KindOfPicture(number)), client);
        picture->setObjectName(QStringLiteral("Image%1").arg(number));
        picture->hide();
        pictures_[number] = picture;
    }
    // For screen readers a picture is a decoration unless it acts on its
    // own: a cell's tile tells all that lies on it.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        PictureControl* tile = pictures_[cell];
        tile->SetAccessiblePart(PictureControl::Part::Button);
        tile->setFocusPolicy(Qt::NoFocus);
        connect(tile, &PictureControl::clicked, this, [this, cell] { TileClick(cell); });
    }
    for (int piece = 1; piece <= 7; ++piece) {
        PictureControl* picture = pictures_[PalettePicture(piece)];
        picture->SetAccessiblePart(PictureControl::Part::Button);
        picture->setAccessibleName(Render(ContentText(piece)));
        picture->setAccessibleDescription(QCoreApplication::translate("Quarvelo", "Taste %1").arg(piece));
        connect(picture, &PictureControl::clicked, this, [this, piece] { Place(piece); });
    }
    // Paired by index with kLegendPictures, so both need the same order and length. The macro only
    // marks the strings for the translation catalog; they are translated in the loop below.
    const char* const legendNames[] = {QT_TRANSLATE_NOOP("Quarvelo", "Aktuelle Position"),
                                       QT_TRANSLATE_NOOP("Quarvelo", "Unbesetzte Position"),
                                       QT_TRANSLATE_NOOP("Quarvelo", "Neutrales Element"),
                                       QT_TRANSLATE_NOOP("Quarvelo", "Geheimnisvolles Element")};
    for (std::size_t i = 0; i < kLegendPictures.size(); ++i) {
        PictureControl* picture = pictures_[kLegendPictures[i]];
        picture->SetAccessiblePart(PictureControl::Part::Legend);
        picture->setAccessibleName(QCoreApplication::translate("Quarvelo", legendNames[i]));
    }
    // An overlay lies on its tile and accepts the mouse press itself, so without this connection a
    // click on it would never reach the cell.
    for (int cell = 1; cell <= kCellCount; ++cell)
        connect(pictures_[OverlayOf(cell)], &PictureControl::clicked, this,
                [this, cell] { TileClick(cell); });
}

void TForm1::CreateControls(QWidget* client)
{
    const QFont legend = PixelFont(PointsToPixels(10));
    AddLabel(client, "Label2", QCoreApplication::translate("Quarvelo", "Aktuelle Position"), 456, 32, legend);
    AddLabel(client, "Label3", QCoreApplication::translate("Quarvelo", "Unbesetzte Position"), 456, 88,
             legend);
    AddLabel(client, "Label4", QCoreApplication::translate("Quarvelo", "Neutrales Element (erscheint, wenn"),
             456, 136, legend);
    AddLabel(client, "Label5", QCoreApplication::translate("Quarvelo", "das gesetzte Element ungültig war)"),
             455, 152, legend);
    AddLabel(client, "Label6", QCoreApplication::translate("Quarvelo", "Geheimnisvolles Element (Diesem "),
             456, 184, legend);
    AddLabel(client, "Label7", QCoreApplication::translate("Quarvelo", "Element sieht man nicht an welcher "),
             456, 200, legend);
    AddLabel(client, "Label8", QCoreApplication::translate("Quarvelo", "Gruppe es zuzuordnen ist)"), 456, 216,
             legend);

    button1_ = AddButton(client, "Button1", QCoreApplication::translate("Quarvelo", "Das Quarvelo starten"),
                         {408, 256, 233, 41});
    button1_->setFont(PixelFont(PointsToPixels(12), true));
    button1_->setToolTip(QCoreApplication::translate("Quarvelo", "Startet ein neues Spiel"));
    connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Made without a caption because Mirror copies it from the model. The fixed accessible name
    // keeps the button's purpose clear whatever the caption shows.
    button3_ = AddButton(client, "Button3", QString(), {8, 336, 73, 25});
    button3_->setToolTip(QCoreApplication::translate("Quarvelo", "'Schritt zurück'"));
    button3_->setAccessibleName(QCoreApplication::translate("Quarvelo", "Schritt zurück"));
    connect(button3_, &QPushButton::clicked, this, [this] { Undo(); });

    label1_ = AddLabel(client, "Label1", QString(), 0, 0, font());
    label11_ = AddLabel(client, "Label11", QString(), 0, 0, font());

    // Never shown: the searches leave their verdicts here, and the
    // generator, the checks and solve-and-show hang on these buttons. They
    // live in a window that is never opened, so no assistive technology
    // finds them either: solve-and-show would fill the board and forge a
    // best time.
    auto* neverShown = new QWidget(this, Qt::Window);
    neverShown->setObjectName(QStringLiteral("NeverShown"));
    label10_ = AddLabel(neverShown, "Label10", QString(), 0, 0, font());
    panel2_ = new QLabel(neverShown);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setTextFormat(Qt::PlainText);
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel2_->setAlignment(Qt::AlignCenter);
    panel2_->resize(169, 25);
    AddLabel(neverShown, "Label9", QStringLiteral("Status:"), 440, 432, PixelFont(PointsToPixels(14)))
        ->hide();
    struct Hidden {
        const char* name;
        const char* caption;
        QRect geometry;
        void (TForm1::*handler)();
    };
    const Hidden hidden[] = {
        {"Button2", "Auflösung", {256, 336, 75, 25}, &TForm1::Button2Click},
        {"Button4", "lösbar?", {344, 416, 67, 25}, &TForm1::Button4Click},
        {"Button5", "lösbar?2", {272, 400, 57, 25}, &TForm1::Button5Click},
        {"Button6", "Das Quarvelo lösen", {80, 464, 137, 25}, &TForm1::Button6Click},
    };
    for (const Hidden& h : hidden) {
        QPushButton* button = AddButton(neverShown, h.name, QString::fromUtf8(h.caption), h.geometry);
        button->hide();
        // Copied out of h, because the array is gone once this function returns and the lambda
        // lives on.
        const auto handler = h.handler;
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            // click() from code works on a hidden button too; the check keeps the handler from
            // running while the button is not on screen.
            if (button->isVisible()) (this->*handler)();
        });
    }
}

void TForm1::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* start = bar->addMenu(QCoreApplication::translate("Quarvelo", "&Start"));
    start->setObjectName(QStringLiteral("STart1"));
    start->menuAction()->setObjectName(QStringLiteral("STart1"));

    auto item = [this](QWidget* owner, const char* name, const QString& caption,
                       const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // "Neues Spiel" clicks the start button, so both behave alike.
    item(start, "NeuesSpiel1", QCoreApplication::translate("Quarvelo", "&Neues Spiel"),
         {Qt::CTRL | Qt::Key_N, Qt::Key_F2}, [this] { button1_->click(); });
    item(start, "Spielspeichern1", QCoreApplication::translate("Quarvelo", "Spiel &speichern"),
         {Qt::CTRL | Qt::Key_S}, [this] { Spielspeichern1Click(); });
    item(start, "Spielladen1", QCoreApplication::translate("Quarvelo", "Spiel &laden"),
         {Qt::CTRL | Qt::Key_O}, [this] { Load(); });
    item(start, "Ende1", QCoreApplication::translate("Quarvelo", "&Ende"), {Qt::CTRL | Qt::Key_Q},
         [this] { Ende1Click(); });
    // These three act when clicked on the menu bar itself.
    item(bar, "Bestenliste1", QCoreApplication::translate("Quarvelo", "&Bestenliste"), {},
         [this] { Bestenliste1Click(); });
    item(bar, "Hilfe1", QCoreApplication::translate("Quarvelo", "&Regeln"), {Qt::Key_F1},
         [this] { Hilfe1Click(); });
    item(bar, "Info1", QCoreApplication::translate("Quarvelo", "&Info"), {}, [this] { Info1Click(); });
}

// Keys for play: each goes the way of the click it stands for, so every
// rule and guard of that click applies. Like the menu's keys they belong to
// the main window: they also work while the rules window beside it has the
// focus (Qt counts a tool window's keys to its parent), but not while a
// menu or a modal window is open.
void TForm1::CreateKeys()
{
    // The palette names its keys where the pointer rests, as the menu does.
    for (int piece = 1; piece <= 7; ++piece)
        Picture(PalettePicture(piece))
            ->setToolTip(QCoreApplication::translate("Quarvelo", "%1 (Taste %2)")
                             .arg(Render(ContentText(piece)))
                             .arg(piece));

    // With no menu to list them, these actions are added to the window itself, since a shortcut
    // works only for an action that sits on some widget.
    auto key = [this](const char* name, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    key("KeyUp", {Qt::Key_Up}, [this] { MoveByKey(Direction::Up); });
    key("KeyDown", {Qt::Key_Down}, [this] { MoveByKey(Direction::Down); });
    key("KeyLeft", {Qt::Key_Left}, [this] { MoveByKey(Direction::Left); });
    key("KeyRight", {Qt::Key_Right}, [this] { MoveByKey(Direction::Right); });
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6};
    for (int rune = 1; rune <= 6; ++rune) {
        const QByteArray name = "KeyRune" + QByteArray::number(rune);
        key(name.constData(), {digits[rune - 1]}, [this, rune] { Place(rune); });
    }
    key("KeyNeutral", {Qt::Key_7}, [this] { Place(7); });
    key("KeyUndo", {Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z}, [this] { UndoByKey(); });
}

// Nothing is told here: when the current cell changes, FollowCurrentPosition moves the focus to
// its tile, and a screen reader reads the tile's name from that.
void TForm1::MoveByKey(Direction direction)
{
    Forward([this, direction] { game_.MoveByKey(direction); });
}

// Forward finishes before Tell starts, so the window already shows the new state when the step is
// spoken.
void TForm1::UndoByKey()
{
    Tell(Forward([this] { return game_.UndoByKey(); }));
}

void TForm1::Tell(const Outcome& outcome)
{
    if (const auto text = SpokenText(outcome)) announcer_->Say(Render(*text));
}

// The shared way in for palette clicks and number keys. The neutral element has its own handler;
// runes 1 to 6 go through PaletteClick, where any other number gives an empty outcome without
// reaching the game.
void TForm1::Place(int piece)
{
    const Outcome outcome = piece == Neutral ? Image44Click() : PaletteClick(piece);
    // A won game has told it already, before the list of best times opened.
    if (outcome.End != Ending::Won) Tell(outcome);
}

void TForm1::Undo()
{
    Tell(Button3Click());
}

void TForm1::Load()
{
    const Outcome outcome = Spielladen1Click();
    if (outcome.Kind != OutcomeKind::Loaded) return;
    // Set before Mirror, which uses it up in FollowCurrentPosition. If the loaded game stands on
    // the same cell as before, the focus would not move and the new board would go unread.
    readFocusAgain_ = true;
    Mirror();
    Tell(outcome);
}

// Gives the keyboard focus to the tile of the current cell and makes it the one tile reachable by
// Tab. Mirror calls it after setting visibility, because a hidden tile does not count. If
// focusCell_ still matches, nothing moves, unless readFocusAgain_ asks for another reading; if no
// cell is current, focusCell_ becomes 0 and no tile is left in the tab order.
void TForm1::FollowCurrentPosition()
{
    int cell = 0;
    // isVisibleTo also holds before the window itself is shown, as in the constructor's Mirror,
    // where isVisible would be false for each tile.
    for (int n = 1; n <= kCellCount; ++n)
        if (game_.State().Cells[n].Value == Current && pictures_[n]->isVisibleTo(this)) cell = n;
    // Cleared on every pass, so one request causes at most one extra reading, even when the cell
    // did change.
    const bool again = std::exchange(readFocusAgain_, false);
    if (cell == focusCell_) {
        PictureControl* tile = cell == 0 ? nullptr : pictures_[cell];
        if (again && tile != nullptr && tile->hasFocus()) {
            // Screen readers do not read a name change on the focused object,
            // but they do read the focus coming back.
            centralWidget()->setFocus(Qt::OtherFocusReason);
            // With tile as the context object, the delayed call lapses if the tile is destroyed
            // within the 50 milliseconds.
            QTimer::singleShot(50, tile, [tile] { tile->setFocus(Qt::OtherFocusReason); });
        }
        return;
    }
    // Only the current cell is in the tab order, so Tab leaves the board
    // and comes back to where play goes on.
    if (focusCell_ != 0) pictures_[focusCell_]->setFocusPolicy(Qt::NoFocus);
    focusCell_ = cell;
    if (cell == 0) return;
    PictureControl* tile = pictures_[cell];
    tile->setFocusPolicy(Qt::TabFocus);
    tile->setFocus(Qt::OtherFocusReason);
}

// Sizes the window first, because centring needs its final size. availableGeometry leaves out task
// bars and the like; without a screen the window is not moved.
void TForm1::CentreOnScreen()
{
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// Copies the window model onto the widgets, never the other way, so once the controls exist it may
// be repeated freely. Visibility has to be set before FollowCurrentPosition looks at the tiles.
void TForm1::Mirror()
{
    const MainWindowModel& model = game_.State().Window;
    for (int number = 1; number <= kPictureCount; ++number) {
        PictureControl* picture = pictures_[number];
        if (picture == nullptr) continue;
        const quarvelo::Picture& p = model.Pictures[number];
        picture->move(p.Left, p.Top);
        picture->setVisible(p.Visible);
    }
    ApplyLabel(label1_, model.Label1, true);
    ApplyLabel(label10_, model.Label10, true);
    ApplyLabel(label11_, model.Label11, true);
    ApplyLabel(panel2_, model.Panel2, false);
    const QString undoCaption = QString::fromStdString(model.Button3.Caption);
    if (button3_->text() != undoCaption) button3_->setText(undoCaption);
    button3_->setVisible(model.Button3.Visible);
    button3_->setAccessibleDescription(
        QCoreApplication::translate("Quarvelo", "%1 verbleibend").arg(game_.State().UndoRemaining));
    UpdateAccessibleNames();
    FollowCurrentPosition();

    // start() on a running timer would begin the second anew: a Mirror 600 ms after a tick would
    // put the next tick at 1600 ms. So the timer is touched only when its state has to change.
    if (model.Timer1Enabled && !timer1_.isActive())
        timer1_.start();
    else if (!model.Timer1Enabled && timer1_.isActive())
        timer1_.stop();
}

// Compares the unrendered Text with the one last given, so a tile's name is rendered and set only
// when it changes and screen readers get no needless notice. spoken_ has to change together with
// the tile's name.
void TForm1::UpdateAccessibleNames()
{
    for (int cell = 1; cell <= kCellCount; ++cell) {
        Text name = game_.CellName(cell);
        if (spoken_[cell] == name) continue;
        pictures_[cell]->setAccessibleName(Render(name));
        spoken_[cell] = std::move(name);
    }
}

// ---- Handlers: each hands the event to the game and shows the result -------------

Outcome TForm1::TileClick(int cell)
{
    // Clicks on a tile and on its overlay both arrive here. The connected lambdas drop the
    // outcome: a move of the current cell is read out through the focus instead.
    return Forward([this, cell] { return game_.ClickCell(cell); });
}
Outcome TForm1::Image37Click()
{
    return Forward([this] { return game_.PlaceRune(1); });
}
Outcome TForm1::Image39Click()
{
    return Forward([this] { return game_.PlaceRune(2); });
}
Outcome TForm1::Image40Click()
{
    return Forward([this] { return game_.PlaceRune(3); });
}
Outcome TForm1::Image41Click()
{
    return Forward([this] { return game_.PlaceRune(4); });
}
Outcome TForm1::Image42Click()
{
    return Forward([this] { return game_.PlaceRune(5); });
}
Outcome TForm1::Image43Click()
{
    return Forward([this] { return game_.PlaceRune(6); });
}
Outcome TForm1::PaletteClick(int rune)
{
    using Handler = Outcome (TForm1::*)();
    // Rune r sits at index r - 1: rune 3 takes kHandlers[2], Image40Click, which places rune 3.
    // The picture numbers skip 38, so they cannot be computed by a plain offset.
    static constexpr std::array<Handler, 6> kHandlers{&TForm1::Image37Click, &TForm1::Image39Click,
                                                      &TForm1::Image40Click, &TForm1::Image41Click,
                                                      &TForm1::Image42Click, &TForm1::Image43Click};
    if (rune < 1 || rune > 6) return Outcome{};
    const Handler handler = kHandlers[static_cast<std::size_t>(rune - 1)];
    return (this->*handler)();
}
Outcome TForm1::Image44Click()
{
    return Forward([this] { return game_.PlaceNeutral(); });
}
void TForm1::Button1Click()
{
    Forward([this] { game_.RequestNewGame(); });
}
void TForm1::Button2Click()
{
    Forward([this] { game_.SolveAndCheckEnd(); });
}
Outcome TForm1::Button3Click()
{
    return Forward([this] { return game_.Undo(); });
}
void TForm1::Button4Click()
{
    Forward([this] { game_.CheckSolvability(); });
}
void TForm1::Button5Click()
{
    Forward([this] { game_.CountSolutions(); });
}
void TForm1::Button6Click()
{
    Forward([this] { game_.GeneratePuzzle(); });
}
void TForm1::Timer1Timer()
{
    Forward([this] { game_.Tick(); });
}
Outcome TForm1::Spielspeichern1Click()
{
    return Forward([this] { return game_.SaveGame(); });
}
Outcome TForm1::Spielladen1Click()
{
    return Forward([this] { return game_.LoadGame(); });
}

bool TForm1::FormCloseQuery()
{
    const bool canClose = game_.MayClose();
    Mirror();
    return canClose;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    const bool canClose = FormCloseQuery();
    if (!canClose) {
        event->ignore();
        return;
    }
    // These two can be opened without blocking the main window, so they may still be showing when
    // it closes.
    for (QWidget* window : {static_cast<QWidget*>(form2_), static_cast<QWidget*>(form3_)}) window->hide();
    event->accept();
}

void TForm1::Ende1Click()
{
    // Goes through closeEvent, so the menu item asks the game just as the close box does.
    close();
}

void TForm1::Bestenliste1Click()
{
    game_.ShowHighScoreList();
    form3_->Mirror();
    form3_->ShowModeless();
}

void TForm1::Hilfe1Click()
{
    form2_->ShowModeless();
}

void TForm1::Info1Click()
{
    form5_->ShowModal();
}

// ---- Dialogs -----------------------------------------------------------------
// Each question first shows the window as the game has it at that moment.

void TForm1::ShowMessage(const Text& caption, const Text& text, MessageIcon icon)
{
    Mirror();
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    Render(caption), DisplayText(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // exec() runs its own event loop, so timer1_ goes on ticking behind the box unless the model
    // has stopped it and Mirror above has passed that on.
    box.exec();
}

Answer TForm1::AskYesNo(const Text& caption, const Text& text)
{
    Mirror();
    ClosingQuestion box(QMessageBox::Warning, Render(caption), DisplayText(text),
                        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) return Answer::Yes;
    // Every code besides Yes and No counts as Cancel, kDismissed among them.
    return answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<std::string> TForm1::AskSaveFileName(const std::string& filter, const std::string& proposed)
{
    Mirror();
    return AskFileName(this, QFileDialog::AcceptSave, filter, proposed);
}

std::optional<std::string> TForm1::AskOpenFileName(const std::string& filter)
{
    Mirror();
    return AskFileName(this, QFileDialog::AcceptOpen, filter, {});
}

// The first Mirror shows the game behind the dialog, the last one what the dialog made of it, also
// when it was cancelled. readFocusAgain_ is set before that last Mirror, because a new game may
// start on the same cell as the old one and would then go unread.
void TForm1::ShowNewGameDialog()
{
    Mirror();
    form4_->Execute();
    if (form4_->result() == QDialog::Accepted) {
        readFocusAgain_ = true;
        Tell(form4_->LastOutcome());
    }
    Mirror();
}

void TForm1::ShowHighScoreModal(const Outcome& won)
{
    Mirror();
    // Told once, with the name field the list opens on.
    const QString result = Render(ResultText(won.End, won.Minutes, won.Seconds));
    // The spoken sentence is preferred; the result text serves when there is none. It goes to
    // form3_ before the list opens, which is why Place stays silent about a won game.
    const auto spoken = SpokenText(won);
    form3_->Mirror(spoken ? Render(*spoken) : result);
    form3_->ShowModal();
    Mirror();
}

LocalDateTime TForm1::Now()
{
    // Read once, so date and time belong to the same moment; separate readings around midnight
    // could pair the old date with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace quarvelo::ui
