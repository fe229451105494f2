#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace zel {

namespace {

QString ProductTitleText() { return QStringLiteral("Orvelle"); }

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case MessageStyle::Critical: return QMessageBox::Critical;
    case MessageStyle::Question: return QMessageBox::Question;
    case MessageStyle::Exclamation: return QMessageBox::Warning;
    case MessageStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(int style) {
    switch (style & 0x0F) {
    case MessageStyle::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageStyle::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageStyle::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;  // the window was closed
    }
}

}  // namespace

int QtPlatform::messageBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(iconOf(style), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(style), QApplication::activeWindow());
    if (busy_)
        QApplication::restoreOverrideCursor();
    int answer = answerOf(box.exec());
    if (busy_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
}

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::processEvents() { QApplication::processEvents(); }

void QtPlatform::setProgress(int percent) {
    if (!progressBar_)
        return;
    progressBar_->setVisible(percent >= 0);
    if (percent >= 0)
        progressBar_->setValue(std::min(percent, 100));
}

void QtPlatform::setCaption(const std::string& text) {
    if (captionLabel_)
        captionLabel_->setText(QString::fromStdString(text));
}

void QtPlatform::setBusyPointer(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtPlatform::openDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::optional<std::string> QtPlatform::inputValue(const std::string& caption,
                                                  const std::string& label,
                                                  const std::string& comment,
                                                  const std::string& initial,
                                                  int /*maxLength*/) {
    // Stand-in until the value-entry form of the main window's dialogs exists.
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(),
                                         QString::fromStdString(caption),
                                         QString::fromStdString(label + "\n" + comment),
                                         QLineEdit::Normal, QString::fromStdString(initial), &ok);
    if (!ok)
        return std::nullopt;
    return text.toStdString();
}

bool QtPlatform::showTermsOfUse(std::string&) {
    QMessageBox box(QMessageBox::Information, ProductTitleText(), ProductTitleText(),
                    QMessageBox::Ok | QMessageBox::Close, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8("Accepté"));
    box.button(QMessageBox::Close)->setText("Quitter");
    return box.exec() == QMessageBox::Ok;
}

bool QtPlatform::askFirstRunFolders(FirstRunFolders& folders,
                                    const std::function<bool(FirstRunFolders&)>& check) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(ProductTitleText());
    auto* form = new QFormLayout(&dialog);
    auto field = [&](const char* name, const std::string& value, bool readOnly) {
        auto* edit = new QLineEdit(QString::fromStdString(value), &dialog);
        edit->setObjectName(name);
        edit->setReadOnly(readOnly);
        form->addRow(name, edit);
        return edit;
    };
    field("RepInstallation", folders.RepInstallation, true);
    QLineEdit* travail = field("RepTravail", folders.RepTravail, false);
    QLineEdit* catalogues = field("RepCatalogues", folders.RepCatalogues, false);
    QLineEdit* societe = field("Societe", folders.Societe, false);
    QLineEdit* utilisateur = field("Utilisateur", folders.Utilisateur, false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        FirstRunFolders edited = folders;
        edited.RepTravail = travail->text().toStdString();
        edited.RepCatalogues = catalogues->text().toStdString();
        edited.Societe = societe->text().toStdString();
        edited.Utilisateur = utilisateur->text().toStdString();
        // A refused folder has already beeped; the dialog stays open.
        if (check(edited)) {
            folders = edited;
            dialog.accept();
        }
    });
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::attachProgress(QProgressBar* bar, QLabel* caption) {
    progressBar_ = bar;
    captionLabel_ = caption;
}

}  // namespace zel
