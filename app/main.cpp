// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main.h"

#include "ui_TOVForm.h"

#include "app/dialogs.h"
#include "catalogue/logoLists.h"
#include "catalogue/ownServices.h"
#include "launch/browser.h"
#include "platform/error.h"
#include "platform/session/fonts.h"
#include "platform/session/windowFrame.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/imageListIcon.h"
#include "platform/widgets/pictureFile.h"
#include "settings/settings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolButton>

#include <new>

using namespace Qt::StringLiterals;

TOVForm *OVForm = nullptr;

namespace
{

// The file a load reads: the settings file, or while it does not exist the
// one it starts from.
QString FileReadAtLoad(const SettingsLocation &settings)
{
    return settings.startingFile.isEmpty() || QFileInfo::exists(settings.path)
               ? settings.path
               : settings.startingFile;
}

// A file too large for this memory fails as std::bad_alloc, which tells a
// person nothing: the message names the file instead.
void LoadSettingsOrSayWhy(const SettingsLocation &settings, BrowserChoice *browserChoice,
                          SettingsSnapshot *loaded)
{
    try {
        LoadSettingsIn(settings, browserChoice, loaded);
    } catch (const std::bad_alloc &) {
        throw AppError(
            QCoreApplication::translate("TOVForm", "The settings file %1 is too large to read.")
                .arg(QDir::toNativeSeparators(FileReadAtLoad(settings))));
    }
}

} // namespace

// A window whose building fails leaves nothing pointing at it.
TOVForm::TOVForm(const SettingsLocation &settings, QWidget *parent)
try : QWidget(parent), m_ui(std::make_unique<Ui::TOVForm>()), m_settings(settings) {
    // Handlers that run while the window is being built find it here.
    OVForm = this;
    // The first font waits for the font reader: the pictures the first paint
    // shows are decoded before, while it works, and the settings file is
    // read then too (LoadSettings shows what it holds).
    const QPixmap coolBarTexture = ReadPicture(u":/pictures/coolbar/texture.png"_s);
    decodeFirstPictures();
    LoadSettingsOrSayWhy(m_settings, &m_browserChoice, &m_settingsInCommon);
    // Set before the children exist, which then inherit it without each
    // being told of a change.
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    m_ui->setupUi(this);
    // The outer frame's top-left, kept by a window manager rather than
    // placed by it.
    move(LaidOutPosition);

    m_ui->SysPanel->setFont(PixelFont(QStringLiteral("Verdana"), 13));
    m_ui->WWWDrawGrid->setFont(PixelFont(QStringLiteral("Verdana"), 16));
    m_ui->MenuTBar->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    m_ui->CoolBar->setBackgroundPicture(coolBarTexture);
    m_ui->MenuTBar->setMenu(m_ui->MainMenu);
    m_ui->SysPanel->setAutoFillBackground(true);

    // Radio items may all be unchecked, as the category and keyword
    // handlers do before they set the one mark that counts.
    for (QActionGroup *group : {m_ui->TypeGroup, m_ui->TrayTypeGroup, m_ui->SearchesKeywordGroup,
                                m_ui->PopupKeywordGroup})
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    setUpToolBarImages();

    DrawGrid *grid = m_ui->WWWDrawGrid;
    grid->setColumnCount(2);
    grid->setDefaultColumnWidth(101);
    grid->setDefaultRowHeight(50);
    grid->setRowCount(15);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setDrawCellHandler(
        [this, grid](int col, int row, const QRect &rect, GridDrawState state) {
            WWWDrawGridDrawCell(grid, col, row, rect, state);
        });
    // What a screen reader reads for a row: the service's name (row 0's
    // caption), then its address.
    grid->setRowTextProvider([this](int row) {
        return CurrentType == 0 ? QString() : ServiceRowAt(CurrentType, row).name;
    });
    grid->setRowDescriptionProvider([this](int row) { return GridRowDescription(row); });
    grid->setRowToolTipProvider([this](int row) { return GridRowToolTip(row); });
    setUpAccessibility();

    connectHandlers();
    OnFrameChange(this, [this] {
        keepMinimumOuterSize();
        if (m_placing) {
            keepInsideScreen();
            m_placing = false;
        }
    });
    setUpTrayIcon();
    setAcceptDrops(true);
    FormCreate();
} catch (...) {
    if (OVForm == this)
        OVForm = nullptr;
    // Rethrown by the language: start-up shows it.
}

// What assistive technology reads: a window with its title; the menu band as
// a menu bar (platform/widgets does that); the six category buttons as one
// group of radio buttons; the grid without the frames drawn around it; menus
// whose check marks are check and radio items.
void TOVForm::setUpAccessibility()
{
    const Ui::TOVForm &f = *m_ui;
    SetAccessibleRole(this, QAccessible::Window);
    ReadThrough(f.CoolBar);
    ReadThrough(f.WWWPanel);
    SetAccessibleRole(f.ToolBar, QAccessible::Grouping);
    f.ToolBar->setAccessibleName(tr("Category"));
    for (int c = 1; c <= CategoryCount; ++c)
        SetAccessibleRole(ControlsOf(c).button, QAccessible::RadioButton);
    for (QMenu *menu : {f.MainMenu, f.ItemPopupMenu, f.TrayPopupMenu})
        MakeMenuReadable(menu);
    // The status bar's size grip is a picture, not something to read.
    SetAccessibleRole(f.StatusBar, QAccessible::StatusBar);
    if (auto *grip = f.StatusBar->findChild<QSizeGrip *>())
        HideFromAssistiveTechnology(grip);
}

