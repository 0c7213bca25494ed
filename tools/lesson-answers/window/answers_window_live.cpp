// The live side of the answers window: the refresh that follows a class at work,
// the teacher's class list and the folders the teacher says are no pupil's.

#include "answers_window.h"
#include "shown_names.h"
#include "toolkit/menus.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTableView>
#include <QTextDocument>

namespace lesson_answers {
namespace {

// A class of thirty logins is a few hundred bytes; the not-pupils list is as short.
constexpr qint64 kListLimit = 64 * 1024;
constexpr int kClassListMaxNames = 500;

bool inside(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// The names of a class list or the not-pupils list; nothing when the bytes are no
// plain UTF-8 text, with why in error.
std::optional<QStringList> listNames(const QByteArray &bytes, QString *error)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (bytes.contains('\0') || utf8.hasError()) {
        *error = QStringLiteral("не е текстов файл в UTF-8");
        return std::nullopt;
    }
    QStringList names;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString name = QString(line).remove(QLatin1Char('\r')).trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')) && !names.contains(name))
            names << name;
    }
    if (names.size() > kClassListMaxNames) {
        *error = QStringLiteral("има повече от %1 имена, а това не е списък на клас").arg(kClassListMaxNames);
        return std::nullopt;
    }
    return names;
}

}  // namespace

AnswersWindow::~AnswersWindow()
{
    // The comment box loses the focus as its children go, after this window's part is
    // gone: its "editing finished" must not reach a window being destroyed.
    if (comment_ != nullptr)
        QObject::disconnect(comment_, nullptr, this, nullptr);
}

void AnswersWindow::warn(const QString &text)
{
    toolkit::MessageBoxRequest request;
    request.title = QStringLiteral("Отговори на класа");
    // Names from the class folder may look like markup; they must read as written.
    request.text = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
    request.icon = QMessageBox::Warning;
    toolkit::messageBoxes().show(this, request);
}

void AnswersWindow::createLiveMenus(QMenu *file, QMenu *view)
{
    QAction *classList = toolkit::addEntry(file, QStringLiteral("mnu_ClassList"), QStringLiteral("Списък на класа…"));
    connect(classList, &QAction::triggered, this, &AnswersWindow::chooseClassList);
    view->addSeparator();
    QAction *notPupil = toolkit::addEntry(view, QStringLiteral("mnu_NotPupil"), QStringLiteral("Не е ученик"));
    connect(notPupil, &QAction::triggered, this, &AnswersWindow::excludeCurrent);
    putBackMenu_ = new QMenu(QStringLiteral("&Отново ученик"), view);
    putBackMenu_->setObjectName(QStringLiteral("mnu_PutBack"));
    putBackMenu_->setAccessibleName(QStringLiteral("Отново ученик"));
    putBackMenu_->menuAction()->setObjectName(QStringLiteral("mnu_PutBackMenu"));
    view->addMenu(putBackMenu_);
    // The list is the teacher's file, so it is read when the menu opens.
    connect(putBackMenu_, &QMenu::aboutToShow, this, &AnswersWindow::fillPutBackMenu);
    fillPutBackMenu();
}

void AnswersWindow::fillPutBackMenu()
{
    putBackMenu_->clear();
    for (const QString &name : setup_.choices.notPupils) {
        QAction *entry = toolkit::addEntry(putBackMenu_, QStringLiteral("mnu_PutBack_") + name, visibleName(name));
        connect(entry, &QAction::triggered, this, [this, name] { putBack(name); });
    }
    putBackMenu_->menuAction()->setEnabled(!setup_.choices.notPupils.isEmpty());
}

