#include "app/tform1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/accessible_names.h"
#include "app/application.h"
#include "app/artwork.h"
#include "app/data_folder.h"
#include "app/file_filter.h"
#include "app/picture_control.h"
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
QString DisplayText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    result.remove(QLatin1Char('\r'));
    return result;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void ApplyLabel(QLabel* label, const Label& model, bool autoSize)
{
    bool resized = false;
    const QString caption = QString::fromStdString(model.Caption);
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

}  // namespace

TForm1::TForm1(const TForm1Ports& ports)
    : ownRandom_(ports.random ? nullptr : std::make_unique<SeededRandom>(SeededRandom::SeedFromTime())),
      game_(ports.random ? *ports.random : *ownRandom_, ports.dialogs ? *ports.dialogs : *this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quarvelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PixelFont(11));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    CreatePictures(client);
    CreateControls(client);
    CreateMenu();
    CreateKeys();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timer1_.setParent(this);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

    if (ports.programDirectory.empty()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        game_.ProgramDirectory = DataFolder(executableFolder, KeepsFilesBesideProgram(executableFolder));
    } else {
        game_.ProgramDirectory = ports.programDirectory;
    }
    spoken_.fill(-1);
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
    const Artwork& artwork = Artwork::Instance();
    auto add = [&](int number) {
        auto* picture = new PictureControl(artwork.Pixmap(KindOfPicture(number)), client);
        picture->setObjectName(QStringLiteral("Image%1").arg(number));
        picture->hide();
        pictures_[number] = picture;
        return picture;
    };
    // Creation order is drawing order: tiles, palette and legend, overlays,
    // the marker, rune pictures, neutral pictures, the mysterious element,
    // red marks on top.
    for (int cell = 1; cell <= kCellCount; ++cell)
        connect(add(cell), &PictureControl::clicked, this, [this, cell] { TileClick(cell); });
    const int palette[] = {37, 39, 40, 41, 42, 43};
    for (int rune = 1; rune <= 6; ++rune)
        connect(add(palette[rune - 1]), &PictureControl::clicked, this, [this, rune] { PaletteClick(rune); });
    connect(add(44), &PictureControl::clicked, this, &TForm1::Image44Click);
    for (int rune = 1; rune <= 7; ++rune) {
        PictureControl* picture = pictures_[rune == 7 ? 44 : palette[rune - 1]];
        picture->setAccessibleName(ContentName(rune));
        picture->setAccessibleDescription(QStringLiteral("Taste %1").arg(rune));
    }
    const std::pair<int, const char*> legend[] = {{45, "Aktuelle Position"},
                                                  {164, "Unbesetzte Position"},
                                                  {47, "Neutrales Element"},
                                                  {46, "Geheimnisvolles Element"}};
    for (const auto& [number, name] : legend) add(number)->setAccessibleName(QString::fromUtf8(name));
    for (int cell = 1; cell <= kCellCount; ++cell)
        connect(add(OverlayOf(cell)), &PictureControl::clicked, this, [this, cell] { TileClick(cell); });
    add(kMarker);
    for (int number = FirstRunePicture(1); number <= kMystery; ++number) add(number);
    for (int number = kFirstMark; number <= kLastMark; ++number) add(number);
}

void TForm1::CreateControls(QWidget* client)
{
    const QFont legend = PixelFont(PointsToPixels(10));
    AddLabel(client, "Label2", QStringLiteral("Aktuelle Position"), 456, 32, legend);
    AddLabel(client, "Label3", QStringLiteral("Unbesetzte Position"), 456, 88, legend);
    AddLabel(client, "Label4", QStringLiteral("Neutrales Element (erscheint, wenn"), 456, 136, legend);
    AddLabel(client, "Label5", QStringLiteral("das gesetzte Element ungültig war)"), 455, 152, legend);
    AddLabel(client, "Label6", QStringLiteral("Geheimnisvolles Element (Diesem "), 456, 184, legend);
    AddLabel(client, "Label7", QStringLiteral("Element sieht man nicht an welcher "), 456, 200, legend);
    AddLabel(client, "Label8", QStringLiteral("Gruppe es zuzuordnen ist)"), 456, 216, legend);

    button1_ = AddButton(client, "Button1", QStringLiteral("Das Quarvelo starten"), {408, 256, 233, 41});
    button1_->setFont(PixelFont(PointsToPixels(12), true));
    button1_->setToolTip(QStringLiteral("Startet ein neues Spiel"));
    connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);

    button3_ = AddButton(client, "Button3", QString(), {8, 336, 73, 25});
    button3_->setToolTip(QStringLiteral("'Schritt zurück'"));
    connect(button3_, &QPushButton::clicked, this, &TForm1::Button3Click);

    label1_ = AddLabel(client, "Label1", QString(), 0, 0, font());
    label11_ = AddLabel(client, "Label11", QString(), 0, 0, font());

    // Never shown: the searches leave their verdicts here, and the
    // generator, the checks and solve-and-show hang on these buttons.
    label10_ = AddLabel(client, "Label10", QString(), 0, 0, font());
    panel2_ = new QLabel(client);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setTextFormat(Qt::PlainText);
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel2_->setAlignment(Qt::AlignCenter);
    panel2_->resize(169, 25);
    AddLabel(client, "Label9", QStringLiteral("Status:"), 440, 432, PixelFont(PointsToPixels(14)))->hide();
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
        QPushButton* button = AddButton(client, h.name, QString::fromUtf8(h.caption), h.geometry);
        button->hide();
        connect(button, &QPushButton::clicked, this, h.handler);
    }
}