void TOVForm::decodeFirstPictures()
{
    const auto list = [](const QString &folder) {
        QStringList paths;
        for (int i = 0; i < CategoryCount; ++i)
            paths << u":/pictures/toolbar/%1/%2.png"_s.arg(folder).arg(i);
        return std::make_shared<const ImageList>(QSize(32, 32), paths);
    };
    m_toolBarImages = list(u"normal"_s);
    m_toolBarHotImages = list(u"hot"_s);
    m_logoLists[FirstCategory] = ImageList(LogoSize, LogoResourcePaths(FirstCategory));
    // Read as the paint asks for them: the sharper renditions on a screen
    // with more pixels per point.
    const qreal ratio = qApp->devicePixelRatio();
    for (int i = 0; i < CategoryCount; ++i)
        m_toolBarImages->picture(i, ratio);
    for (int row = 0; row < FirstPaintRows; ++row)
        m_logoLists[FirstCategory].picture(row, ratio);
}

// The category buttons show the grey ToolBarImageList pictures, and the
// coloured ToolBarImageHot ones under the pointer.
void TOVForm::setUpToolBarImages()
{
    for (int c = 1; c <= CategoryCount; ++c)
        ControlsOf(c).button->setIcon(ImageListIcon(m_toolBarImages, m_toolBarHotImages, c - 1));
}

TOVForm::~TOVForm()
{
    if (OVForm == this)
        OVForm = nullptr;
}

void TOVForm::FormCreate()
{
    LoadSettings();
}

// The file was read as the window began to be built, before its widgets
// existed; here they show what it holds.
void TOVForm::LoadSettings()
{
    m_ui->ShowBanner->setChecked(BannerOn);
    m_ui->SysPanel->setVisible(BannerOn);
}

void TOVForm::SaveSettings()
{
    SaveSettingsIn(m_settings, &m_browserChoice, &m_settingsInCommon);
}

void TOVForm::FormShow()
{
    // The panel fills the space between the banner (or the cool bar) and the
    // status bar: the form's layout gives it every spare pixel.
    m_ui->WWWPanel->setVisible(true);
    WWWButtonClick(m_ui->WWWButton);
    m_ui->WWWDrawGrid->setColumnWidth(1, 400);
    DiscoverBrowser();
}

void TOVForm::FormResize()
{
    m_ui->WWWDrawGrid->setColumnWidth(1, TextColumnWidth(OVForm->frameGeometry().width()));
}

void TOVForm::FormCanResize(QObject *, int &NewWidth, int &NewHeight, bool &Resize)
{
    Resize = !(NewWidth < MinimumOuterWidth || NewHeight < MinimumOuterHeight);
}

void TOVForm::FormClose()
{
    SaveSettings();
}

void TOVForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    keepMinimumOuterSize();
    // Runs once, before the first paint; restoring from the tray does not
    // show the form anew.
    if (m_shown)
        return;
    m_shown = true;
    m_placing = true;
    keepInsideScreen();
    FormShow();
}

void TOVForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Queued: runs once this paint is on the screen, before any input the
    // user gives after it.
    if (!m_painted) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &TOVForm::finishStartUp, Qt::QueuedConnection);
    }
}

void TOVForm::finishStartUp()
{
    CreateDialogs(this);
}

void TOVForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A window manager that frames the window, or gives it another frame,
    // moves its inside.
    keepMinimumOuterSize();
}

void TOVForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepMinimumOuterSize();
    if (refuseResize(*event))
        return;
    FormResize();
}

void TOVForm::keepMinimumOuterSize()
{
    // The frame is known once a window manager has framed the shown window;
    // until then, and without one, it adds nothing.
    const QMargins frame = WindowFrame(this);
    if (m_minimumForFrame == frame)
        return;
    m_minimumForFrame = frame;
    setMinimumSize(MinimumClientSize(frame));
}

void TOVForm::keepInsideScreen()
{
    const QScreen *display = screen();
    if (!display)
        return;
    const QMargins frame = WindowFrame(this);
    const QRect outer = geometry().marginsAdded(frame);
    const QRect kept = KeptInside(outer, display->availableGeometry(),
                                  QSize(MinimumOuterWidth, MinimumOuterHeight));
    if (kept == outer)
        return;
    if (kept.size() != outer.size())
        resize(kept.size().shrunkBy(frame));
    // The outer frame's top-left, as at start.
    move(kept.topLeft());
}

bool TOVForm::refuseResize(const QResizeEvent &event)
{
    // A window manager keeps the window at its minimum by itself. Sizes that
    // reach the window without one (another program resizing it) are
    // proposals; a maximised or full-screen window takes what it is given.
    if (m_puttingBack || !isVisible() || !event.oldSize().isValid() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    const QSize outer = event.size().grownBy(WindowFrame(this));
    int newWidth = outer.width();
    int newHeight = outer.height();
    bool resize = true;
    FormCanResize(this, newWidth, newHeight, resize);
    if (resize || m_refusedSize == event.size()) {
        // A system that sends a refused size straight back (a tiling window
        // manager) has its way rather than an endless exchange.
        m_refusedSize.reset();
        return false;
    }
    m_refusedSize = event.size();
    m_puttingBack = true;
    QWidget::resize(event.oldSize());
    m_puttingBack = false;
    return true;
}

void TOVForm::closeEvent(QCloseEvent *event)
{
    // A failed save keeps the window open with everything the user typed;
    // the next close tries again from the start.
    event->ignore();
    FormClose();
    event->accept();
    Q_EMIT closed();
}