void AnswersWindow::refreshTick()
{
    if (read_.folder.isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    ClassAnswers fresh = readClassFolder(read_.folder, material_, setup_.choices, &cache_);
    if (!cache_.changed) {
        model_.setNow(now);  // only who still counts as working may have changed
        return;
    }
    // The teacher's place, by pupil and task, as rows may come and go.
    const QModelIndex current = table_->currentIndex();
    const QString pupil =
        current.isValid() ? answers().rows.at(static_cast<std::size_t>(current.row())).pupil : QString();
    const int column = current.column();
    const auto cellShown = [this](const QModelIndex &cell) {
        return cell.isValid() ? model_.data(cell, Qt::ToolTipRole).toString() + model_.data(cell).toString()
                              : QString();
    };
    const QString shownBefore = cellShown(current);
    const int across = table_->horizontalScrollBar()->value();
    const int down = table_->verticalScrollBar()->value();

    const QPointer<QWidget> focused = QApplication::focusWidget();
    refreshing_ = true;
    read_ = std::move(fresh);
    ClassAnswers shown = read_;
    shown.shownTasks = model_.answers().shownTasks;
    shown.shownTasksSource = model_.answers().shownTasksSource;
    const bool inPlace = model_.updateAnswers(std::move(shown));
    model_.setNow(now);
    if (!inPlace) {
        const auto &rows = answers().rows;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const PupilRow &row) { return row.pupil == pupil; });
        // The same pupil, or where the pupil's row was when it left the table.
        const int row = found != rows.end() ? static_cast<int>(found - rows.begin())
                                            : std::min(current.row(), model_.rowCount() - 1);
        if (!pupil.isEmpty() && row >= 0) {
            // Setting the current cell moves no focus: the teacher may be typing a comment.
            table_->selectionModel()->setCurrentIndex(model_.index(row, column), QItemSelectionModel::ClearAndSelect);
        }
        table_->horizontalScrollBar()->setValue(across);
        table_->verticalScrollBar()->setValue(down);
    }
    refreshing_ = false;
    classNote_->setText(read_.problem);
    classNote_->setVisible(!read_.problem.isEmpty());
    exportCsv_->setEnabled(!read_.rows.empty());
    exportPdf_->setEnabled(!read_.rows.empty());
    showSummary();
    // The detail follows a changed answer, unless the teacher is writing a comment on it.
    const QModelIndex after = table_->currentIndex();
    if (after.isValid() && cellShown(after) != shownBefore && !comment_->isModified())
        showDetail(after);
    else if (!after.isValid())
        clearDetail(QStringLiteral("Изберете клетка със задача."));
    // Showing the detail again disables its controls for a moment: the keyboard stays where it was.
    if (focused != nullptr && focused->isEnabled() && focused->isVisible() && QApplication::focusWidget() != focused)
        focused->setFocus();
    statusBar()->showMessage(QStringLiteral("Прочетено отново в %1.").arg(now.toString(QStringLiteral("HH:mm:ss"))));
}

bool AnswersWindow::writeNotPupils(const QStringList &names)
{
    if (setup_.notPupilsFile.isEmpty()) {
        warn(QStringLiteral("Няма къде да се запази списъкът на папките, които не са на ученици."));
        return false;
    }
    QByteArray bytes = QByteArrayLiteral("# Папки в папката на класа, които не са на ученици: по една на ред.\n");
    for (const QString &name : names)
        bytes += name.toUtf8() + '\n';
    QDir().mkpath(QFileInfo(setup_.notPupilsFile).absolutePath());
    const platform::WriteResult written = platform::writeFileBytes(setup_.notPupilsFile, bytes, 0600);
    if (!written.ok) {
        warn(QStringLiteral("Списъкът „%1“ не е записан: %2.")
                 .arg(QDir::toNativeSeparators(setup_.notPupilsFile), written.error));
        return false;
    }
    setup_.choices.notPupils = names;
    // The entries are made afresh when the menu opens: the one triggered may be running now.
    putBackMenu_->menuAction()->setEnabled(!names.isEmpty());
    refreshTick();
    return true;
}