void TForm1::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* start = bar->addMenu(QStringLiteral("&Start"));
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
    item(start, "NeuesSpiel1", QStringLiteral("&Neues Spiel"), {Qt::CTRL | Qt::Key_N, Qt::Key_F2},
         [this] { button1_->click(); });
    item(start, "Spielspeichern1", QStringLiteral("Spiel &speichern"), {Qt::CTRL | Qt::Key_S},
         [this] { Spielspeichern1Click(); });
    item(start, "Spielladen1", QStringLiteral("Spiel &laden"), {Qt::CTRL | Qt::Key_O},
         [this] { Spielladen1Click(); });
    item(start, "Ende1", QStringLiteral("&Ende"), {Qt::CTRL | Qt::Key_Q}, [this] { Ende1Click(); });
    // These three act when clicked on the menu bar itself.
    item(bar, "Bestenliste1", QStringLiteral("&Bestenliste"), {}, [this] { Bestenliste1Click(); });
    item(bar, "Hilfe1", QStringLiteral("&Regeln"), {Qt::Key_F1}, [this] { Hilfe1Click(); });
    item(bar, "Info1", QStringLiteral("&Info"), {}, [this] { Info1Click(); });
}

// Keys for play: each goes the way of the click it stands for, so every
// rule and guard of that click applies. Like the menu's keys they belong to
// the main window: they also work while the rules window beside it has the
// focus (Qt counts a tool window's keys to its parent), but not while a
// menu or a modal window is open.
void TForm1::CreateKeys()
{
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
        key(name.constData(), {digits[rune - 1]}, [this, rune] { PaletteClick(rune); });
    }
    key("KeyNeutral", {Qt::Key_7}, [this] { Image44Click(); });
    key("KeyUndo", {Qt::Key_Backspace, Qt::CTRL | Qt::Key_Z}, [this] { UndoByKey(); });
}

void TForm1::MoveByKey(Direction direction)
{
    const int cell = CellInDirection(game_.state.board, game_.state.CurrentCell, direction);
    if (cell != 0) TileClick(cell);
}

void TForm1::UndoByKey()
{
    // A hidden undo button cannot be clicked.
    if (game_.state.Window.Button3.Visible) Button3Click();
}

void TForm1::CentreOnScreen()
{
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::Mirror()
{
    const MainWindowModel& model = game_.state.Window;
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
    UpdateAccessibleNames();

    if (model.Timer1Enabled && !timer1_.isActive())
        timer1_.start();
    else if (!model.Timer1Enabled && timer1_.isActive())
        timer1_.stop();
}

void TForm1::UpdateAccessibleNames()
{
    const MainWindowModel& model = game_.state.Window;
    auto cellUnder = [&model](int number) { return model.Pictures.CellOf(number); };
    auto say = [this](int number, int key, auto name) {
        int& spoken = spoken_[number];
        if (spoken == key) return;
        spoken = key;
        pictures_[number]->setAccessibleName(name());
    };

    OneBasedArray<bool, kCellCount + 1> marked{};
    for (int mark = kFirstMark; mark <= kLastMark; ++mark) {
        const int cell = cellUnder(mark);
        marked[cell] = true;
        say(mark, cell, [cell] { return PictureOnCellName(QStringLiteral("Markierung"), cell); });
    }
    const int mysteryCell = cellUnder(kMystery);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const int content = cell == mysteryCell ? kMysteryContent : game_.state.board[cell].Value;
        const bool isMarked = marked[cell];
        const bool highlighted = model.Pictures[OverlayOf(cell)].Visible;
        const int key = content * 4 + (isMarked ? 2 : 0) + (highlighted ? 1 : 0);
        const auto name = [=] { return TileName(cell, content, isMarked, highlighted); };
        say(cell, key, name);
        say(OverlayOf(cell), key, name);  // it acts as the tile beneath
    }
    for (int rune = 1; rune <= 6; ++rune)
        for (int number = FirstRunePicture(rune); number <= LastRunePicture(rune); ++number) {
            const int cell = cellUnder(number);
            say(number, cell, [cell, rune] { return PieceName(cell, rune); });
        }
    for (int number = kFirstNeutral; number <= kLastNeutral; ++number) {
        const int cell = cellUnder(number);
        say(number, cell, [cell] { return PieceName(cell, Neutral); });
    }
    say(kMystery, mysteryCell, [mysteryCell] { return PieceName(mysteryCell, kMysteryContent); });
    const int current = cellUnder(kMarker);
    say(kMarker, current,
        [current] { return PictureOnCellName(QStringLiteral("Aktuelle Position"), current); });
}

// ---- Handlers: each hands the event to the game and shows the result -------------

void TForm1::TileClick(int cell)
{
    Forward([this, cell] { game_.ClickCell(cell); });
}
void TForm1::Image37Click()
{
    Forward([this] { game_.PlaceRune(1); });
}
void TForm1::Image39Click()
{
    Forward([this] { game_.PlaceRune(2); });
}
void TForm1::Image40Click()
{
    Forward([this] { game_.PlaceRune(3); });
}
void TForm1::Image41Click()
{
    Forward([this] { game_.PlaceRune(4); });
}
void TForm1::Image42Click()
{
    Forward([this] { game_.PlaceRune(5); });
}
void TForm1::Image43Click()
{
    Forward([this] { game_.PlaceRune(6); });
}
void TForm1::PaletteClick(int rune)
{
    switch (rune) {
        case 1:
            Image37Click();
            break;
        case 2:
            Image39Click();
            break;
        case 3:
            Image40Click();
            break;
        case 4:
            Image41Click();
            break;
        case 5:
            Image42Click();
            break;
        case 6:
            Image43Click();
            break;
        default:
            break;
    }
}
void TForm1::Image44Click()
{
    Forward([this] { game_.PlaceNeutral(); });
}
void TForm1::Button1Click()
{
    Forward([this] { game_.RequestNewGame(); });
}
void TForm1::Button2Click()
{
    Forward([this] { game_.SolveAndCheckEnd(); });
}
void TForm1::Button3Click()
{
    Forward([this] { game_.Undo(); });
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
void TForm1::Spielspeichern1Click()
{
    Forward([this] { game_.SaveGame(); });
}
void TForm1::Spielladen1Click()
{
    Forward([this] { game_.LoadGame(); });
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
    for (QWidget* window : {static_cast<QWidget*>(form2_), static_cast<QWidget*>(form3_)}) window->hide();
    event->accept();
}

void TForm1::Ende1Click()
{
    close();
}

void TForm1::Bestenliste1Click()
{
    game_.state.Form3.EntryVisible = false;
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

void TForm1::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon)
{
    Mirror();
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromStdString(caption), DisplayText(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TForm1::AskYesNo(const std::string& caption, const std::string& text)
{
    Mirror();
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

namespace {

std::optional<std::string> AskFileName(QWidget* parent, QFileDialog::AcceptMode mode,
                                       const std::string& filter, const std::string& proposed)
{
    QFileDialog dialog(parent, mode == QFileDialog::AcceptSave ? QStringLiteral("Speichern unter")
                                                               : QStringLiteral("Öffnen"));
    // Qt's own dialog on every desktop, so the filter and the answers
    // behave the same everywhere: no overwrite question, no added
    // extension, and a name need not exist yet.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    if (!proposed.empty()) dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first().toStdString();
}

}  // namespace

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

void TForm1::ShowNewGameDialog()
{
    Mirror();
    form4_->Execute();
    Mirror();
}

void TForm1::ShowHighScoreModal()
{
    Mirror();
    form3_->Mirror();
    form3_->ShowModal();
    Mirror();
}

LocalDateTime TForm1::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace quarvelo::ui