bool AnswersWindow::excludeCurrent()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) {
        warn(QStringLiteral("Изберете реда на папката, която не е на ученик."));
        return false;
    }
    // A copy: writing the list refreshes the table, and the row read here goes with it.
    const PupilRow row = answers().rows.at(static_cast<std::size_t>(current.row()));
    // The list holds a name a line: a name with a line break in it could not be told apart.
    if (row.pupil.contains(QLatin1Char('\n')) || row.pupil.contains(QLatin1Char('\r')) ||
        row.pupil.trimmed() != row.pupil) {
        warn(QStringLiteral("Името на папката „%1“ съдържа нов ред или започва или завършва с интервал и не може да "
                            "се запише в списъка на папките, които не са на ученици.")
                 .arg(visibleName(row.pupil)));
        return false;
    }
    QStringList names = setup_.choices.notPupils;
    if (!names.contains(row.pupil))
        names << row.pupil;
    if (!writeNotPupils(names))
        return false;
    statusBar()->showMessage(QStringLiteral("„%1“ не е ученик; „Изглед“ → „Отново ученик“ го връща.").arg(row.name()));
    return true;
}

bool AnswersWindow::putBack(QString folderName)
{
    QStringList names = setup_.choices.notPupils;
    names.removeAll(folderName);
    return writeNotPupils(names);
}

QString AnswersWindow::classListPath(const QString &classFolder) const
{
    const QString real = QFileInfo(classFolder).canonicalFilePath();
    if (setup_.classListStore.isEmpty() || real.isEmpty())
        return {};
    const QByteArray key = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(setup_.classListStore).absoluteFilePath(QString::fromLatin1(key) + QStringLiteral(".txt"));
}

QStringList AnswersWindow::keptClassList(const QString &classFolder) const
{
    const QString path = classListPath(classFolder);
    QString error;
    // The kept copy was checked when it was made; a damaged one only means no list.
    const std::optional<QByteArray> bytes =
        path.isEmpty() ? std::nullopt : platform::readRegularFile(path, nullptr, kListLimit);
    const std::optional<QStringList> names = bytes ? listNames(*bytes, &error) : std::nullopt;
    return names.value_or(QStringList{});
}

bool AnswersWindow::useClassList(const QString &path)
{
    const QString shownPath = visibleName(QDir::toNativeSeparators(path));
    if (read_.folder.isEmpty()) {
        warn(QStringLiteral("Първо отворете папката на класа, а после списъка му."));
        return false;
    }
    // Pupils write in the class folder: a list found there could be anyone's.
    const QString classReal = QFileInfo(read_.folder).canonicalFilePath();
    if (inside(QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath(), classReal)) {
        warn(QStringLiteral("Списъкът „%1“ е в папката на класа, където пишат учениците. Изберете файл извън нея.")
                 .arg(shownPath));
        return false;
    }
    QString error;
    const std::optional<QByteArray> bytes = platform::readRegularFile(path, &error, kListLimit);
    std::optional<QStringList> names = bytes ? listNames(*bytes, &error) : std::nullopt;
    if (!names) {
        warn(QStringLiteral("Списъкът на класа „%1“ не е прочетен: %2. Очаква се обикновен текстов файл с по едно "
                            "потребителско име или име на ред.")
                 .arg(shownPath, error));
        return false;
    }
    const QString kept = classListPath(read_.folder);
    if (kept.isEmpty()) {
        warn(QStringLiteral("Няма къде да се запази списъкът на класа."));
        return false;
    }
    QDir().mkpath(QFileInfo(kept).absolutePath());
    const platform::WriteResult written = platform::writeFileBytes(kept, *bytes, 0600);
    if (!written.ok) {
        warn(QStringLiteral("Списъкът на класа не е запазен в „%1“: %2.")
                 .arg(QDir::toNativeSeparators(kept), written.error));
        return false;
    }
    rememberFolder(QStringLiteral("classListFolder"), QFileInfo(path).absolutePath());
    setup_.choices.classList = *names;
    refreshTick();
    statusBar()->showMessage(QStringLiteral("Списък на класа: %1 имена.").arg(names->size()));
    return true;
}

void AnswersWindow::chooseClassList()
{
    QString start = rememberedFolder(QStringLiteral("classListFolder"));
    if (start.isEmpty())
        start = QDir::homePath();
    const QString path = setup_.askClassList(this, start);
    if (!path.isEmpty())
        useClassList(path);
}

}  // namespace lesson_answers
